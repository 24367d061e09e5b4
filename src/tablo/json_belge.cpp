#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tablo/json_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace tablo {

anahtarSirasi::No anahtarSirasi::ekle(std::string_view anahtar) {
  if (const auto bulunan = numaralar_.find(anahtar); bulunan != numaralar_.end())
    return bulunan->second;
  const auto [yeni, _] = numaralar_.emplace(std::string(anahtar), sira_.size());
  sira_.push_back(&yeni->first);
  return yeni->second;
}

std::optional<anahtarSirasi::No> anahtarSirasi::bul(std::string_view anahtar) const {
  const auto bulunan = numaralar_.find(anahtar);
  if (bulunan == numaralar_.end()) return std::nullopt;
  return bulunan->second;
}

std::string_view jsonBelge::metin(No deger) const {
  const dugum& d = dugumler_[deger];
  return (d.icerikte ? icerik_ : std::string_view(metinler_)).substr(d.bas, d.uzun);
}

std::span<const jsonBelge::No> jsonBelge::elemanlar(No deger) const {
  const dugum& d = dugumler_[deger];
  return elemanlar_.liste({.blok = d.bas, .kayma = d.kayma}, d.uzun);
}

std::optional<jsonBelge::No> jsonBelge::uye(No nesne, anahtarSirasi::No anahtar) const {
  const std::span<const No> uyeler = elemanlar(nesne);
  const auto bulunan =
      std::ranges::lower_bound(uyeler, anahtar, {}, [this](No u) { return dugumler_[u].anahtar; });
  if (bulunan == uyeler.end() || dugumler_[*bulunan].anahtar != anahtar) return std::nullopt;
  return *bulunan;
}

std::optional<jsonBelge::No> jsonBelge::uye(No nesne, std::string_view anahtar) const {
  const auto no = anahtarlar_.bul(anahtar);
  if (!no) return std::nullopt;
  return uye(nesne, *no);
}

void jsonBelge::birak(No kayit) {
  elemanlar_.birak(dugumler_[kayit].bas);
  dugumler_.birak(kayit);
}

void jsonBelge::dugumListesi::push_back(const dugum& d) {
  if ((sayi_ & (kBlok - 1)) == 0) bloklar_.push_back(std::make_unique<dugum[]>(kBlok));
  (*this)[sayi_++] = d;
}

void jsonBelge::dugumListesi::birak(No ilk) {
  for (; birakilan_ < ilk >> kKaydir; ++birakilan_) bloklar_[birakilan_].reset();
}

jsonBelge::uyeListesi::yer jsonBelge::uyeListesi::ekle(std::span<const No> uyeler) {
  const std::size_t n = uyeler.size();
  if (n == 0)
    return dolu_ < kBlok ? yer{.blok = static_cast<std::uint32_t>(bloklar_.size() - 1),
                               .kayma = static_cast<std::uint16_t>(dolu_)}
                         : yer{.blok = static_cast<std::uint32_t>(bloklar_.size()), .kayma = 0};
  if (n > kBlok - dolu_) {
    bloklar_.push_back(std::make_unique_for_overwrite<No[]>(std::max(kBlok, n)));
    dolu_ = 0;
  }
  const yer y{.blok = static_cast<std::uint32_t>(bloklar_.size() - 1),
              .kayma = static_cast<std::uint16_t>(dolu_)};
  std::ranges::copy(uyeler, bloklar_.back().get() + dolu_);
  // A list longer than a block fills one of its own: the lists after it start a new one.
  dolu_ = std::min(dolu_ + n, kBlok);
  return y;
}

std::span<const jsonBelge::No> jsonBelge::uyeListesi::liste(yer y, std::uint32_t uzun) const {
  if (uzun == 0) return {};
  return {bloklar_[y.blok].get() + y.kayma, uzun};
}

void jsonBelge::uyeListesi::birak(std::uint32_t blok) {
  for (; birakilan_ < blok; ++birakilan_) bloklar_[birakilan_].reset();
}

namespace {

// What a JSON text can get wrong, each said in the program's own words.
enum class ariza : std::uint8_t {
  Bitti,
  DegerYok,
  ListeAyraci,
  NesneAyraci,
  AlanAdiYok,
  IkiNoktaYok,
  SayiBozuk,
  DegismezBozuk,
  MetinBitmedi,
  DenetimKarakteri,
  KacisBozuk,
  VekilBozuk,
  Kodlama,
  IsaretBozuk,
};

std::string_view arizaMetni(ariza a) {
  switch (a) {
    case ariza::Bitti:
      return "JSON değeri tamamlanmadan dosya bitiyor; dosya eksik inmiş olabilir, indirdiğiniz "
             "yerden yeniden indirin";
    case ariza::DegerYok:
      return "burada bir değer (nesne, liste, metin, sayı, true, false ya da null) bekleniyordu; "
             "dosya JSON değil ya da bozuk";
    case ariza::ListeAyraci:
      return "burada listenin devamı için virgül ya da sonu için ] bekleniyordu; dosya bozuk "
             "olabilir";
    case ariza::NesneAyraci:
      return "burada nesnenin devamı için virgül ya da sonu için } bekleniyordu; dosya bozuk "
             "olabilir";
    case ariza::AlanAdiYok:
      return "burada tırnak içinde bir alan adı bekleniyordu; dosya bozuk olabilir";
    case ariza::IkiNoktaYok:
      return "burada alan adından sonra iki nokta (:) bekleniyordu; dosya bozuk olabilir";
    case ariza::SayiBozuk:
      return "burada başlayan sayı eksik yazılmış; dosya bozuk olabilir";
    case ariza::DegismezBozuk:
      return "burada başlayan değer true, false ya da null olmalıydı; dosya bozuk olabilir";
    case ariza::MetinBitmedi:
      return "burada başlayan metnin kapanış tırnağı yok; dosya eksik inmiş olabilir, "
             "indirdiğiniz yerden yeniden indirin";
    case ariza::DenetimKarakteri:
      return "burada başlayan metinde kaçış dizisiyle yazılmamış bir denetim karakteri (satır "
             "sonu, sekme gibi) var; dosya bozuk olabilir";
    case ariza::KacisBozuk:
      return "burada başlayan metinde geçersiz bir ters bölü (\\) dizisi var; dosya bozuk "
             "olabilir";
    case ariza::VekilBozuk:
      return "burada başlayan metinde eşi olmayan bir \\u vekil kodu (D800–DFFF) var; dosya bozuk "
             "olabilir";
    case ariza::Kodlama:
      return "burada başlayan metinde UTF-8 olmayan bir bayt var; dosya başka bir karakter "
             "kodlamasıyla kaydedilmiş ya da bozulmuş olabilir, indirdiğiniz yerden yeniden "
             "indirin";
    case ariza::IsaretBozuk:
      return "dosyanın başındaki bayt sırası işareti yarım; dosya bozuk olabilir";
  }
  std::unreachable();
}

bool rakamMi(char c) { return c >= '0' && c <= '9'; }

// The bytes a string holds as written: all but the quote, the backslash, control
// characters and the bytes of multi-byte UTF-8 sequences, which need a closer look.
constexpr std::array<bool, 256> kDuzBayt = [] {
  std::array<bool, 256> t{};
  for (std::size_t b = 0x20; b < 0x80; ++b) t[b] = b != '"' && b != '\\';
  return t;
}();

bool duzMu(char c) { return kDuzBayt[static_cast<unsigned char>(c)]; }

int onaltilikRakam(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Reads the first JSON value of the text in one pass and builds the document as it
// goes. The members of each open container wait in `bekleyen_` until it closes; then
// they move, in their final order, to the document's member list. Nesting is followed
// with a stack of its own, never by recursion: a file may nest values far deeper than
// the call stack could follow.
class jsonBelge::kurucu {
 public:
  kurucu(jsonBelge& belge, std::string_view icerik) : belge_(belge), s_(icerik) {}

  temel::Durum coz() {
    if (!degerler()) return std::unexpected(hata());
    return {};
  }

 private:
  static constexpr std::uint32_t kAnahtarsiz = std::numeric_limits<std::uint32_t>::max();

  // Reads values until the first one is complete; false at a fault.
  bool degerler() {
    if (s_.starts_with('\xEF')) {
      if (!s_.starts_with("\xEF\xBB\xBF")) return ariz(ariza::IsaretBozuk, 0);
      i_ = 3;
    }
    for (;;) {
      const std::size_t derinlik = acik_.size();
      if (!deger()) return false;
      if (acik_.size() > derinlik) continue;  // a container opened: its first value follows
      // After a value: close what ends here, until a comma asks for the next value.
      for (;;) {
        if (acik_.empty()) return true;
        bosluk();
        const bool nesne = belge_.tur(acik_.back().no) == Tur::Nesne;
        if (i_ == s_.size()) return ariz(ariza::Bitti, i_);
        const char c = s_[i_];
        if (c == ',') {
          ++i_;
          if (nesne && !anahtar()) return false;
          break;
        }
        if (c != (nesne ? '}' : ']'))
          return ariz(nesne ? ariza::NesneAyraci : ariza::ListeAyraci, i_);
        ++i_;
        kapat();
      }
    }
  }

  // One value, or the opening of a container together with its first key; an empty
  // container is read whole.
  bool deger() {
    bosluk();
    if (i_ == s_.size()) return ariz(ariza::Bitti, i_);
    switch (s_[i_]) {
      case '{':
      case '[': {
        const bool nesne = s_[i_] == '{';
        ++i_;
        ac(nesne ? Tur::Nesne : Tur::Liste);
        bosluk();
        if (i_ < s_.size() && s_[i_] == (nesne ? '}' : ']')) {
          ++i_;
          kapat();
          return true;
        }
        return !nesne || anahtar();
      }
      case '"': {
        if (const std::size_t son = kacissizSonu(i_ + 1); son != std::string_view::npos) {
          icerikte(Tur::Metin, i_ + 1, son);
          i_ = son + 1;
          return true;
        }
        const std::size_t bas = belge_.metinler_.size();
        if (!metin(belge_.metinler_)) return false;
        skaler(Tur::Metin, bas);
        return true;
      }
      case 't':
        return degismez("true", Tur::Mantik);
      case 'f':
        return degismez("false", Tur::Mantik);
      case 'n':
        return degismez("null", Tur::Bos);
      default:
        if (s_[i_] == '-' || rakamMi(s_[i_])) return sayi();
        return ariz(ariza::DegerYok, i_);
    }
  }

  // A key with its colon; the value follows.
  bool anahtar() {
    bosluk();
    if (i_ == s_.size()) return ariz(ariza::Bitti, i_);
    if (s_[i_] != '"') return ariz(ariza::AlanAdiYok, i_);
    // Most keys are plain ASCII, read where they stand.
    if (const std::size_t j = duzSonu(i_ + 1); j < s_.size() && s_[j] == '"') {
      anahtar_ = anahtarNo(s_.substr(i_ + 1, j - i_ - 1));
      i_ = j + 1;
    } else {
      anahtarMetni_.clear();
      if (!metin(anahtarMetni_)) return false;
      anahtar_ = anahtarNo(anahtarMetni_);
    }
    bosluk();
    if (i_ == s_.size()) return ariz(ariza::Bitti, i_);
    if (s_[i_] != ':') return ariz(ariza::IkiNoktaYok, i_);
    ++i_;
    return true;
  }

  // The number of the open object's next key. Records of a listing write their keys in
  // one order, so the key that followed the previous one last time is tried first, and
  // an object's first key is guessed to be that of the last object found at the same
  // place: comparing its text costs less than hashing.
  std::uint32_t anahtarNo(std::string_view ad) {
    acikKap& kap = acik_.back();
    std::uint32_t& tahmin = kap.sonAnahtar == kAnahtarsiz ? ilkAnahtarlar_[yerSirasi(kap.yer)]
                                                          : ardindan_[kap.sonAnahtar];
    if (tahmin == kAnahtarsiz || belge_.anahtarlar_[tahmin] != ad)
      tahmin = static_cast<std::uint32_t>(belge_.anahtarlar_.ekle(ad));
    kap.sonAnahtar = tahmin;
    ardindan_.resize(belge_.anahtarlar_.size(), kAnahtarsiz);
    ilkAnahtarlar_.resize(belge_.anahtarlar_.size() + 1, kAnahtarsiz);
    return kap.sonAnahtar;
  }

  // The place of `ilkAnahtarlar_` for the objects found under a key.
  static std::size_t yerSirasi(std::uint32_t anahtar) {
    return anahtar == kAnahtarsiz ? 0 : std::size_t{anahtar} + 1;
  }

  // Where the run of plain string bytes from `bas` on ends.
  std::size_t duzSonu(std::size_t bas) const {
    while (bas < s_.size() && duzMu(s_[bas])) ++bas;
    return bas;
  }

  // Where the string whose text begins at `bas` closes, when it is written without
  // escapes and is sound; npos sends it to `metin`, which decodes it or names its fault.
  std::size_t kacissizSonu(std::size_t bas) const {
    for (;;) {
      bas = duzSonu(bas);
      if (bas == s_.size()) return std::string_view::npos;
      const auto b = static_cast<unsigned char>(s_[bas]);
      if (b == '"') return bas;
      if (b < 0x80 || !temel::KodNoktasiCoz(s_, bas)) return std::string_view::npos;
    }
  }

  // The string at i_, decoded onto the end of `hedef`.
  bool metin(std::string& hedef) {
    const std::size_t bas = i_++;
    for (;;) {
      // Plain ASCII runs are most of any text: copied in one piece.
      const std::size_t j = duzSonu(i_);
      hedef.append(s_, i_, j - i_);
      i_ = j;
      if (i_ == s_.size()) return ariz(ariza::MetinBitmedi, bas);
      const auto b = static_cast<unsigned char>(s_[i_]);
      if (b == '"') {
        ++i_;
        return true;
      }
      if (b < 0x20) return ariz(ariza::DenetimKarakteri, bas);
      if (b >= 0x80) {
        const std::size_t k = i_;
        if (!temel::KodNoktasiCoz(s_, i_)) return ariz(ariza::Kodlama, bas);
        hedef.append(s_, k, i_ - k);
        continue;
      }
      if (!kacis(hedef, bas)) return false;
    }
  }

  // The escape at i_ (a backslash) of the string that begins at `bas`.
  bool kacis(std::string& hedef, std::size_t bas) {
    if (++i_ == s_.size()) return ariz(ariza::MetinBitmedi, bas);
    const char c = s_[i_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        hedef += c;
        return true;
      case 'b':
        hedef += '\b';
        return true;
      case 'f':
        hedef += '\f';
        return true;
      case 'n':
        hedef += '\n';
        return true;
      case 'r':
        hedef += '\r';
        return true;
      case 't':
        hedef += '\t';
        return true;
      case 'u':
        break;
      default:
        return ariz(ariza::KacisBozuk, bas);
    }
    const auto ilk = kodBirimi();
    if (!ilk) return ariz(ariza::KacisBozuk, bas);
    char32_t kod = *ilk;
    if (kod >= 0xDC00 && kod <= 0xDFFF) return ariz(ariza::VekilBozuk, bas);
    if (kod >= 0xD800 && kod <= 0xDBFF) {
      if (s_.substr(i_, 2) != "\\u") return ariz(ariza::VekilBozuk, bas);
      i_ += 2;
      const auto ikinci = kodBirimi();
      if (!ikinci) return ariz(ariza::KacisBozuk, bas);
      if (*ikinci < 0xDC00 || *ikinci > 0xDFFF) return ariz(ariza::VekilBozuk, bas);
      kod = 0x10000 + ((kod - 0xD800) << 10) + (*ikinci - 0xDC00);
    }
    temel::Utf8Ekle(hedef, kod);
    return true;
  }

  // The four hex digits of a \u escape.
  std::optional<char32_t> kodBirimi() {
    if (s_.size() - i_ < 4) return std::nullopt;
    char32_t kod = 0;
    for (int k = 0; k < 4; ++k) {
      const int d = onaltilikRakam(s_[i_++]);
      if (d < 0) return std::nullopt;
      kod = kod << 4 | static_cast<char32_t>(d);
    }
    return kod;
  }

  // A number is kept as written, so a value no float can hold is read like any other.
  bool sayi() {
    const std::size_t bas = i_;
    const auto rakamlar = [&] {
      const std::size_t ilk = i_;
      while (i_ < s_.size() && rakamMi(s_[i_])) ++i_;
      return i_ > ilk;
    };
    if (s_[i_] == '-') ++i_;
    if (i_ < s_.size() && s_[i_] == '0')
      ++i_;
    else if (!rakamlar())
      return ariz(ariza::SayiBozuk, bas);
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      if (!rakamlar()) return ariz(ariza::SayiBozuk, bas);
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (!rakamlar()) return ariz(ariza::SayiBozuk, bas);
    }
    icerikte(Tur::Sayi, bas, i_);
    return true;
  }

  bool degismez(std::string_view yazi, Tur tur) {
    if (s_.substr(i_, yazi.size()) != yazi) return ariz(ariza::DegismezBozuk, i_);
    // null has no text; true and false are their own.
    icerikte(tur, i_, tur == Tur::Mantik ? i_ + yazi.size() : i_);
    i_ += yazi.size();
    return true;
  }

  void bosluk() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
      ++i_;
  }

  No yeni(Tur tur) {
    const auto no = static_cast<No>(belge_.dugumler_.size());
    belge_.dugumler_.push_back({.tur = tur, .anahtar = std::exchange(anahtar_, kAnahtarsiz)});
    if (!acik_.empty()) bekleyen_.push_back(no);
    return no;
  }

  // A scalar whose text was appended to the document's texts from `bas` on.
  void skaler(Tur tur, std::size_t bas) {
    dugum& d = belge_.dugumler_[yeni(tur)];
    d.bas = static_cast<std::uint32_t>(bas);
    d.uzun = static_cast<std::uint32_t>(belge_.metinler_.size() - bas);
  }

  // A scalar whose text is the content from `bas` to `son`.
  void icerikte(Tur tur, std::size_t bas, std::size_t son) {
    dugum& d = belge_.dugumler_[yeni(tur)];
    d.icerikte = true;
    d.bas = static_cast<std::uint32_t>(bas);
    d.uzun = static_cast<std::uint32_t>(son - bas);
  }

  void ac(Tur tur) {
    const No no = yeni(tur);
    std::uint32_t yer = belge_.dugumler_[no].anahtar;
    if (yer == kAnahtarsiz && !acik_.empty()) yer = acik_.back().yer;
    acik_.push_back({.no = no, .bekleyenBas = bekleyen_.size(), .yer = yer});
  }

  void kapat() {
    const acikKap kap = acik_.back();
    acik_.pop_back();
    const auto bas = bekleyen_.begin() + static_cast<std::ptrdiff_t>(kap.bekleyenBas);
    auto son = bekleyen_.end();
    if (belge_.tur(kap.no) == Tur::Nesne) son = tekAnahtarlar(bas, son);
    const auto yer = belge_.elemanlar_.ekle(std::span<const No>(bas, son));
    dugum& d = belge_.dugumler_[kap.no];
    d.bas = yer.blok;
    d.kayma = yer.kayma;
    d.uzun = static_cast<std::uint32_t>(son - bas);
    bekleyen_.erase(bas, bekleyen_.end());
  }

  // Orders an object's members by key number and keeps, of a key written twice, the
  // value written last.
  std::vector<No>::iterator tekAnahtarlar(std::vector<No>::iterator bas,
                                          std::vector<No>::iterator son) {
    const auto anahtari = [this](No u) { return belge_.anahtar(u); };
    // Records of a listing mostly write their keys in the order first met, which is
    // already the order wanted.
    if (std::ranges::adjacent_find(bas, son, std::ranges::greater_equal{}, anahtari) == son)
      return son;
    // Values are numbered in the order written, so this sorts each key's values by it.
    std::ranges::sort(bas, son, {}, [&](No u) { return std::pair(anahtari(u), u); });
    auto yaz = bas;
    for (auto i = bas; i != son; ++i)
      if (std::next(i) == son || anahtari(*std::next(i)) != anahtari(*i)) *yaz++ = *i;
    return yaz;
  }

  bool ariz(ariza a, std::size_t yer) {
    ariza_ = a;
    arizaYeri_ = yer;
    return false;
  }

  temel::Hata hata() const {
    const auto [satir, sutun] = yeri(arizaYeri_);
    return temel::Hataf("satır %d, sütun %d: %s", satir, sutun, arizaMetni(ariza_));
  }

  // The line and the character on it (both from 1) of a byte of the content.
  std::pair<std::int64_t, std::int64_t> yeri(std::size_t bayt) const {
    const std::string_view once = s_.substr(0, bayt);
    const std::size_t satirBasi = once.rfind('\n') + 1;  // 0 when there is none
    return {std::ranges::count(once, '\n') + 1,
            static_cast<std::int64_t>(temel::KodNoktasiSay(once.substr(satirBasi))) + 1};
  }

  struct acikKap {
    No no;
    std::size_t bekleyenBas;
    std::uint32_t sonAnahtar = kAnahtarsiz;  // of an object, its last key so far
    // The key it is written under; for a list's element, that of the list around it.
    std::uint32_t yer = kAnahtarsiz;
  };

  jsonBelge& belge_;
  std::string_view s_;
  std::size_t i_ = 0;
  std::uint32_t anahtar_ = kAnahtarsiz;
  std::string anahtarMetni_;
  std::vector<acikKap> acik_;
  std::vector<No> bekleyen_;
  // By key number: the key that came next in the last object that held it.
  std::vector<std::uint32_t> ardindan_;
  // By the key objects are found under (`yerSirasi`): the first key of the last such
  // object.
  std::vector<std::uint32_t> ilkAnahtarlar_ = {kAnahtarsiz};
  ariza ariza_ = ariza::Bitti;
  std::size_t arizaYeri_ = 0;
};

temel::HataVeya<jsonBelge> jsonCoz(std::string_view icerik) {
  if (icerik.size() > std::numeric_limits<jsonBelge::No>::max())
    return std::unexpected(temel::Hata(
        "dosya bu araç için çok büyük (4 GB'tan büyük bir JSON dosyası); yalnız ilgili dönemi "
        "içeren bir dosya deneyin"));
  jsonBelge belge;
  belge.icerik_ = icerik;
  // Decoded texts are never longer than the JSON text that writes them.
  belge.metinler_.reserve(icerik.size());
  TEMEL_DENE(jsonBelge::kurucu(belge, icerik).coz());
  return belge;
}

}  // namespace tablo
