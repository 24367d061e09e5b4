#include "matching/days.h"

#include <cmath>
#include <cstdlib>

#include "matching/stages_ic.h"

namespace matching {

std::int64_t dayOffset(const temel::Zaman& from, const temel::Zaman& to) {
  // Days are defined through hours as a double. Instants centuries apart round
  // differently than an integer division would, and every window test must agree with
  // this one definition.
  constexpr std::int64_t kHour = 3'600'000'000'000;
  const std::int64_t ns = to.Fark(from).count();
  const double hours = static_cast<double>(ns / kHour) +
                       static_cast<double>(ns % kHour) / static_cast<double>(kHour);
  return static_cast<std::int64_t>(std::trunc(hours / 24));
}

std::int64_t DayDiff(const temel::Zaman& a, const temel::Zaman& b) {
  return std::abs(dayOffset(b, a));
}

}  // namespace matching
