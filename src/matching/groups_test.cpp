#include "matching/groups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "matching/rows_test.h"

// A run refuses a book whose amounts add up past 64 bits before any stage runs, so
// only the stage itself can meet a payout whose search could overflow.
namespace matching {
namespace {

using namespace testrows;

TEST(MatchGroups, APayoutWhoseSumsPassSixtyFourBitsIsUnsettledWithoutASearch) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* name;
    std::int64_t large;
    std::vector<Match> matches;
    std::vector<std::int64_t> unsettled;
    std::vector<std::int64_t> expectedLeft;
    std::vector<std::int64_t> othersLeft;
    bool pairable;
  };
  // Gross 1000, candidates 400, 600 and `large`.
  const Case cases[] = {
      {"the sums reach the limit", kMax - 2000, {{"group", 10000, {1, 2, 9}}}, {}, {3}, {}, true},
      {"one kuruş past it", kMax - 1999, {}, {9}, {1, 2, 3}, {}, false},
  };
  for (const Case& c : cases) {
    const std::vector<domain::Transaction> book = {
        row(1, domain::Psp, "", 400, at(0)), row(2, domain::Psp, "", 600, at(0)),
        row(3, domain::Psp, "", c.large, at(0)), payoutRow(9, "", 1000, 0, at(1))};
    Pool pool = NewPool(book, {}, domain::DefaultPolicy());
    const GroupResult got = MatchGroups(pool);
    EXPECT_EQ(got.matches, c.matches) << c.name;
    EXPECT_EQ(got.unsettled, c.unsettled) << c.name;
    EXPECT_TRUE(got.contest.empty()) << c.name;
    EXPECT_EQ(ids(pool.expected), c.expectedLeft) << c.name;
    EXPECT_EQ(ids(pool.others), c.othersLeft) << c.name;
    EXPECT_EQ(pool.payouts()[0].pairable, c.pairable) << c.name;
  }
}

}  // namespace
}  // namespace matching
