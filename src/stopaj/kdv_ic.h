#pragma once

#include <cstdint>
#include <string_view>

#include "temel/hata.h"

namespace stopaj {

// One rate text ("%20", "20%", "1,5") in hundredths of a percent, within 0..10000.
temel::HataVeya<std::int64_t> oranOku(std::string_view metin);

}  // namespace stopaj
