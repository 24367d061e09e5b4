/*
 * Checks Classify directly on small books. It covers the order of commission and unsettled
 * entries, and how IDs from rival maps interact with late splits and duplicates.
 */
#include "classification/classify.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "classification/entries_test.h"
#include "matching/rows_test.h"

// Most rules are exercised through the run; these inputs come from stages that only
// callers with marketplace rows or rival maps reach.
namespace classification {
namespace {

using namespace entries;
using domain::Bank;
using domain::Psp;
using matching::Match;
using matching::testrows::at;
using matching::testrows::payoutRow;
using matching::testrows::row;

domain::Transaction payout(std::int64_t id, std::int64_t gross, std::int64_t commission) {
  return payoutRow(id, "", gross, commission, at(0));
}

std::vector<Discrepancy> classifyAll(const std::vector<domain::Transaction>& book,
                                     const std::vector<std::int64_t>& ambiguous) {
  // The pool excludes no ID, so every book row gets a decision.
  const matching::Pool pool = matching::NewPool(book, {}, domain::DefaultPolicy());
  return Classify({}, {}, ambiguous, pool);
}

TEST(Classify, GroupCommissionAndUnsettledPayoutsComeFirst) {
  const std::vector<domain::Transaction> book = {
      row(1, Psp, "", 600, at(0)),   row(2, Psp, "", 400, at(0)), payout(3, 1150, 150),
      row(4, Bank, "", 1000, at(1)), row(5, Psp, "", 500, at(0)), payout(6, 500, 0),
      payout(7, 2000, 300),          payout(8, 700, 70),          row(9, Bank, "", 630, at(1)),
  };
  const std::vector<Match> matches = {
      {.Kind = "payout", .ScoreBP = 10000, .TxIDs = {8, 9}},
      {.Kind = "group", .ScoreBP = 10000, .TxIDs = {1, 2, 3, 4}},
      {.Kind = "group", .ScoreBP = 10000, .TxIDs = {5, 6}},
  };
  const std::vector<std::int64_t> unsettled = {7, 99};
  matching::IDSet all;
  for (const domain::Transaction& t : book) all.insert(t.ID);
  // Every ID is passed as excluded, so the pool is empty and only commission and unsettled entries
  // come out.
  const matching::Pool empty = matching::NewPool(book, all, domain::DefaultPolicy());

  // Only match 1 yields commission, from row 3's 150. Match 0 is a payout match, and row 6 has
  // zero commission. Row 7 gives 2000 - 300 = 1700, and ID 99, absent from the book, gives 0.
  EXPECT_EQ(Classify(matches, unsettled, {}, empty),
            (std::vector<Discrepancy>{onMatch(1, Commission, 150), onRow(7, Unknown, 1700),
                                      onRow(99, Unknown, 0)}));
}

TEST(Classify, AmbiguousRowsYieldOnlyToLateSplitsAndDuplicates) {
  // Without the rival maps, rows 1 and 2 would be a late pair.
  EXPECT_EQ(classifyAll({row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(5))}, {2}),
            (std::vector<Discrepancy>{onRow(1, Ambiguous, 1000), onRow(2, Ambiguous, 1000)}));

  // A 1000 split into 600 and a late 400 is timing for all three rows even though every ID is
  // ambiguous.
  EXPECT_EQ(
      classifyAll({row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 600, at(0)),
                   row(3, Bank, "R", 400, at(5))},
                  {1, 2, 3}),
      (std::vector<Discrepancy>{onRow(1, Timing, 0), onRow(2, Timing, 0), onRow(3, Timing, 0)}));

  // Row 1 has no earlier twin, so the rival map makes it ambiguous, while row 2 repeats it and is
  // reported as a duplicate before the ambiguity check.
  EXPECT_EQ(classifyAll({row(1, Bank, "R", 700, at(0)), row(2, Bank, "R", 700, at(1))}, {1, 2}),
            (std::vector<Discrepancy>{onRow(1, Ambiguous, 700), onRow(2, Duplicate, 700)}));
}

}  // namespace
}  // namespace classification
