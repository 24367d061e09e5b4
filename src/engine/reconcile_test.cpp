/*
 * Runs small hand-built books through the whole engine with ranOK and checks the discrepancy list,
 * entry for entry and in order. Each case pairs a book built from row and at with the exact
 * Discrepancy vector wanted, and runCases reports a failure by the case's name. The tables cover
 * shortfalls, time gaps, rivals, late splits, duplicates and refunds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_test.h"

// Every row left unmatched is explained, through the whole run.
namespace engine {
namespace {

using namespace classification::entries;
using namespace matching::testrows;
using classification::Discrepancy;
using domain::Bank;
using domain::Credit;
using domain::Debit;
using domain::Psp;
namespace c = classification;

// A named book and the discrepancies the run must produce for it, compared as one whole vector.
struct UnmatchedCase {
  std::string name;
  std::vector<domain::Transaction> book;
  std::vector<Discrepancy> want;
};

// Vector equality means an extra, missing or reordered entry fails the case; SCOPED_TRACE lasts
// for one iteration and tags any failure with that case's name.
void runCases(const std::vector<UnmatchedCase>& cases) {
  for (const UnmatchedCase& uc : cases) {
    SCOPED_TRACE(uc.name);
    EXPECT_EQ(ranOK(uc.book).Discrepancies, uc.want);
  }
}

// 100000 expected against 90000 received puts the 10000 gap on row 1 as Commission with 0 on the
// bank row, while a 1000 gap falls below the band and is Partial; receiving 110000, or a debit in
// place of the credit, gives no shortfall at all.
TEST(Unmatched, ShortPayments) {
  runCases({
      {"shortfall within the commission band",
       {row(1, Psp, "R", 100000, at(0)), row(2, Bank, "R", 90000, at(1))},
       {onRow(1, c::Commission, 10000), onRow(2, c::Commission, 0)}},
      {"shortfall below the band",
       {row(1, Psp, "R", 100000, at(0)), row(2, Bank, "R", 99000, at(1))},
       {onRow(1, c::Partial, 1000), onRow(2, c::Partial, 0)}},
      {"more arrived than expected",
       {row(1, Psp, "R", 100000, at(0)), row(2, Bank, "R", 110000, at(1))},
       {onRow(1, c::Unknown, 100000), onRow(2, c::Unknown, 110000)}},
      {"a shortfall needs the same direction",
       {row(1, Psp, "R", 100000, at(0)), row(2, Bank, "R", 90000, at(1), Debit)},
       {onRow(1, c::Missing, 100000), onRow(2, c::Refund, -90000)}},
  });
}

// Five days apart the rows pair only as Timing, each naming the other; at 31 days, or with the
// bank row earlier, they do not pair, yet a shared reference pairs them at 40 days in either
// order. A third expected row at day 25 makes rows 1 and 2 Ambiguous and is itself Missing.
TEST(Unmatched, LatePairs) {
  runCases({
      {"one partner beyond the match window",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(5))},
       {timingWith(1, 2), timingWith(2, 1)}},
      {"beyond the horizon",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(31))},
       {onRow(1, c::Missing, 1000), onRow(2, c::Unknown, 1000)}},
      {"the bank row too early",
       {row(1, Psp, "", 1000, at(5)), row(2, Bank, "", 1000, at(0))},
       {onRow(1, c::Missing, 1000), onRow(2, c::Unknown, 1000)}},
      {"agreeing references at any distance and in any order",
       {row(1, Psp, "R", 1000, at(40)), row(2, Bank, "R", 1000, at(0))},
       {timingWith(1, 2), timingWith(2, 1)}},
      {"a rival at the horizon, however early, blocks the pair",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(5)), row(3, Psp, "", 1000, at(25))},
       {onRow(1, c::Ambiguous, 1000), onRow(3, c::Missing, 1000), onRow(2, c::Ambiguous, 1000)}},
      {"an expected debit pairs; its bank debit is a refund",
       {row(1, Psp, "R", 5000, at(0), Debit), row(2, Bank, "R", 5000, at(5), Debit)},
       {timingWith(1, 2), onRow(2, c::Refund, -5000)}},
      {"an expected debit pairs; a bank debit without reference is unknown",
       {row(1, Psp, "", 5000, at(0), Debit), row(2, Bank, "", 5000, at(5), Debit)},
       {timingWith(1, 2), onRow(2, c::Unknown, 5000)}},
  });
}

// The bank rows at days 5 and 6 both fit row 1, so none is chosen and all three are Ambiguous;
// Candidates still lists each row, with an empty vector.
TEST(Unmatched, TwoLatePartnersMakeAllThreeAmbiguous) {
  const std::vector<domain::Transaction> book = {
      row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(5)), row(3, Bank, "", 1000, at(6))};
  const Result got = ranOK(book);
  EXPECT_EQ(got.Discrepancies,
            (std::vector<Discrepancy>{onRow(1, c::Ambiguous, 1000), onRow(2, c::Ambiguous, 1000),
                                      onRow(3, c::Ambiguous, 1000)}));
  EXPECT_EQ(got.Candidates, (CandidateMap{{1, {}}, {2, {}}, {3, {}}}));
}

// With row 3 at day 4 the 60000 + 40000 split falls outside the split window, so every row is
// Timing with 0. A third bank row equal to an exact pair is a Duplicate, but two identical
// unreferenced rows stay Unknown. Without a shared reference, 990 against 1000 is not a partial
// payment.
TEST(Unmatched, LateSplitDuplicatesRefundsAndMissingRows) {
  runCases({
      {"a split with one transfer beyond the split window",
       {row(1, Psp, "R", 100000, at(0)), row(2, Bank, "R", 60000, at(1)),
        row(3, Bank, "R", 40000, at(4))},
       {onRow(1, c::Timing, 0), onRow(2, c::Timing, 0), onRow(3, c::Timing, 0)}},
      {"a repeated bank row after an exact match",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1000, at(1)),
        row(3, Bank, "R", 1000, at(2))},
       {onRow(3, c::Duplicate, 1000)}},
      {"identical rows without a reference",
       {row(1, Bank, "", 500, at(0)), row(2, Bank, "", 500, at(0))},
       {onRow(1, c::Unknown, 500), onRow(2, c::Unknown, 500)}},
      {"a debit sharing its reference pays money back",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1000, at(1)),
        row(3, Bank, "R", 1000, at(10), Debit), row(4, Bank, "Q", 300, at(0), Debit)},
       {onRow(4, c::Unknown, 300), onRow(3, c::Refund, -1000)}},
      {"an expected row with nothing that could be its money",
       {row(1, Psp, "R", 1000, at(0), Credit), row(2, Bank, "", 990, at(1))},
       {onRow(1, c::Missing, 1000), onRow(2, c::Unknown, 990)}},
  });
}

}  // namespace
}  // namespace engine
