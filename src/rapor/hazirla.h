#pragma once

#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "rapor/model.h"
#include "temel/hata.h"
#include "temel/zaman.h"

namespace rapor {

// The report of a completed conversion result: its rows are matched by the engine and
// every match and open item is explained. dosyalar are the run's file names, zaman the
// moment of the run. Too many rows to compare and an engine failure are errors; sums
// that leave 64 bits only set Tasma.
temel::HataVeya<Rapor> Hazirla(donustur::Sonuc sonuc, std::vector<std::string> dosyalar,
                               const temel::Zaman& zaman);

}  // namespace rapor
