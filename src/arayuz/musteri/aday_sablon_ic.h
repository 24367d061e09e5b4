#pragma once

#include <string>

#include "arayuz/ortak/sablon_ic.h"
#include "calisma/calisma.h"

// The candidates page.
namespace arayuz::sablon {

struct AdaylarVerisi {
  std::string Klasor;
  calisma::Tarama Tarama;  // the candidates in scan order, with the scan's notes
  std::string Hata;
};

void adaylar(HtmlYazici& w, const Cerceve& c, const AdaylarVerisi& v);

}  // namespace arayuz::sablon
