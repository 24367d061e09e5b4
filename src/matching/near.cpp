#include <algorithm>
#include <chrono>

#include "matching/days.h"
#include "matching/near_ic.h"

namespace matching {

nearRange::nearRange(const temel::Zaman& when, std::int64_t days)
    : at(when), from(when.Ekle(-std::chrono::hours(24 * (days + 1)))), reach(days + 1) {}

std::span<const std::size_t> near(std::span<const temel::Zaman> times,
                                  std::span<const std::size_t> positions, const nearRange& range) {
  const auto first =
      std::ranges::partition_point(positions, [&](std::size_t p) { return times[p] < range.from; });
  // Every time from `from` up to `at` is within reach and past `at` the distance only
  // grows, so the end is found by bisection as well.
  const auto last = std::partition_point(first, positions.end(), [&](std::size_t p) {
    return DayDiff(times[p], range.at) <= range.reach;
  });
  return {first, last};
}

}  // namespace matching
