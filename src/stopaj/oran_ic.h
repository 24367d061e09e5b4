#pragma once

#include <span>

#include "stopaj/oran.h"
#include "temel/zaman.h"

namespace stopaj {

// The entry of the table in force on the date, as OranBul finds it, without copying it.
const Oran* oranAra(std::span<const Oran> oranlar, const temel::Zaman& tarih);

}  // namespace stopaj
