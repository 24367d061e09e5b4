/*
 * Checks the window lookup of near against rows placed by hand, and checks that DayDiff of two
 * moments agrees with DayDiff of the Zaman values they were taken from, in both orders and for
 * spans up to the 64-bit limits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "matching/days.h"
#include "matching/near_ic.h"
#include "matching/rows_test.h"

namespace matching {
namespace {

using namespace testrows;

TEST(Near, KeepsTheRunWithinOneDayMoreThanAsked) {
  const std::vector<domain::Transaction> rows = {
      row(1, domain::Bank, "", 1, at(1, 23, 59)), row(2, domain::Bank, "", 1, at(2)),
      row(3, domain::Bank, "", 1, at(5)),         row(4, domain::Bank, "", 1, at(8, 23, 59)),
      row(5, domain::Bank, "", 1, at(9)),         row(6, domain::Bank, "", 1, at(20)),
  };
  // Times are kept by position in rows, since near reads times[p] for each listed position p.
  std::vector<moment> times;
  for (const domain::Transaction& t : rows) times.emplace_back(t.OccurredAt);
  struct Case {
    const char* name;
    std::vector<std::size_t> positions;
    std::int64_t days;
    std::vector<std::size_t> want;
  };
  // With days 2 the reach is 3 and `from` lies three days before at(5): row 0, at day 1 23:59,
  // falls before it, day 8 23:59 is three whole days away and stays, and day 9 is four away and
  // ends the run, giving {1, 2, 3}. Days 3 moves `from` back a day and lets day 1 23:59 and day 9
  // in.
  const Case cases[] = {
      {"every row", {0, 1, 2, 3, 4, 5}, 2, {1, 2, 3}},
      {"only the listed positions", {0, 2, 4, 5}, 2, {2}},
      {"a wider reach", {0, 1, 2, 3, 4, 5}, 3, {0, 1, 2, 3, 4}},
      {"none listed", {}, 2, {}},
      {"all too early", {0}, 2, {}},
      {"all too late", {4, 5}, 2, {}},
  };
  for (const Case& c : cases) {
    const auto got = near(times, c.positions, nearRange(moment(at(5)), c.days));
    EXPECT_EQ(std::vector<std::size_t>(got.begin(), got.end()), c.want) << c.name;
  }
}

TEST(Near, CountsDaysOfMomentsAsOfTheInstants) {
  using temel::Zaman;
  const Zaman base = Zaman::Tarih(2026, 10, 5, 12, 0, 0, 0, temel::UTC);
  const auto plus = [&](std::int64_t seconds, std::int64_t nanos = 0) {
    return base.Ekle(std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanos));
  };
  constexpr std::int64_t kDay = 86'400;
  struct Case {
    const char* name;
    Zaman a, b;
  };
  // The zone case must count days as of the instant alone, since a moment drops the zone; the
  // centuries case overflows 64-bit nanoseconds, so both sides must hold it at the limit; the last
  // is −(2^63−1) nanoseconds, still representable.
  const Case cases[] = {
      {"same instant", base, base},
      {"a nanosecond short of a day", plus(kDay, -1), base},
      {"exactly two days", plus(2 * kDay), base},
      {"a nanosecond short of three days, earlier", plus(-3 * kDay, 1), base},
      {"another zone", Zaman::Tarih(2026, 10, 6, 14, 59, 59, 999'999'999, temel::TRT), base},
      {"centuries apart", Zaman::Tarih(1, 1, 1, 0, 0, 0, 0, temel::UTC),
       Zaman::Tarih(9999, 12, 31, 23, 59, 59, 999'999'999, temel::UTC)},
      {"just within the nanosecond count", plus(-9'223'372'036, -854'775'807), base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both orders are checked because the exact difference is taken before its absolute value.
    EXPECT_EQ(DayDiff(moment(c.a), moment(c.b)), DayDiff(c.a, c.b));
    EXPECT_EQ(DayDiff(moment(c.b), moment(c.a)), DayDiff(c.b, c.a));
    // A moment orders by seconds, then nanoseconds, and must agree with the instants' order.
    EXPECT_EQ(moment(c.a) < moment(c.b), c.a < c.b);
  }
}

}  // namespace
}  // namespace matching
