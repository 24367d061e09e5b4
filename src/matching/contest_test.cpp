/*
 * Checks that add records each pair under both rows with repeats, and caps each row's list on its
 * own.
 */
#include "matching/contest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "matching/stages_ic.h"

namespace matching {
namespace {

using Ids = std::vector<std::int64_t>;

TEST(Contest, RecordsBothWaysKeepingRepeats) {
  Contest contest;
  add(contest, 1, 2);
  add(contest, 1, 3);
  add(contest, 1, 2);
  EXPECT_EQ(contest.at(1), (Ids{2, 3, 2}));
  EXPECT_EQ(contest.at(2), (Ids{1, 1}));
  EXPECT_EQ(contest.at(3), (Ids{1}));
}

TEST(Contest, EachSideStopsAt64OnItsOwn) {
  Contest contest;
  Ids first64;
  for (std::int64_t id = 100; id < 164; ++id) {
    add(contest, 1, id);
    first64.push_back(id);
  }
  // Row 1 is full, so 999 is dropped there, while 999's list still takes 1 twice.
  add(contest, 1, 999);
  add(contest, 999, 1);
  EXPECT_EQ(contest.at(1), first64);
  EXPECT_EQ(contest.at(999), (Ids{1, 1}));
}

}  // namespace
}  // namespace matching
