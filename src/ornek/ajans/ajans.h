#pragma once

#include <string>

#include "temel/hata.h"

// The sample agency: a complete working folder of made-up customers, written the same
// way every time, for trying the program without real data.
namespace ornek::ajans {

// Writes the sample agency into the folder, which must be missing or empty: five
// customers with two months each and their settings, a candidate with three months, the
// agency's logo and brand file. The first failure ends it; what was written stays.
temel::Durum Kur(const std::string& klasor);

// The agency's logo as PNG: a compass of 240 × 240 pixels.
std::string Logo();

}  // namespace ornek::ajans
