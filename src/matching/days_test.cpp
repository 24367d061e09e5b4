/*
 * Checks DayDiff and the signed dayOffset beneath it: truncation toward zero, symmetry, zone
 * independence, the double-based rounding far apart and the bound at extreme spans.
 */
#include "matching/days.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "matching/stages_ic.h"

namespace matching {
namespace {

using temel::Zaman;

Zaman utc(int year, int month, int day, int hour, int minute, int nanosecond = 0) {
  return Zaman::Tarih(year, month, day, hour, minute, 0, nanosecond, temel::UTC);
}

TEST(DayDiff, WholeDaysTruncatedInEitherDirectionWithTheOffsetSigned) {
  struct Case {
    const char* name;
    Zaman a, b;
    std::int64_t want;
  };
  const Zaman start = utc(2026, 10, 1, 0, 0);
  const Case cases[] = {
      {"same instant", start, start, 0},
      {"23h59m", utc(2026, 10, 1, 23, 59), start, 0},
      {"a nanosecond short of a day",
       Zaman::Tarih(2026, 10, 1, 23, 59, 59, 999'999'999, temel::UTC), start, 0},
      {"47h59m", utc(2026, 10, 2, 23, 59), start, 1},
      {"48h", utc(2026, 10, 3, 0, 0), start, 2},
      {"3 days 23 hours", utc(2026, 10, 4, 23, 0), start, 3},
      {"same instant in two zones", Zaman::Tarih(2026, 10, 1, 10, 0, 0, 0, temel::TRT),
       utc(2026, 10, 1, 7, 0), 0},
      {"across a month end", utc(2026, 11, 2, 0, 0), utc(2026, 10, 30, 0, 0), 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayDiff(c.a, c.b), c.want) << c.name;
    EXPECT_EQ(DayDiff(c.b, c.a), c.want) << c.name << ", reversed";
    // dayOffset(from, to) is to minus from; every case puts a at or after b, so this is positive
    // and negates when swapped.
    EXPECT_EQ(dayOffset(c.b, c.a), c.want) << c.name << ", offset";
    EXPECT_EQ(dayOffset(c.a, c.b), -c.want) << c.name << ", offset back";
  }
}

TEST(DayDiff, CountsThroughHoursAsADouble) {
  // One nanosecond short of 100076 days is 100076 days once the hours are a double,
  // where an integer division would say 100075.
  EXPECT_EQ(DayDiff(utc(2300, 1, 1, 0, 0), utc(2026, 1, 1, 0, 0, 1)), 100076);
}

// 106751 days is about 292 years; both orders hit the same bound, so a span too large is capped,
// not wrapped.
TEST(DayDiff, SaturatesAtAbout292Years) {
  const Zaman first = utc(1, 1, 1, 0, 0);
  const Zaman last = utc(9999, 12, 31, 23, 59);
  EXPECT_EQ(DayDiff(last, first), 106751);
  EXPECT_EQ(DayDiff(first, last), 106751);
}

}  // namespace
}  // namespace matching
