#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "tablo/csv_ic.h"
#include "tablo/okuyucu_ic.h"

namespace tablo {

namespace {

// How far ahead the passes over the whole text ask for its bytes: a pass as light as
// these is otherwise held up by memory more than by its own work.
constexpr std::size_t kOnden = 1024;

// Whether the byte at i ends a line: a CR ends one unless an LF follows, which then ends it.
bool satirSonu(std::string_view metin, std::size_t i) {
  return metin[i] == '\n' || (metin[i] == '\r' && (i + 1 == metin.size() || metin[i + 1] != '\n'));
}

// Finds the bytes that end a plain field's run, the delimiter and the line breaks, 64 at
// a time: each block's stops become the bits of one word, so that a run costs a few
// instructions instead of a few per byte.
class durakBulucu {
 public:
  durakBulucu(std::string_view metin, char ayrac) : metin_(metin), ayrac_(ayrac) {}

  // The first stop at or after i, or the text's size when there is none.
  std::size_t sonraki(std::size_t i) {
    if (i >= metin_.size()) return metin_.size();
    const std::size_t blok = i - i % kBlok;
    if (blok != blok_) {
      blok_ = blok;
      duraklar_ = maske(blok);
    }
    kalan_ = duraklar_ & (~std::uint64_t{0} << (i - blok));
    return ardindan();
  }

  // The stop after the one given last, or the text's size when there is none. Taken from
  // the stops still to come rather than from a place in the text, it need not wait for
  // the walk to reach that stop: a run of plain fields goes from stop to stop.
  std::size_t ardindan() {
    while (kalan_ == 0) {
      blok_ += kBlok;
      if (blok_ >= metin_.size()) return metin_.size();
      duraklar_ = kalan_ = maske(blok_);
    }
    const std::size_t durak = blok_ + static_cast<std::size_t>(std::countr_zero(kalan_));
    kalan_ &= kalan_ - 1;
    return durak;
  }

 private:
  static constexpr std::size_t kBlok = 64;

  // Bit k set where the byte at blok + k is a stop; none past the text's end.
  std::uint64_t maske(std::size_t blok) const {
    const std::size_t n = std::min(kBlok, metin_.size() - blok);
    const char* p = metin_.data() + blok;
    std::uint64_t m = 0;
    std::size_t k = 0;
#if defined(__SSE2__)
    _mm_prefetch(p + std::min(kOnden, metin_.size() - blok), _MM_HINT_T0);
    const __m128i ayrac = _mm_set1_epi8(ayrac_);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; k + 16 <= n; k += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
      const __m128i durak = _mm_or_si128(
          _mm_cmpeq_epi8(v, ayrac), _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
      m |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(durak))} << k;
    }
#endif
    for (; k < n; ++k)
      if (p[k] == ayrac_ || p[k] == '\r' || p[k] == '\n') m |= std::uint64_t{1} << k;
    return m;
  }

  std::string_view metin_;
  char ayrac_;
  std::size_t blok_ = std::string_view::npos;
  std::uint64_t duraklar_ = 0;
  // The block's stops not given yet.
  std::uint64_t kalan_ = 0;
};

// The quote, the delimiters and the line breaks are ASCII, and in UTF-8 an ASCII byte
// is never part of a longer character, so walking bytes is walking characters here.
// Each complete record goes to the receiver with the line it starts on; a receiver
// that takes no texts (`kMetinler` false) has the records counted only. A field is a
// view of the text wherever it stands there in one piece; only a field that a doubled
// quote or text after a closing quote breaks into pieces is put together apart.
template <class Alici>
class bolucu {
 public:
  bolucu(std::string_view metin, char ayrac, Alici& alici)
      : metin_(metin), ayrac_(ayrac), duraklar_(metin, ayrac), alici_(alici) {}

  // 0; the line of the opening quote when the text ends inside a quoted field; or
  // kHucreSiniriAsildi, as soon as the text has too many fields.
  std::int64_t bol() {
    while (i_ < metin_.size()) {
      if (tamamlanan_ > kHucreSiniri) return kHucreSiniriAsildi;
      switch (hal_) {
        case hal::alanBasi:
          if (metin_[i_] == '"') {
            hal_ = hal::tirnakli;
            tirnakSatiri_ = satir_;
            ++i_;
            break;
          }
          duzAlanlar();
          break;
        case hal::tirnaksiz:
          tirnaksiz();
          break;
        case hal::tirnakli:
          tirnakli();
          break;
        case hal::tirnakSonrasi:
          if (metin_[i_] == '"') {
            if constexpr (Alici::kMetinler) parcaEkle(i_, 1);
            hal_ = hal::tirnakli;
            ++i_;
            break;
          }
          tirnaksiz();
          break;
      }
    }
    // A last line without a line break is a record; an empty line after the last
    // break is not.
    if (hal_ != hal::alanBasi || kayitAlani_ > 0) kayitBitir();
    return hal_ == hal::tirnakli ? tirnakSatiri_ : 0;
  }

 private:
  enum class hal { alanBasi, tirnaksiz, tirnakli, tirnakSonrasi };

  // Fields that do not open with a quote, the most common by far, one after another: up
  // to the next stop each lies in the text in one piece, so it is taken whole, with the
  // stop after it, and the stop of the field after a delimiter is simply the next one.
  // Goes on to the record's end, short of a field that opens with a quote or of the
  // sheet's limit.
  void duzAlanlar() {
    const std::size_t n = metin_.size();
    std::size_t i = i_;
    for (std::size_t son = duraklar_.sonraki(i);; son = duraklar_.ardindan()) {
      // The last field, which no stop closes, is closed at the end of the text.
      if (son == n) {
        i_ = i;
        tirnaksiz();
        return;
      }
      if constexpr (Alici::kMetinler)
        gorunum_.push_back({.v = std::string_view(metin_.data() + i, son - i)});
      alanSay();
      i = son + 1;
      if (metin_[son] != ayrac_) {
        if (metin_[son] == '\r' && i < n && metin_[i] == '\n') ++i;
        i_ = i;
        kayitVer();
        ++satir_;
        return;
      }
      if (i == n || metin_[i] == '"' || tamamlanan_ > kHucreSiniri) {
        i_ = i;
        return;
      }
    }
  }

  // Takes the field's plain characters up to the next delimiter or line break in one
  // piece, then that character.
  void tirnaksiz() {
    const std::size_t son = duraklar_.sonraki(i_);
    if (son > i_) {
      if constexpr (Alici::kMetinler) parcaEkle(i_, son - i_);
      hal_ = hal::tirnaksiz;
    }
    i_ = son;
    if (i_ == metin_.size()) return;
    if (metin_[i_] == ayrac_) {
      alanBitir();
      hal_ = hal::alanBasi;
    } else if (satirSonu(metin_, i_)) {
      kayitBitir();
      ++satir_;
      hal_ = hal::alanBasi;
    }
    ++i_;
  }

  // Takes everything up to the next quote, line breaks included.
  void tirnakli() {
    const std::size_t son = std::min(metin_.find('"', i_), metin_.size());
    for (std::size_t i = i_; i < son; ++i)
      if (satirSonu(metin_, i)) ++satir_;
    if constexpr (Alici::kMetinler) parcaEkle(i_, son - i_);
    i_ = son;
    if (i_ == metin_.size()) return;
    hal_ = hal::tirnakSonrasi;
    ++i_;
  }

  void parcaEkle(std::size_t bas, std::size_t uzunluk) {
    if (uzunluk == 0) return;
    if (alan_.uzunluk == 0 && !alan_.ayri) {
      alan_.bas = bas;
      alan_.uzunluk = uzunluk;
      return;
    }
    if (!alan_.ayri) {
      const std::size_t yeni = ayri_.size();
      ayri_.append(metin_.substr(alan_.bas, alan_.uzunluk));
      alan_.bas = yeni;
      alan_.ayri = true;
    }
    ayri_.append(metin_.substr(bas, uzunluk));
    alan_.uzunluk += uzunluk;
  }

  void alanBitir() {
    if constexpr (Alici::kMetinler) {
      // A field put together apart is viewed once the record is complete, as `ayri_`
      // may move while it grows.
      if (alan_.ayri) parcali_.push_back({.hucre = gorunum_.size(), .alan = alan_});
      gorunum_.push_back(
          {.v = alan_.ayri ? std::string_view() : metin_.substr(alan_.bas, alan_.uzunluk)});
      alan_ = {};
    }
    alanSay();
  }

  void alanSay() {
    ++kayitAlani_;
    ++tamamlanan_;
  }

  void kayitBitir() {
    alanBitir();
    kayitVer();
  }

  // Hands the record of the fields taken so far over.
  void kayitVer() {
    if constexpr (Alici::kMetinler) {
      for (const parcaliAlan& p : parcali_)
        gorunum_[p.hucre].v = std::string_view(ayri_).substr(p.alan.bas, p.alan.uzunluk);
      // Only line breaks inside quotes move the line count within a record.
      alici_.kayit(gorunumSatiri(gorunum_), kayitSatiri_, satir_ > kayitSatiri_);
      gorunum_.clear();
      parcali_.clear();
      ayri_.clear();
    }
    kayitAlani_ = 0;
    kayitSatiri_ = satir_ + 1;
  }

  std::string_view metin_;
  char ayrac_;
  durakBulucu duraklar_;
  Alici& alici_;
  std::size_t i_ = 0;
  hal hal_ = hal::alanBasi;
  // Where a field's text lies: in the text, or put together in `ayri_`.
  struct alanYeri {
    std::size_t bas = 0;
    std::size_t uzunluk = 0;
    bool ayri = false;
  };
  alanYeri alan_;
  // The record's fields so far.
  std::vector<hucreGorunumu> gorunum_;
  struct parcaliAlan {
    std::size_t hucre;
    alanYeri alan;
  };
  std::vector<parcaliAlan> parcali_;
  std::string ayri_;
  std::int64_t kayitAlani_ = 0;
  std::int64_t satir_ = 1;
  std::int64_t kayitSatiri_ = 1;
  std::int64_t tirnakSatiri_ = 0;
  std::int64_t tamamlanan_ = 0;
};

struct izgaraAlicisi {
  static constexpr bool kMetinler = true;
  csvBolumu& bolum;
  void kayit(gorunumSatiri kayit, std::int64_t satir, bool /*satirli*/) {
    bolum.kayitlar.push_back(izgarayaAl(kayit));
    bolum.satirlar.push_back(satir);
  }
};

struct sayac {
  static constexpr bool kMetinler = false;
};

// The receiver of `csvKayitlari`, behind the function it is handed as.
struct aktarici {
  static constexpr bool kMetinler = true;
  const std::function<void(gorunumSatiri, std::int64_t, bool)>& alici;
  void kayit(gorunumSatiri kayit, std::int64_t satir, bool satirli) {
    alici(kayit, satir, satirli);
  }
};

}  // namespace

csvBolumu csvBol(std::string_view metin, char ayrac) {
  csvBolumu bolum;
  izgaraAlicisi alici{bolum};
  bolum.durum = bolucu(metin, ayrac, alici).bol();
  if (bolum.durum == kHucreSiniriAsildi)
    return {.kayitlar = {}, .satirlar = {}, .durum = kHucreSiniriAsildi};
  return bolum;
}

std::int64_t csvKayitlari(std::string_view metin, char ayrac,
                          const std::function<void(gorunumSatiri, std::int64_t, bool)>& alici) {
  aktarici a{alici};
  return bolucu(metin, ayrac, a).bol();
}

csvUstSinir csvUstSiniri(std::string_view metin, char ayrac) {
  const char* p = metin.data();
  const std::size_t n = metin.size();
  std::int64_t ayraclar = 0;
  std::int64_t satirSonlari = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Each of 16 bytes is compared with the byte after it, read one byte on, so the last
  // block stops a byte short of the end. The counts grow in byte lanes, summed every 255
  // blocks, before they could wrap.
  const __m128i a = _mm_set1_epi8(ayrac);
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i sifir = _mm_setzero_si128();
  while (i + 17 <= n) {
    __m128i ay = sifir;
    __m128i kirilma = sifir;
    for (int blok = 0; blok < 255 && i + 17 <= n; ++blok, i += 16) {
      _mm_prefetch(p + std::min(i + kOnden, n), _MM_HINT_T0);
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i sonraki = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
      // A CR ends a line unless an LF follows, which then ends it.
      const __m128i sonlar =
          _mm_or_si128(_mm_cmpeq_epi8(v, lf),
                       _mm_andnot_si128(_mm_cmpeq_epi8(sonraki, lf), _mm_cmpeq_epi8(v, cr)));
      ay = _mm_sub_epi8(ay, _mm_cmpeq_epi8(v, a));
      kirilma = _mm_sub_epi8(kirilma, sonlar);
    }
    const auto topla = [&](__m128i sayac) {
      const __m128i t = _mm_sad_epu8(sayac, sifir);
      return static_cast<std::int64_t>(_mm_cvtsi128_si32(t)) +
             _mm_cvtsi128_si32(_mm_unpackhi_epi64(t, t));
    };
    ayraclar += topla(ay);
    satirSonlari += topla(kirilma);
  }
#endif
  for (; i < n; ++i) {
    if (p[i] == ayrac) ++ayraclar;
    if (satirSonu(metin, i)) ++satirSonlari;
  }
  // A line break at the very end either ended the last field or, inside quotes, ended
  // none and stands for the field the end of the text closes.
  const bool sondaSatirSonu = metin.ends_with('\n') || metin.ends_with('\r');
  return {.alanlar = ayraclar + satirSonlari + (sondaSatirSonu ? 0 : 1),
          .kayitlar = satirSonlari + (sondaSatirSonu ? 0 : 1)};
}

bool csvHucreSiniriAsilir(std::string_view metin, char ayrac) {
  sayac s;
  return bolucu(metin, ayrac, s).bol() == kHucreSiniriAsildi;
}

}  // namespace tablo
