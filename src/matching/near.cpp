#include <algorithm>
#include <chrono>

#include "matching/days.h"
#include "matching/near_ic.h"

namespace matching {

std::span<const std::size_t> near(std::span<const domain::Transaction* const> rows,
                                  std::span<const std::size_t> positions, const temel::Zaman& at,
                                  std::int64_t days) {
  const std::int64_t reach = days + 1;
  const temel::Zaman from = at.Ekle(-std::chrono::hours(24 * reach));
  const auto first = std::ranges::partition_point(
      positions, [&](std::size_t p) { return rows[p]->OccurredAt < from; });
  // Every row from `from` up to `at` is within reach and past `at` the distance only
  // grows, so the end is found by bisection as well.
  const auto last = std::partition_point(first, positions.end(), [&](std::size_t p) {
    return DayDiff(rows[p]->OccurredAt, at) <= reach;
  });
  return {first, last};
}

}  // namespace matching
