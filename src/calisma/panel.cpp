/*
 * Writes one named file into the customer's panel folder and returns its full path in the system's
 * form. Both names are checked first, and the customer folder must already exist as a real folder
 * (a link counts as missing). If a step fails, the error is returned and nothing more is written.
 */
#include <string>

#include "calisma/girdi.h"
#include "calisma/klasor.h"
#include "paket/paket.h"
#include "temel/bicim.h"

namespace calisma {

temel::HataVeya<std::string> Klasor::PanelYaz(std::string_view musteri, std::string_view ad,
                                              std::string_view veri) const {
  TEMEL_DENE(musteriAdiDenetle(musteri));
  TEMEL_DENE(paket::AdGecerli(ad));
  const std::string musteriYolu = temel::Bicimle("%s/%s", kMusteriler, musteri);
  if (auto b = kok_.Bilgi(musteriYolu); !b || b->Tur != sistem::Tur::Klasor)
    return std::unexpected(temel::Hataf("%s adlı müşteri klasörü yok", musteri));
  TEMEL_ATA(const Klasor panel, altKlasor(temel::Bicimle("%s/%s", musteriYolu, kPanelKlasoru),
                                          temel::Bicimle("%s/%s", musteri, kPanelKlasoru)));
  TEMEL_DENE(panel.yaz(ad, veri));
  std::string yol = Yol;
  for (const std::string_view oge : {kMusteriler, musteri, kPanelKlasoru, ad})
    yol = sistem::YolBirlestir(yol, oge);
  return yol;
}

}  // namespace calisma
