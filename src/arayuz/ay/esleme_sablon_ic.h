#pragma once

#include <string>
#include <vector>

#include "arayuz/ay/esleme_ic.h"
#include "arayuz/ortak/sablon_ic.h"

namespace arayuz::sablon {

// The keys of the column page besides the frame's.
struct EslemeVerisi {
  std::vector<dosyaGorunum> Dosyalar;
  std::string Hata;
  std::string Tani;
  bool Ornek = false;
  std::string Oturum;  // the mapping state's id
  std::string PazaryeriTaraf;
  std::string OdemeTaraf;
  std::string Taraflar;  // the bank words
  std::string Klasor;
  std::string Musteri;
  std::string Ay;
  bool ProfilKaydet = false;
  int ProfilUygulanan = 0;
  std::vector<std::string> ProfilNotlari;
};

// The column page: one card per file with its columns, sheet, side and formats, and the
// form that starts the run.
void esleme(HtmlYazici& w, const Cerceve& c, const EslemeVerisi& v);

}  // namespace arayuz::sablon
