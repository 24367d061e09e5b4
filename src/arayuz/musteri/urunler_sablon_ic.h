#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arayuz/musteri/urunler_ic.h"
#include "arayuz/ortak/sablon_ic.h"

// The product profit page of a report.
namespace arayuz::sablon {

struct UrunlerVerisi {
  bool Ornek = false;
  std::string Id;
  std::vector<urunSatiri> Satirlar;
  std::int64_t UrunSayisi = 0;
  std::int64_t MaliyetsizUrun = 0;
  std::string Musteri;
  std::string Ay;      // the month's name
  std::string Klasor;  // empty for a report of uploaded files
  urunSatiri Toplam;
  std::optional<urunSatiri> Baglanmayan;  // only when some row has no barcode
  // Customer-level rows: debit minus credit as plain money text, and the row count.
  std::string Reklam, Vergi, Odeme;
  std::int64_t ReklamAdet = 0, VergiAdet = 0, OdemeAdet = 0;
  saglamaKarsilastirmasi Saglama;
};

void urunler(HtmlYazici& w, const Cerceve& c, const UrunlerVerisi& v);
// One product's table row and its folded statement rows.
void urunSatiriBlogu(HtmlYazici& w, const urunSatiri& s);

}  // namespace arayuz::sablon
