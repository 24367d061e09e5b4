#pragma once

#include <cstdint>

#include "temel/zaman.h"

namespace matching {

// Whole days between two instants, truncated toward zero, never negative: 47 hours
// are 1 day and 48 hours are 2, in either direction.
std::int64_t DayDiff(const temel::Zaman& a, const temel::Zaman& b);

}  // namespace matching
