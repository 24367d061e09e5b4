#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "temel/zaman.h"

namespace matching {

// What `near` reads around one instant: the start of the run worked out once, since a
// row asks for its neighbours in several lists.
struct nearRange {
  nearRange(const temel::Zaman& at, std::int64_t days);

  temel::Zaman at;
  temel::Zaman from;   // days + 1 whole days before `at`
  std::int64_t reach;  // days + 1
};

// The positions whose times may lie within the range's days of its instant: the
// contiguous run that starts at the first time not earlier than `from` and goes on while
// a time is at most days + 1 days away. times[p] is the time of position p, and the
// positions must be in time order. The extra day keeps every row that the callers' own
// exact day test could accept.
std::span<const std::size_t> near(std::span<const temel::Zaman> times,
                                  std::span<const std::size_t> positions, const nearRange& range);

}  // namespace matching
