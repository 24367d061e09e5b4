#include <string>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/klasor.h"
#include "temel/bicim.h"
#include "temel/ozet.h"

namespace calisma {

namespace {

// A tag of 64 random bits makes a name that no other writer, in this process or
// another, picks: a name lost to a remover while it was being made is the only
// reason to take another.
constexpr int kDeneme = 8;

std::string klasordeki(std::string_view klasor, std::string_view ad) {
  if (klasor.empty()) return std::string(ad);
  return temel::Bicimle("%s/%s", klasor, ad);
}

}  // namespace

// Every write has a temporary file of its own, held until it is renamed over the
// target, so writers in several processes never touch each other's: the last rename
// wins and every rename installs a whole file. Temporary files of killed writers are
// removed by the next write in their folder, unless a live writer still holds them.
temel::Durum GuvenliYaz(const sistem::Kok& kok, std::string_view yol, std::string_view baytlar,
                        unsigned izin) {
  const std::size_t bolu = yol.rfind('/');
  const std::string_view klasor = bolu == std::string_view::npos ? "" : yol.substr(0, bolu);
  const std::string_view ad = bolu == std::string_view::npos ? yol : yol.substr(bolu + 1);
  if (!klasor.empty()) {
    auto ust = kok.Bilgi(klasor);
    if (!ust || ust->Tur != sistem::Tur::Klasor)
      return std::unexpected(temel::Hataf(
          "%s yazılamadı: klasörü bir klasör değil ya da bir bağlantı (kısayol)", yol));
  }
  if (auto hedef = kok.Bilgi(yol); hedef && hedef->Tur != sistem::Tur::Dosya)
    return std::unexpected(temel::Hataf(
        "%s yazılamadı: bu adda bir bağlantı (kısayol) ya da klasör var; onu kaldırın", yol));

  // A failed listing leaves the leftovers it did not show to a later write.
  for (const sistem::Girdi& g : dizin(kok, klasor).Deger) {
    if (geciciMi(g.Ad, ad)) {
      const std::string artik = klasordeki(klasor, g.Ad);
      if (auto sil = kok.SilTutulmuyorsa(artik);
          !sil && !sil.error().Mi(sistem::Yok) && !sil.error().Mi(sistem::Tutuluyor))
        return std::unexpected(
            temel::Hataf("%s yazılamadı: %s silinemedi: %w", yol, artik, sil.error()));
    } else if (geciciAdiMi(g.Ad) && g.Tur == sistem::Tur::Dosya) {
      // Another target's leftover is that target's write to report.
      (void)kok.SilTutulmuyorsa(klasordeki(klasor, g.Ad));
    }
  }

  std::string gecici;
  temel::HataVeya<sistem::YazmaDosyasi> dosya;
  for (int i = 0; i < kDeneme; ++i) {
    auto etiket = temel::RastgeleBaytlar(8);
    if (!etiket) return std::unexpected(temel::Hataf("%s yazılamadı: %w", yol, etiket.error()));
    gecici = klasordeki(klasor, geciciAdi(ad, temel::Hex(*etiket)));
    dosya = kok.TutarakOlustur(gecici, izin);
    if (dosya || !dosya.error().Mi(sistem::ZatenVar)) break;
  }
  if (!dosya) return std::unexpected(temel::Hataf("%s yazılamadı: %w", yol, dosya.error()));

  // The file is renamed while still held, and removed on failure while still held, so
  // that no remover takes it away in between.
  temel::Durum sonuc = dosya->Yaz(baytlar);
  if (sonuc) sonuc = dosya->Esitle();
  if (sonuc) sonuc = kok.YenidenAdlandir(gecici, yol);
  if (!sonuc) {
    (void)kok.Sil(gecici);
    return std::unexpected(temel::Hataf("%s yazılamadı: %w", yol, sonuc.error()));
  }
  // The bytes were flushed before the rename; the close only lets go of the hold, and a
  // failed flush of the folder only weakens the rename's crash safety.
  (void)dosya->Kapat();
  (void)kok.KlasorunuEsitle(yol);
  return {};
}

temel::Durum Klasor::yaz(std::string_view yol, std::string_view baytlar) const {
  return GuvenliYaz(kok_, yol, baytlar, kDosyaIzni);
}

}  // namespace calisma
