#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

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
  std::vector<temel::Zaman> times;
  for (const domain::Transaction& t : rows) times.push_back(t.OccurredAt);
  struct Case {
    const char* name;
    std::vector<std::size_t> positions;
    std::int64_t days;
    std::vector<std::size_t> want;
  };
  const Case cases[] = {
      {"every row", {0, 1, 2, 3, 4, 5}, 2, {1, 2, 3}},
      {"only the listed positions", {0, 2, 4, 5}, 2, {2}},
      {"a wider reach", {0, 1, 2, 3, 4, 5}, 3, {0, 1, 2, 3, 4}},
      {"none listed", {}, 2, {}},
      {"all too early", {0}, 2, {}},
      {"all too late", {4, 5}, 2, {}},
  };
  for (const Case& c : cases) {
    const auto got = near(times, c.positions, nearRange(at(5), c.days));
    EXPECT_EQ(std::vector<std::size_t>(got.begin(), got.end()), c.want) << c.name;
  }
}

}  // namespace
}  // namespace matching
