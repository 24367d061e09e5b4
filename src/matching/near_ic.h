#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>

#include "temel/zaman.h"

namespace matching {

// An instant as the window tests read it: the seconds and nanoseconds of a temel::Zaman
// without the zone it is shown in, less than half its size. A tolerant call keeps the
// time of every row of a book and reads them at random.
struct moment {
  moment() = default;
  explicit moment(const temel::Zaman& at) : seconds(at.UnixSaniye()), nanos(at.Nanosaniye()) {}

  std::int64_t seconds = 0;  // since 1970-01-01 00:00:00 UTC
  std::int32_t nanos = 0;

  friend auto operator<=>(const moment&, const moment&) = default;
};

// DayDiff of the two instants the moments hold.
std::int64_t DayDiff(const moment& a, const moment& b);

// What `near` reads around one instant: the start of the run worked out once, since a
// row asks for its neighbours in several lists.
struct nearRange {
  nearRange(const moment& at, std::int64_t days);

  moment at;
  moment from;         // days + 1 whole days before `at`
  std::int64_t reach;  // days + 1
};

// The positions whose times may lie within the range's days of its instant: the
// contiguous run that starts at the first time not earlier than `from` and goes on while
// a time is at most days + 1 days away. times[p] is the time of position p, and the
// positions must be in time order. The extra day keeps every row that the callers' own
// exact day test could accept.
std::span<const std::size_t> near(std::span<const moment> times,
                                  std::span<const std::size_t> positions, const nearRange& range);

}  // namespace matching
