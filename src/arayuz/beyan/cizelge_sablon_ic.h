#pragma once

#include <string>

#include "arayuz/beyan/cizelge_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "temel/zaman.h"

namespace arayuz::sablon {

// The keys of the withholding schedule page besides the frame's.
struct CizelgeVerisi {
  cizelgeGorunum C;
  bool Ornek = false;
  std::string Id;
  temel::Zaman Zaman;  // the run's time
  std::string KDVMetni;
  std::string Hata;
  std::string AyarNotu;
};

// The schedule page; with the frame's Dosya set, without links and form.
void cizelge(HtmlYazici& w, const Cerceve& c, const CizelgeVerisi& v);

}  // namespace arayuz::sablon
