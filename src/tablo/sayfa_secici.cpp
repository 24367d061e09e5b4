/*
 * Picks one sheet of a workbook as its sheets are offered in order. If a sheet name was requested,
 * it takes the sheet with exactly that name; otherwise it takes a sheet with more non-blank rows
 * than the one held so far. ekle is called once per sheet, keeping the chosen sheet's grid and
 * noting each sheet where tabloVar finds a table. bitir is called last, on an rvalue, and turns
 * that state into the result or an error.
 */
#include <algorithm>

#include "tablo/sayfa_secici_ic.h"
#include "temel/bicim.h"

namespace tablo {

void sayfaSecici::ekle(std::string ad, sayfaIzgarasi izgarasi) {
  const auto dolu = static_cast<std::int64_t>(std::ranges::count_if(
      izgarasi.satirlar, [](const izgaraSatiri& s) { return doluSay(s) > 0; }));
  if (tabloVar(izgarasi.satirlar, izgarasi.kaynak)) tabloSayfalari_.push_back(ad);

  // The strict greater-than keeps the earliest of equally full sheets, while a repeated requested
  // name makes the later sheet win.
  const bool sec = istenen_.empty() ? dolu > seciliDolu_ : ad == istenen_;
  if (!sec) return;
  secildi_ = true;
  seciliDolu_ = dolu;
  secilen_.satirlar = std::move(izgarasi.satirlar);
  secilen_.kaynak = std::move(izgarasi.kaynak);
  secilen_.sayfa = std::move(ad);
}

temel::HataVeya<kitapSonucu> sayfaSecici::bitir(bool tarih1904, std::string_view yokMesaji) && {
  if (!secildi_) {
    if (istenen_.empty()) return std::unexpected(temel::Hata(std::string(yokMesaji)));
    std::string liste;
    for (const std::string& ad : tabloSayfalari_) {
      if (!liste.empty()) liste += ", ";
      liste += ad;
    }
    return std::unexpected(
        temel::Hataf("dosyada %q sayfası yok (tablo olan sayfalar: %s)", istenen_, liste));
  }
  secilen_.tarih1904 = tarih1904;
  for (std::string& ad : tabloSayfalari_)
    if (ad != secilen_.sayfa) secilen_.digerSayfalar.push_back(std::move(ad));
  return std::move(secilen_);
}

}  // namespace tablo
