#include <algorithm>
#include <mutex>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/guncel_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/sunucu.h"
#include "donustur/donustur.h"

namespace arayuz {

namespace {

// A sub page that follows the customer's current settings: its sub part and method, each
// compared exactly, and its handler.
struct ekRota {
  std::string_view alt;
  std::string_view yontem;
  void (Sunucu::*isle)(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
};

std::string ayarNotu(const temel::Hata& hata) {
  return "Müşterinin ayarları şimdi okunamadı (" + hata.Metin() +
         "); çalıştırma anındaki KDV oranları ve beyan rakamları kullanıldı.";
}

}  // namespace

bool Sunucu::ekSayfa(Yazici& w, const Istek& istek, std::string_view kalan) {
  static constexpr ekRota kRotalar[] = {
      {"stopaj-cizelgesi", "GET", &Sunucu::cizelgeSayfasi},
      {"stopaj-cizelgesi.csv", "GET", &Sunucu::cizelgeIndir},
      {"beyan", "GET", &Sunucu::beyanSayfasi},
      {"beyan", "POST", &Sunucu::beyanSayfasi},
      {"beyan.csv", "GET", &Sunucu::beyanIndir},
      {"beyan.csv", "POST", &Sunucu::beyanIndir},
      {"on-inceleme", "GET", &Sunucu::onIncelemeGoster},
      {"paket.zip", "GET", &Sunucu::paketIndir},
      {"paket.zip", "POST", &Sunucu::paketIndir},
  };
  const std::size_t bolu = kalan.find('/');
  const std::string_view id = kalan.substr(0, bolu);
  const std::string_view alt = bolu == std::string_view::npos ? "" : kalan.substr(bolu + 1);
  const ekRota* secilen = nullptr;
  for (const ekRota& r : kRotalar)
    if (r.alt == alt && r.yontem == istek.yontem) secilen = &r;
  if (secilen == nullptr) return false;

  const std::shared_ptr<const kayitliRapor> kayit = raporlar->Bul(id);
  if (!kayit) {
    raporYok(w);
    return true;
  }
  auto guncel = guncelRapor(kayit);
  if (!guncel) {
    // The page is still worth having: it stands on the settings the month was run with.
    guncel = guncelKayit{kayit, kayit->Rapor.KDV, kayit->Beyan, ayarNotu(guncel.error())};
  }
  (this->*secilen->isle)(w, istek, *guncel, id);
  return true;
}

temel::HataVeya<guncelKayit> Sunucu::guncelRapor(std::shared_ptr<const kayitliRapor> k) const {
  if (k->Klasor.empty() || k->Aday || k->Musteri.empty())
    return guncelKayit{k, k->Rapor.KDV, k->Beyan, {}};
  auto acik = klasorAcik(k->Klasor);
  if (!acik) return std::unexpected(acik.error());
  auto kdv = (*acik)->KDVOranlariOku(k->Musteri);
  if (!kdv) return std::unexpected(kdv.error());
  auto beyan = (*acik)->BeyanKaydiOku(k->Musteri);
  if (!beyan) return std::unexpected(beyan.error());
  return guncelKayit{std::move(k), std::move(*kdv), std::move(*beyan), {}};
}

stopaj::KDVOranlari tekOranla(stopaj::KDVOranlari kdv, const stopaj::KDVOranlari& yazilan) {
  if (yazilan.TekVar) {
    kdv.Tek = yazilan.Tek;
    kdv.TekVar = true;
  }
  return kdv;
}

std::pair<beyan::Kayit, std::string> kayitliKanalSuzgeci(std::span<const std::string> okunan,
                                                         beyan::Kayit kayit) {
  std::string adlar;
  for (const std::string& kanal : kayit.Tanim.Kanallar)
    if (std::ranges::find(okunan, kanal) == okunan.end())
      adlar += (adlar.empty() ? "" : " ve ") + donustur::TarafAdi(kanal);
  if (adlar.empty() || kayit.Rakamlar.empty()) return {std::move(kayit), {}};
  kayit.Rakamlar.clear();
  return {std::move(kayit),
          "Kayıtlı beyan rakamı " + adlar + " satışlarını da kapsıyor, bu ayın dosyalarında " +
              adlar +
              " yok. Rakam yalnız okunan kanalların matrahıyla karşılaştırılamayacağı için "
              "tabloya konmadı."};
}

}  // namespace arayuz
