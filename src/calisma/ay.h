#pragma once

#include <string>
#include <vector>

#include "calisma/ozet.h"
#include "rapor/rapor.h"
#include "temel/hata.h"

// Running one month of a customer into its summary.
namespace calisma {

// The report of a folder month as a page shows it. The file entries carry what the run
// read of each file; they are there also when the run itself failed.
struct AyRaporuSonucu {
  rapor::Rapor Rapor;
  std::vector<OzetDosya> Dosyalar;
  temel::Durum Durum;
  std::string AyarIzi;  // the trail of the settings the run read
};

// A new summary holding the figures of the report.
Ozet RaporOzeti(const rapor::Rapor& rapor);

}  // namespace calisma
