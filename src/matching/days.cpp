#include "matching/days.h"

#include <cmath>
#include <cstdlib>

#include "matching/stages_ic.h"

namespace matching {

std::int64_t wholeDays(temel::Sure apart) {
  // Days are defined through hours as a double. Instants centuries apart round
  // differently than an integer division would, and every window test must agree with
  // this one definition.
  return static_cast<std::int64_t>(std::trunc(temel::SaatCinsinden(apart) / 24));
}

std::int64_t dayOffset(const temel::Zaman& from, const temel::Zaman& to) {
  return wholeDays(to.Fark(from));
}

std::int64_t DayDiff(const temel::Zaman& a, const temel::Zaman& b) {
  return std::abs(dayOffset(b, a));
}

}  // namespace matching
