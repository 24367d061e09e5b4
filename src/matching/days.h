#pragma once

#include <cstdint>

#include "temel/zaman.h"

namespace matching {

// Whole days between two instants, truncated toward zero, never negative: 47 hours
// are 1 day and 48 hours are 2, in either direction.
std::int64_t dayDiff(const temel::Zaman& a, const temel::Zaman& b);

// Whole days from `from` to `to`, truncated toward zero, negative when `to` is the
// earlier: the same count as dayDiff with its sign kept.
std::int64_t dayOffset(const temel::Zaman& from, const temel::Zaman& to);

}  // namespace matching
