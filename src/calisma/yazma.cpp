#include <algorithm>
#include <string>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/klasor.h"
#include "calisma/yazma_ic.h"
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

void adim(YazmaAdimi a, const std::string& gecici) {
  if (yazmaAdimi != nullptr) yazmaAdimi(a, gecici);
}

}  // namespace

std::string_view sonParca(std::string_view yol) {
  const std::size_t bolu = yol.rfind('/');
  return bolu == std::string_view::npos ? yol : yol.substr(bolu + 1);
}

// Every write has a temporary file of its own, held until it is named, so writers in
// several processes never touch each other's. Temporary files of killed writers are
// removed by the next write in their folder, unless a live writer still holds them.
temel::HataVeya<Taslak> Taslak::Yaz(const sistem::Kok& kok, std::string_view yol,
                                    std::string_view baytlar, unsigned izin) {
  const std::string_view ad = sonParca(yol);
  const std::string_view klasor = yol.substr(0, yol.size() - std::min(yol.size(), ad.size() + 1));
  if (!klasor.empty()) {
    // A folder removed meanwhile is told as missing, not as something else.
    TEMEL_ATA(const sistem::Bilgi ust, kok.Bilgi(klasor));
    if (ust.Tur != sistem::Tur::Klasor)
      return std::unexpected(temel::Hata("klasörü bir klasör değil ya da bir bağlantı (kısayol)"));
  }

  // A failed listing leaves the leftovers it did not show to a later write.
  for (const sistem::Girdi& g : dizin(kok, klasor).Deger) {
    if (geciciMi(g.Ad, ad)) {
      const std::string artik = klasordeki(klasor, g.Ad);
      if (auto sil = kok.SilTutulmuyorsa(artik);
          !sil && !sil.error().Mi(sistem::Yok) && !sil.error().Mi(sistem::Tutuluyor))
        // Named, as it is what the user has to remove by hand.
        return std::unexpected(temel::Hataf(
            "önceki bir yazımdan kalan %s kaldırılamadı; onu elle silin: %w", artik, sil.error()));
    } else if (geciciAdiMi(g.Ad) && g.Tur == sistem::Tur::Dosya) {
      // Another target's leftover is that target's write to report.
      (void)kok.SilTutulmuyorsa(klasordeki(klasor, g.Ad));
    }
  }

  std::string gecici;
  temel::HataVeya<sistem::YazmaDosyasi> dosya;
  for (int i = 0; i < kDeneme; ++i) {
    TEMEL_ATA(auto etiket, temel::RastgeleBaytlar(8));
    gecici = klasordeki(klasor, geciciAdi(ad, temel::Hex(etiket)));
    dosya = kok.TutarakOlustur(gecici, izin);
    if (dosya || !dosya.error().Mi(sistem::ZatenVar)) break;
  }
  // The user knows the file by the target's name alone, never by its draft's.
  if (!dosya) return std::unexpected(sistem::YolIcin(dosya.error(), ad));
  // From here on the draft removes its file on every way out, while still holding it,
  // so that no remover takes it away in between.
  Taslak taslak(kok, std::move(gecici), std::move(*dosya));
  adim(YazmaAdimi::Olusturuldu, taslak.gecici_);
  temel::Durum yazildi = taslak.dosya_.Yaz(baytlar);
  if (yazildi) adim(YazmaAdimi::Yazildi, taslak.gecici_);
  if (yazildi) yazildi = taslak.dosya_.Esitle();
  if (!yazildi) return std::unexpected(sistem::YolIcin(yazildi.error(), ad));
  adim(YazmaAdimi::Esitlendi, taslak.gecici_);
  return taslak;
}

Taslak::Taslak(Taslak&& o) noexcept
    : kok_(o.kok_),
      gecici_(std::move(o.gecici_)),
      dosya_(std::move(o.dosya_)),
      bitti_(std::exchange(o.bitti_, true)) {}

Taslak::~Taslak() {
  if (!bitti_) (void)kok_->Sil(gecici_);
}

temel::Durum Taslak::adlandi(std::string_view yol) {
  bitti_ = true;
  adim(YazmaAdimi::Adlandi, gecici_);
  // The bytes were flushed before the rename; the close only lets go of the hold, and a
  // failed flush of the folder only weakens the rename's crash safety.
  (void)dosya_.Kapat();
  (void)kok_->KlasorunuEsitle(yol);
  return {};
}

temel::Durum Taslak::Degistir(std::string_view yol) {
  if (auto s = kok_->YenidenAdlandir(gecici_, yol); !s)
    return std::unexpected(sistem::YolIcin(s.error(), sonParca(yol)));
  return adlandi(yol);
}

temel::Durum Taslak::YeniAd(std::string_view yol) {
  if (auto s = kok_->Adlandir(gecici_, yol); !s)
    return std::unexpected(sistem::YolIcin(s.error(), sonParca(yol)));
  return adlandi(yol);
}

// Writers in several processes install whole files in turn: the last rename wins.
temel::Durum GuvenliYaz(const sistem::Kok& kok, std::string_view yol, std::string_view baytlar,
                        unsigned izin) {
  temel::Durum sonuc;
  if (auto hedef = kok.Bilgi(yol); hedef && hedef->Tur != sistem::Tur::Dosya)
    sonuc = std::unexpected(
        temel::Hata("bu adda bir bağlantı (kısayol) ya da klasör var; onu kaldırın"));
  if (sonuc) {
    auto taslak = Taslak::Yaz(kok, yol, baytlar, izin);
    sonuc = taslak ? taslak->Degistir(yol) : std::unexpected(taslak.error());
  }
  if (!sonuc) return std::unexpected(temel::Hataf("%s yazılamadı: %w", yol, sonuc.error()));
  return {};
}

temel::Durum Klasor::yaz(std::string_view yol, std::string_view baytlar) const {
  return GuvenliYaz(kok_, yol, baytlar, kDosyaIzni);
}

}  // namespace calisma
