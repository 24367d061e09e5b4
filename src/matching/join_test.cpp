/*
 * Checks JoinPayouts against a table of match lists. A group absorbs its payout match wherever
 * that match stands in the list. A payout in no group, lists with no group, and an empty list all
 * come out unchanged.
 */
#include "matching/join.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "matching/rows_test.h"

namespace matching {
namespace {

// The score defaults to 10000; the wanted groups keep that score after folding in a payout match
// scored 9800.
Match made(const char* kind, std::vector<std::int64_t> ids, std::int64_t score = 10000) {
  return {.Kind = kind, .ScoreBP = score, .TxIDs = std::move(ids)};
}

TEST(JoinPayouts, FoldsEachGroupsPayoutMatchIntoTheGroup) {
  struct Case {
    const char* name;
    std::vector<Match> in;
    std::vector<Match> want;
  };
  const Case cases[] = {
      {"the group then names the bank row",
       {made("exact", {1, 2}), made("group", {11, 12, 20}), made("payout", {20, 30}, 9800)},
       {made("exact", {1, 2}), made("group", {11, 12, 20, 30})}},
      {"the payout match before its group",
       {made("payout", {20, 30}, 9800), made("group", {11, 20})},
       {made("group", {11, 20, 30})}},
      {"a payout in no group stays",
       {made("group", {11, 20}), made("payout", {21, 31}, 9700)},
       {made("group", {11, 20}), made("payout", {21, 31}, 9700)}},
      {"no group",
       {made("tolerant", {1, 2}, 9900), made("payout", {21, 31}, 9700), made("reversal", {3, 4})},
       {made("tolerant", {1, 2}, 9900), made("payout", {21, 31}, 9700), made("reversal", {3, 4})}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinPayouts(c.in), c.want) << c.name;
}

}  // namespace
}  // namespace matching
