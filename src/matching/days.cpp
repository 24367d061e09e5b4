#include "matching/days.h"

#include <cmath>

namespace matching {

std::int64_t dayDiff(const temel::Zaman& a, const temel::Zaman& b) {
  // Days are defined through hours as a double. Instants centuries apart round
  // differently than an integer division would, and every window test must agree with
  // this one definition.
  constexpr std::int64_t kHour = 3'600'000'000'000;
  const std::int64_t ns = a.Fark(b).count();
  const double hours = static_cast<double>(ns / kHour) +
                       static_cast<double>(ns % kHour) / static_cast<double>(kHour);
  return static_cast<std::int64_t>(std::fabs(std::trunc(hours / 24)));
}

}  // namespace matching
