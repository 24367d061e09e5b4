/*
 * Supplies the settings that a report's extra pages use. guncelRapor decides whether a stored
 * report keeps the VAT rates and declaration record saved with it or reads the customer's current
 * ones from the working folder. tekOranla lays a single rate over a set of rates.
 * kayitliKanalSuzgeci withholds declaration figures that cover channels absent from the month's
 * files and explains why.
 */
#include <algorithm>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/guncel_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "donustur/donustur.h"

namespace arayuz {

// Uploads, candidates and reports without a customer keep what they stored; a folder month reads
// afresh, and any failed read becomes the error.
temel::HataVeya<guncelKayit> guncelRapor(std::shared_ptr<const kayitliRapor> k) {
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

// Only the single rate is taken over, and only when it was given; every other field of kdv stays.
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
  // Figures are cleared only when a channel is missing and figures exist; other parts of the
  // record, such as Mahsup, stay.
  if (adlar.empty() || kayit.Rakamlar.empty()) return {std::move(kayit), {}};
  kayit.Rakamlar.clear();
  return {std::move(kayit),
          "Kayıtlı beyan rakamı " + adlar + " satışlarını da kapsıyor, bu ayın dosyalarında " +
              adlar +
              " yok. Rakam yalnız okunan kanalların matrahıyla karşılaştırılamayacağı için "
              "tabloya konmadı."};
}

}  // namespace arayuz
