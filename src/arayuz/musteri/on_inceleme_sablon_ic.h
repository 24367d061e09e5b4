#pragma once

#include <string>

#include "arayuz/musteri/on_inceleme_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "calisma/calisma.h"
#include "rapor/rapor.h"

// The pre-review, a standalone A4 document about a candidate seller.
namespace arayuz::sablon {

struct OnIncelemeVerisi {
  onInceleme O;
  const rapor::Rapor* R = nullptr;  // the candidate run: its time and its product table
  calisma::Marka Marka;
  std::string Logo;  // the logo's data address, or empty
};

void onIncelemeSayfasi(HtmlYazici& w, const Cerceve& c, const OnIncelemeVerisi& v);

}  // namespace arayuz::sablon
