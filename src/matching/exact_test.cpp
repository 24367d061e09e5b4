/*
 * Table tests of MatchExact run through runStageCases: each case lists its rows, the exact matches
 * it wants, and the IDs left on the expected side and on the other side. Psp rows act as expected
 * rows, and Bank or Marketplace rows as the others they may pair with.
 */
#include "matching/exact.h"

#include <gtest/gtest.h>

#include "matching/rows_test.h"

namespace matching {
namespace {

using namespace testrows;
using domain::Bank;
using domain::Debit;
using domain::Marketplace;
using domain::Psp;

// With the window these cases use, three days either way pairs and four does not; 3 days 23 hours
// truncates to 3. Direction, counterparty, amount and a non-empty reference must all agree.
TEST(MatchExact, PairsSameKeyAndDirectionWithinTheWindow) {
  // A marketplace credit is skipped as a payout, while a marketplace debit pairs like any other
  // row.
  const StageCase cases[] = {
      {"three days later",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1000, at(3))},
       {exact(1, 2)},
       {},
       {}},
      {"four days later",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1000, at(4))},
       {},
       {1},
       {2}},
      {"3 days 23 hours later counts as 3 days",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1000, at(3, 23))},
       {exact(1, 2)},
       {},
       {}},
      {"three days earlier",
       {row(1, Psp, "R", 1000, at(3)), row(2, Bank, "R", 1000, at(0))},
       {exact(1, 2)},
       {},
       {}},
      {"other direction",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1000, at(0), Debit)},
       {},
       {1},
       {2}},
      {"debits pair with debits",
       {row(1, Psp, "R", 1000, at(0), Debit), row(2, Bank, "R", 1000, at(1), Debit)},
       {exact(1, 2)},
       {},
       {}},
      {"other counterparty",
       {row(1, Psp, "R", 1000, at(0)),
        row(2, Bank, "R", 1000, at(0), domain::Credit, "hepsiburada")},
       {},
       {1},
       {2}},
      {"other amount",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1001, at(0))},
       {},
       {1},
       {2}},
      {"no references",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(0))},
       {},
       {1},
       {2}},
      {"a marketplace payout is no partner",
       {row(1, Psp, "R", 1000, at(0)), row(2, Marketplace, "R", 1000, at(0))},
       {},
       {1},
       {2}},
      {"a marketplace debit is",
       {row(1, Psp, "R", 1000, at(0), Debit), row(2, Marketplace, "R", 1000, at(0), Debit)},
       {exact(1, 2)},
       {},
       {}},
  };
  runStageCases(MatchExact, cases);
}

// The cases show pool order as time, then ID, so the first fitting other row is the earliest;
// taken rows are skipped, and earlier expected rows choose first even when that strands a later
// one.
TEST(MatchExact, TakesGreedilyInPoolOrder) {
  // In the last case the matches follow expected-row order, row 2 at day 0 before row 1, while
  // references C and X find no partner.
  const StageCase cases[] = {
      {"the earlier of two bank rows",
       {row(1, Psp, "R", 1000, at(1)), row(2, Bank, "R", 1000, at(2)),
        row(3, Bank, "R", 1000, at(0))},
       {exact(1, 3)},
       {},
       {2}},
      {"the smaller ID at the same instant",
       {row(1, Psp, "R", 1000, at(1)), row(5, Bank, "R", 1000, at(2)),
        row(4, Bank, "R", 1000, at(2))},
       {exact(1, 4)},
       {},
       {5}},
      {"the first of two expected rows",
       {row(2, Psp, "R", 1000, at(1)), row(1, Psp, "R", 1000, at(2)),
        row(3, Bank, "R", 1000, at(2))},
       {exact(2, 3)},
       {1},
       {}},
      {"a row taken earlier in the call is passed over",
       {row(1, Psp, "R", 1000, at(0)), row(2, Psp, "R", 1000, at(3)),
        row(3, Bank, "R", 1000, at(1)), row(4, Bank, "R", 1000, at(5))},
       {exact(1, 3), exact(2, 4)},
       {},
       {}},
      {"an earlier expected row takes what a later one would also fit",
       {row(1, Psp, "R", 1000, at(0)), row(2, Psp, "R", 1000, at(2)),
        row(3, Bank, "R", 1000, at(3)), row(4, Bank, "R", 1000, at(6))},
       {exact(1, 3)},
       {2},
       {4}},
      {"matches in the order of their expected rows, the rest in pool order",
       {row(1, Psp, "B", 500, at(2)), row(2, Psp, "A", 700, at(0)), row(3, Psp, "C", 900, at(1)),
        row(4, Bank, "A", 700, at(1)), row(5, Bank, "X", 1, at(1)), row(6, Bank, "B", 500, at(0))},
       {exact(2, 4), exact(1, 6)},
       {3},
       {5}},
  };
  runStageCases(MatchExact, cases);
}

}  // namespace
}  // namespace matching
