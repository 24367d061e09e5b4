#include <algorithm>
#include <cstdlib>
#include <limits>

#include "matching/near_ic.h"
#include "matching/stages_ic.h"
#include "temel/sayi.h"

namespace matching {

std::int64_t DayDiff(const moment& a, const moment& b) {
  // a − b as temel::Zaman::Fark gives it: exact, then held at the 64-bit limits.
  const temel::Int128 ns =
      (temel::Int128{a.seconds} - b.seconds) * 1'000'000'000 + (a.nanos - b.nanos);
  return std::abs(wholeDays(temel::Sure(temel::Doygun(ns))));
}

nearRange::nearRange(const moment& when, std::int64_t days) : at(when), reach(days + 1) {
  constexpr std::int64_t kDay = 86'400;
  from.seconds =
      temel::Cikar(when.seconds, kDay * reach).value_or(std::numeric_limits<std::int64_t>::min());
  from.nanos = when.nanos;
}

std::span<const std::size_t> near(std::span<const moment> times,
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
