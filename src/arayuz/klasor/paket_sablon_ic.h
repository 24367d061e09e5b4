#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "arayuz/klasor/paket_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "temel/zaman.h"

namespace arayuz::sablon {

// The keys of the package's explanation page besides the frame's.
struct AciklamaVerisi {
  temel::Zaman Zaman;
  std::vector<std::string> Dosyalar;  // the files the report read
  std::vector<paketDosyasi> Liste;
  bool KDVVerildi = false;
  std::int64_t Bilinmeyen = 0;  // statement rows of a type the type table lacks
  std::size_t Rakam = 0;        // declared figures
  bool OncekiYil = false;       // the invoice list has invoices of the previous year
  bool Kayitli = false;
  std::string Uyari;
};

// What the package is and the files beside it.
void aciklama(HtmlYazici& w, const Cerceve& c, const AciklamaVerisi& v);
// What the package leaves out.
void paketOlmayanlar(HtmlYazici& w);
// The result of writing the package into the month's folder.
void paketKlasore(HtmlYazici& w, const Cerceve& c, const paketKlasoreVerisi& v);

}  // namespace arayuz::sablon
