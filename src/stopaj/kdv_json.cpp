/*
 * Turns VAT rates into the JSON object of the settings file and back. Writing adds "urun" only for
 * a non-empty map and sorts its keys; reading requires an object and integer rates.
 */
#include <nlohmann/json.hpp>

#include "stopaj/kdv.h"

namespace stopaj {

nlohmann::ordered_json KDVJsonu(const KDVOranlari& oranlar) {
  nlohmann::ordered_json j;
  j["tek"] = oranlar.Tek;
  j["tekVar"] = oranlar.TekVar;
  if (!oranlar.Urun.empty()) {
    nlohmann::ordered_json urun = nlohmann::ordered_json::object();
    for (const auto& [barkod, oran] : oranlar.Urun) urun[barkod] = oran;
    temel::AnahtarSirala(urun);
    j["urun"] = std::move(urun);
  }
  return j;
}

temel::HataVeya<KDVOranlari> KDVJsonOku(const temel::JsonDeger& deger) {
  TEMEL_ATA(const temel::JsonNesne nesne, deger.Nesne());
  KDVOranlari oranlar;
  TEMEL_ATA(oranlar.Tek, nesne.Tamsayi("tek"));
  TEMEL_ATA(oranlar.TekVar, nesne.Mantik("tekVar"));
  // An absent "urun" reads as no product rates.
  TEMEL_ATA(const temel::JsonNesne urun, nesne.Nesne("urun"));
  for (const temel::JsonNesne::Uye& u : urun.Uyeler()) {
    TEMEL_ATA(const std::int64_t oran, u.deger.Tamsayi());
    oranlar.Urun.insert_or_assign(std::string(u.ad), oran);
  }
  return oranlar;
}

}  // namespace stopaj
