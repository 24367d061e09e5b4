#include "temel/metin.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace temel {

bool KodNoktasiMi(char32_t kod) { return kod <= 0x10FFFF && (kod < 0xD800 || kod > 0xDFFF); }

std::optional<char32_t> KodNoktasiCoz(std::string_view metin, std::size_t& i) {
  const auto bayt = [&](std::size_t k) { return static_cast<unsigned char>(metin[k]); };
  const unsigned char ilk = bayt(i);
  if (ilk < 0x80) {
    ++i;
    return ilk;
  }
  // The second byte's range also rules out overlong forms, surrogates and code
  // points above U+10FFFF, so every accepted sequence is the shortest one.
  std::size_t uzunluk = 0;
  char32_t kod = 0;
  unsigned char alt = 0x80, ust = 0xBF;
  if (ilk >= 0xC2 && ilk <= 0xDF) {
    uzunluk = 2;
    kod = ilk & 0x1Fu;
  } else if (ilk >= 0xE0 && ilk <= 0xEF) {
    uzunluk = 3;
    kod = ilk & 0x0Fu;
    if (ilk == 0xE0) alt = 0xA0;
    if (ilk == 0xED) ust = 0x9F;
  } else if (ilk >= 0xF0 && ilk <= 0xF4) {
    uzunluk = 4;
    kod = ilk & 0x07u;
    if (ilk == 0xF0) alt = 0x90;
    if (ilk == 0xF4) ust = 0x8F;
  } else {
    ++i;
    return std::nullopt;
  }
  if (metin.size() - i < uzunluk) {
    ++i;
    return std::nullopt;
  }
  for (std::size_t k = 1; k < uzunluk; ++k) {
    const unsigned char b = bayt(i + k);
    if (b < alt || b > ust) {
      ++i;
      return std::nullopt;
    }
    alt = 0x80;
    ust = 0xBF;
    kod = (kod << 6) | (b & 0x3Fu);
  }
  i += uzunluk;
  return kod;
}

char32_t KodNoktasiOku(std::string_view metin, std::size_t& i) {
  return KodNoktasiCoz(metin, i).value_or(kDegistirme);
}

namespace {

// Writes the UTF-8 form of a Unicode scalar value at `hedef` and returns the end.
char* utf8Yaz(char32_t kod, char* hedef) {
  const auto yaz = [&hedef](char32_t b) { *hedef++ = static_cast<char>(b); };
  if (kod < 0x80) {
    yaz(kod);
  } else if (kod < 0x800) {
    yaz(0xC0 | (kod >> 6));
    yaz(0x80 | (kod & 0x3F));
  } else if (kod < 0x10000) {
    yaz(0xE0 | (kod >> 12));
    yaz(0x80 | ((kod >> 6) & 0x3F));
    yaz(0x80 | (kod & 0x3F));
  } else {
    yaz(0xF0 | (kod >> 18));
    yaz(0x80 | ((kod >> 12) & 0x3F));
    yaz(0x80 | ((kod >> 6) & 0x3F));
    yaz(0x80 | (kod & 0x3F));
  }
  return hedef;
}

}  // namespace

void Utf8Ekle(std::string& hedef, char32_t kod) {
  std::array<char, 4> bayt;
  hedef.append(bayt.data(), utf8Yaz(KodNoktasiMi(kod) ? kod : kDegistirme, bayt.data()));
}

namespace {

// How far ahead the UTF-8 check asks for the text's bytes.
constexpr std::size_t kOnden = 1024;

// How many bytes from the text's start are plainly valid UTF-8 ending on a character's
// end, judged 16 bytes at a time while they hold ASCII and two-byte characters alone (so
// Turkish letters, whose forms all take two bytes); the rest asks for a closer look.
std::size_t IkiBaytlikOnek(std::string_view metin) {
  const char* p = metin.data();
  std::size_t i = 0;
#if defined(__SSE2__)
  // Whether the last byte judged began a two-byte character, whose continuation is the
  // next block's first byte.
  std::uint32_t acik = 0;
  for (; i + 16 <= metin.size(); i += 16) {
    // The bytes a little further on are asked for ahead: a pass this light is otherwise
    // held up by memory rather than by its own work.
    _mm_prefetch(p + std::min(i + kOnden, metin.size()), _MM_HINT_T0);
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // Bit k tells of byte k: its top bit set; a continuation (80-BF); the first of two
    // bytes (C2-DF). Compared as signed bytes.
    const auto ust = static_cast<std::uint32_t>(_mm_movemask_epi8(v));
    if ((ust | acik) == 0) continue;
    const auto devam =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(-64))));
    const auto bas = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_and_si128(
        _mm_cmpgt_epi8(v, _mm_set1_epi8(-63)), _mm_cmplt_epi8(v, _mm_set1_epi8(-32)))));
    if ((ust & ~(devam | bas)) != 0 || devam != ((bas << 1 | acik) & 0xFFFF)) break;
    acik = bas >> 15;
  }
  // A character begun in the last block judged is left to the closer look.
  return i - acik;
#else
  // Without SSE2, runs of ASCII alone, a word at a time.
  for (std::uint64_t w = 0; i + sizeof w <= metin.size(); i += sizeof w) {
    std::memcpy(&w, p + i, sizeof w);
    if ((w & 0x8080808080808080u) != 0) break;
  }
  return i;
#endif
}

}  // namespace

bool GecerliUtf8(std::string_view metin) {
  for (std::size_t i = 0; i < metin.size();) {
    i += IkiBaytlikOnek(metin.substr(i));
    // A block of other characters, or the last few bytes, a character at a time.
    const std::size_t son = std::min(metin.size(), i + 16);
    while (i < son)
      if (!KodNoktasiCoz(metin, i)) return false;
  }
  return true;
}

std::string Utf8Duzelt(std::string_view metin) {
  if (GecerliUtf8(metin)) return std::string(metin);
  std::string sonuc;
  sonuc.reserve(metin.size() + metin.size() / 2);
  for (std::size_t i = 0; i < metin.size();) Utf8Ekle(sonuc, KodNoktasiOku(metin, i));
  return sonuc;
}

std::size_t KodNoktasiSay(std::string_view metin) {
  std::size_t sayi = 0;
  for (std::size_t i = 0; i < metin.size(); ++sayi) KodNoktasiOku(metin, i);
  return sayi;
}

std::string_view IlkKodNoktalari(std::string_view metin, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t sayi = 0; sayi < n && i < metin.size(); ++sayi) KodNoktasiOku(metin, i);
  return metin.substr(0, i);
}

void Utf16Ekle(std::string& hedef, std::string_view baytlar, bool buyukSonlu) {
  const auto birim = [&](std::size_t k) -> char32_t {
    const auto b0 = static_cast<unsigned char>(baytlar[2 * k]);
    const auto b1 = static_cast<unsigned char>(baytlar[2 * k + 1]);
    return buyukSonlu ? (char32_t{b0} << 8 | b1) : (char32_t{b1} << 8 | b0);
  };
  const std::size_t birimSayisi = baytlar.size() / 2;
  // A code unit makes at most three bytes, a pair of them four: room for the longest
  // text is made once and the text written straight into it.
  const std::size_t bas = hedef.size();
  hedef.resize_and_overwrite(bas + 3 * birimSayisi, [&](char* p, std::size_t) {
    char* son = p + bas;
    for (std::size_t k = 0; k < birimSayisi; ++k) {
      char32_t kod = birim(k);
      if (kod < 0x80) {
        *son++ = static_cast<char>(kod);
        continue;
      }
      if (kod >= 0xD800 && kod <= 0xDFFF) {
        const char32_t sonraki = k + 1 < birimSayisi ? birim(k + 1) : 0;
        if (kod <= 0xDBFF && sonraki >= 0xDC00 && sonraki <= 0xDFFF) {
          kod = 0x10000 + ((kod - 0xD800) << 10) + (sonraki - 0xDC00);
          ++k;
        } else {
          kod = kDegistirme;  // a surrogate left alone
        }
      }
      son = utf8Yaz(kod, son);
    }
    return static_cast<std::size_t>(son - p);
  });
}

std::string Utf16Coz(std::string_view baytlar, bool buyukSonlu) {
  std::string sonuc;
  Utf16Ekle(sonuc, baytlar, buyukSonlu);
  return sonuc;
}

}  // namespace temel
