#pragma once

#include "donustur/dosya.h"
#include "temel/zaman.h"

namespace donustur {

// The dates of the sale and return rows of one marketplace file.
struct SatisDonemi {
  temel::Zaman Ilk;  // zero when no row counted
  temel::Zaman Son;  // zero when no row counted
  bool Bulundu = false;
  friend bool operator==(const SatisDonemi&, const SatisDonemi&) = default;
};

// The sales period of a marketplace file: the rows whose date reads and whose type is a
// known sale or return type. Works on its own copy, so the caller's file keeps its
// guesses as they were; move the file in when it is no longer needed.
SatisDonemi SatisKapsami(Dosya dosya);

}  // namespace donustur
