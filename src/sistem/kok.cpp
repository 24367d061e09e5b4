#include "sistem/kok.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "sistem/okuma_ic.h"
#include "sistem/platform_ic.h"
#include "temel/bicim.h"

namespace sistem {

namespace {

using platform::hata;

template <class T>
Kismi<T> basarisiz(Kismi<T> k, temel::Hata h) {
  k.Durum = std::unexpected(std::move(h));
  return k;
}

temel::Hata kapali(std::string_view islem, std::string_view yol) {
  return temel::Hataf("%s %s: already closed", islem, yol);
}

// The elements of a path inside a root. An empty, "." or ".." element is refused rather
// than resolved, and so is a name the system would read as something else: each could
// lead somewhere other than the entry its text names.
temel::HataVeya<std::vector<std::string>> parcala(std::string_view islem, std::string_view yol) {
  const auto reddet = [&] {
    return std::unexpected(temel::Hata(
        temel::Bicimle("%s %q: not a relative path inside the root", islem, yol), YolGecersiz));
  };
  if (yol.find('\0') != std::string_view::npos) return reddet();
  std::vector<std::string> parcalar;
  for (std::size_t bas = 0;;) {
    const std::size_t son = std::min(yol.find('/', bas), yol.size());
    const std::string_view parca = yol.substr(bas, son - bas);
    if (parca.empty() || parca == "." || parca == "..") return reddet();
    // Refused as a path, told as the name the user gave.
    if (!platform::duzAdMi(parca))
      return std::unexpected(temel::Hata(Cumle({&AdGecersiz}, parca), YolGecersiz));
    parcalar.emplace_back(parca);
    if (son == yol.size()) return parcalar;
    bas = son + 1;
  }
}

// A handle held for the length of one operation. Nothing is written through it, so
// the error of its close has nothing to report and is dropped.
class Gecici {
 public:
  explicit Gecici(Tutamak t = kTutamakYok) : t_(t) {}
  Gecici(Gecici&& o) noexcept : t_(std::exchange(o.t_, kTutamakYok)) {}
  Gecici& operator=(Gecici&& o) noexcept {
    std::swap(t_, o.t_);
    return *this;
  }
  ~Gecici() {
    if (t_ != kTutamakYok) (void)platform::kapat(t_);
  }
  Tutamak tutamak() const { return t_; }

 private:
  Tutamak t_;
};

// Where a path's last element lives: the folder that holds it, opened element by
// element from the root without following a link, and the element's name.
struct Yer {
  Gecici acilan;  // the folder opened on the way; none when it is the root itself
  Tutamak ust = kTutamakYok;
  std::string ad;
};

temel::HataVeya<Yer> yerBul(Tutamak kok, std::string_view islem, std::string_view yol,
                            std::vector<std::string> parcalar) {
  if (kok == kTutamakYok) return std::unexpected(kapali(islem, yol));
  Yer yer{Gecici(), kok, std::move(parcalar.back())};
  parcalar.pop_back();
  for (const std::string& parca : parcalar) {
    auto alt = platform::altKlasorAc(yer.ust, parca);
    if (!alt) return std::unexpected(hata(yol, alt.error()));
    yer.acilan = Gecici(*alt);
    yer.ust = *alt;
  }
  return yer;
}

temel::HataVeya<Yer> yerBul(Tutamak kok, std::string_view islem, std::string_view yol) {
  TEMEL_ATA(std::vector<std::string> parcalar, parcala(islem, yol));
  return yerBul(kok, islem, yol, std::move(parcalar));
}

Kismi<std::vector<Girdi>> sirali(Tutamak klasor, std::string_view yol) {
  Kismi<std::vector<Girdi>> k;
  if (auto s = platform::listele(klasor, k.Deger); !s)
    k.Durum = std::unexpected(hata(yol, s.error()));
  std::ranges::sort(k.Deger, {}, &Girdi::Ad);
  return k;
}

}  // namespace

temel::Durum sinirliOku(Tutamak t, std::string_view yol, std::size_t sinir, std::int64_t boyut,
                        std::string& baytlar) {
  // One byte past the limit is enough to know the file is longer. The buffer grows
  // with what arrives, so a generous limit costs nothing for a small file.
  const std::size_t hedef = sinir == std::numeric_limits<std::size_t>::max() ? sinir : sinir + 1;
  constexpr std::size_t kParca = 64 * 1024;
  const auto tahmin = static_cast<std::size_t>(std::max<std::int64_t>(boyut, 0));
  baytlar.reserve(std::min(hedef, tahmin + 1));
  while (baytlar.size() < hedef) {
    const std::size_t eski = baytlar.size();
    const std::size_t parca = std::min(hedef - eski, std::max(kParca, baytlar.capacity() - eski));
    baytlar.resize(eski + parca);
    auto n = platform::oku(t, baytlar.data() + eski, parca);
    baytlar.resize(eski + n.value_or(0));
    if (!n) return std::unexpected(hata(yol, n.error()));
    if (*n == 0) break;
  }
  if (baytlar.size() > sinir) {
    baytlar.clear();
    return std::unexpected(temel::Hata(
        temel::Bicimle("%s %d bayttan uzun; daha küçük bir dosya seçin", yol, sinir), Buyudu));
  }
  return {};
}

YazmaDosyasi::YazmaDosyasi(YazmaDosyasi&& o) noexcept
    : tutamak_(std::exchange(o.tutamak_, kTutamakYok)), yol_(std::move(o.yol_)) {}

YazmaDosyasi& YazmaDosyasi::operator=(YazmaDosyasi&& o) noexcept {
  std::swap(tutamak_, o.tutamak_);
  std::swap(yol_, o.yol_);
  return *this;
}

YazmaDosyasi::~YazmaDosyasi() {
  if (tutamak_ != kTutamakYok) (void)platform::kapat(tutamak_);
}

temel::Durum YazmaDosyasi::Yaz(std::string_view baytlar) {
  if (tutamak_ == kTutamakYok) return std::unexpected(kapali("write", yol_));
  if (auto s = platform::yaz(tutamak_, baytlar); !s) return std::unexpected(hata(yol_, s.error()));
  return {};
}

temel::Durum YazmaDosyasi::Esitle() {
  if (tutamak_ == kTutamakYok) return std::unexpected(kapali("sync", yol_));
  if (auto s = platform::esitle(tutamak_); !s) return std::unexpected(hata(yol_, s.error()));
  return {};
}

temel::Durum YazmaDosyasi::Kapat() {
  if (tutamak_ == kTutamakYok) return std::unexpected(kapali("close", yol_));
  if (auto s = platform::kapat(std::exchange(tutamak_, kTutamakYok)); !s)
    return std::unexpected(hata(yol_, s.error()));
  return {};
}

temel::HataVeya<Kok> Kok::Ac(const std::string& yol) {
  auto t = platform::klasorAc(yol);
  if (!t) return std::unexpected(hata(yol, t.error()));
  return Kok(*t);
}

Kok::Kok(Kok&& o) noexcept : tutamak_(std::exchange(o.tutamak_, kTutamakYok)) {}

Kok& Kok::operator=(Kok&& o) noexcept {
  std::swap(tutamak_, o.tutamak_);
  return *this;
}

Kok::~Kok() {
  if (tutamak_ != kTutamakYok) (void)platform::kapat(tutamak_);
}

temel::Durum Kok::Kapat() {
  if (tutamak_ == kTutamakYok) return std::unexpected(kapali("close", "root"));
  if (auto s = platform::kapat(std::exchange(tutamak_, kTutamakYok)); !s)
    return std::unexpected(hata(".", s.error()));
  return {};
}

temel::HataVeya<Kok> Kok::AltKok(std::string_view yol) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "open", yol));
  auto t = platform::altKlasorAc(yer.ust, yer.ad);
  if (!t) return std::unexpected(hata(yol, t.error()));
  return Kok(*t);
}

temel::HataVeya<Bilgi> Kok::Bilgi(std::string_view yol) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "stat", yol));
  auto b = platform::girdiBilgisi(yer.ust, yer.ad);
  if (!b) return std::unexpected(hata(yol, b.error()));
  return *b;
}

temel::Durum Kok::KlasorYap(std::string_view yol, unsigned izin) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "mkdir", yol));
  if (auto s = platform::altKlasorYap(yer.ust, yer.ad, izin); !s)
    return std::unexpected(hata(yol, s.error()));
  return {};
}

Kismi<std::vector<Girdi>> Kok::Listele() const {
  if (tutamak_ == kTutamakYok)
    return basarisiz(Kismi<std::vector<Girdi>>{}, kapali("readdir", "."));
  return sirali(tutamak_, ".");
}

Kismi<std::vector<Girdi>> Kok::Listele(std::string_view yol) const {
  auto yer = yerBul(tutamak_, "readdir", yol);
  if (!yer) return basarisiz(Kismi<std::vector<Girdi>>{}, std::move(yer).error());
  auto t = platform::altKlasorAc(yer->ust, yer->ad);
  if (!t) return basarisiz(Kismi<std::vector<Girdi>>{}, hata(yol, t.error()));
  const Gecici klasor(*t);
  return sirali(klasor.tutamak(), yol);
}

temel::HataVeya<YazmaDosyasi> Kok::Olustur(std::string_view yol, unsigned izin) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "create", yol));
  auto t = platform::dosyaOlustur(yer.ust, yer.ad, izin);
  if (!t) return std::unexpected(hata(yol, t.error()));
  return YazmaDosyasi(*t, std::string(yol));
}

temel::HataVeya<YazmaDosyasi> Kok::TutarakOlustur(std::string_view yol, unsigned izin) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "create", yol));
  auto t = platform::tutarakOlustur(yer.ust, yer.ad, izin);
  if (!t) return std::unexpected(hata(yol, t.error()));
  return YazmaDosyasi(*t, std::string(yol));
}

namespace {

temel::Durum adlandir(Tutamak kok, std::string_view eski, std::string_view yeni, bool degistir) {
  // Both paths are checked before either is looked up.
  TEMEL_ATA(std::vector<std::string> eskiParcalar, parcala("rename", eski));
  TEMEL_ATA(std::vector<std::string> yeniParcalar, parcala("rename", yeni));
  TEMEL_ATA(Yer kaynak, yerBul(kok, "rename", eski, std::move(eskiParcalar)));
  TEMEL_ATA(Yer hedef, yerBul(kok, "rename", yeni, std::move(yeniParcalar)));
  if (auto s = platform::yenidenAdlandir(kaynak.ust, kaynak.ad, hedef.ust, hedef.ad, degistir); !s)
    // What is missing is the entry being renamed; anything else is told of the new name.
    return std::unexpected(hata(s.error().Tur == &Yok ? eski : yeni, s.error()));
  return {};
}

}  // namespace

temel::Durum Kok::YenidenAdlandir(std::string_view eski, std::string_view yeni) const {
  return adlandir(tutamak_, eski, yeni, true);
}

temel::Durum Kok::Adlandir(std::string_view eski, std::string_view yeni) const {
  return adlandir(tutamak_, eski, yeni, false);
}

temel::Durum Kok::Sil(std::string_view yol) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "remove", yol));
  if (auto s = platform::dosyaSil(yer.ust, yer.ad); !s)
    return std::unexpected(hata(yol, s.error()));
  return {};
}

namespace {

// Empties the open folder: each folder in it emptied through its own handle and then
// removed, every other entry (a link included) removed itself.
platform::Sonuc<void> bosalt(Tutamak klasor) {
  std::vector<Girdi> girdiler;
  if (auto s = platform::listele(klasor, girdiler); !s) return s;
  for (const Girdi& g : girdiler) {
    if (g.Tur != Tur::Klasor) {
      if (auto s = platform::dosyaSil(klasor, g.Ad); !s) return s;
      continue;
    }
    // Opened without following a link, so a folder swapped for one since the listing
    // fails here instead of leading outside.
    auto t = platform::altKlasorAc(klasor, g.Ad);
    if (!t) return std::unexpected(t.error());
    const Gecici alt(*t);
    if (auto s = bosalt(alt.tutamak()); !s) return s;
    if (auto s = platform::klasorSil(klasor, g.Ad); !s) return s;
  }
  return {};
}

}  // namespace

temel::Durum Kok::AgacSil(std::string_view yol) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "remove", yol));
  auto s = platform::dosyaSil(yer.ust, yer.ad);
  if (!s) {
    // Only a folder is refused by the plain removal: empty it, then remove it.
    auto t = platform::altKlasorAc(yer.ust, yer.ad);
    if (!t) return std::unexpected(hata(yol, s.error()));
    const Gecici klasor(*t);
    s = bosalt(klasor.tutamak());
    if (s) s = platform::klasorSil(yer.ust, yer.ad);
  }
  if (!s) return std::unexpected(hata(yol, s.error()));
  return {};
}

temel::Durum Kok::SilTutulmuyorsa(std::string_view yol) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "remove", yol));
  if (auto s = platform::tutulmuyorsaSil(yer.ust, yer.ad); !s)
    return std::unexpected(hata(yol, s.error()));
  return {};
}

temel::Durum Kok::KlasorunuEsitle(std::string_view yol) const {
  TEMEL_ATA(Yer yer, yerBul(tutamak_, "sync", yol));
  if (auto s = platform::esitle(yer.ust); !s) return std::unexpected(hata(yol, s.error()));
  return {};
}

Kismi<std::string> Kok::KorumaliOku(std::string_view yol, const sistem::Bilgi& onceki,
                                    std::size_t sinir) const {
  Kismi<std::string> k;
  auto yer = yerBul(tutamak_, "read", yol);
  if (!yer) return basarisiz(std::move(k), std::move(yer).error());
  auto t = platform::okumayaAc(yer->ust, yer->ad);
  if (!t) return basarisiz(std::move(k), hata(yol, t.error()));
  const Gecici dosya(*t);
  auto simdiki = platform::tutamakBilgisi(dosya.tutamak());
  if (!simdiki) return basarisiz(std::move(k), hata(yol, simdiki.error()));
  if (simdiki->Kimlik != onceki.Kimlik)
    return basarisiz(std::move(k), ArizaHatasi({&Degisti}, yol));

  if (auto s = sinirliOku(dosya.tutamak(), yol, sinir, simdiki->Boyut, k.Deger); !s)
    return basarisiz(std::move(k), std::move(s).error());
  return k;
}

}  // namespace sistem
