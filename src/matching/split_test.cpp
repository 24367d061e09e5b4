/*
 * Table tests for MatchSplits. Each case builds a pool from a small book under the default policy,
 * runs the stage once, and compares the split matches and the IDs left on both sides. The cases
 * cover the shapes that match, the guards that leave a key untouched, bank rows dropped by window
 * or direction, and several keys in one pool.
 */
#include "matching/split.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "matching/rows_test.h"

namespace matching {
namespace {

using namespace testrows;
using domain::Bank;
using domain::Credit;
using domain::Debit;
using domain::Psp;

// A split match as the stage builds it: full score, expected IDs first, then bank IDs.
Match split(std::vector<std::int64_t> ids) {
  return {.Kind = "split", .ScoreBP = 10000, .TxIDs = std::move(ids)};
}

// The book's order does not set the match's order. In the second case row 2 comes first in the
// book, yet the match lists row 1 (day 0) before row 2 (day 1). The third case shows that the
// window counts bank rows before the expected row as well as after it.
TEST(MatchSplits, OneReferenceSpreadOverSeveralRows) {
  const StageCase cases[] = {
      {"one payout in two transfers",
       {row(1, Psp, "R", 100000, at(0)), row(2, Bank, "R", 60000, at(1)),
        row(3, Bank, "R", 40000, at(3))},
       {split({1, 2, 3})},
       {},
       {}},
      {"two payouts in one transfer",
       {row(2, Psp, "R", 30000, at(1)), row(1, Psp, "R", 70000, at(0)),
        row(3, Bank, "R", 100000, at(2))},
       {split({1, 2, 3})},
       {},
       {}},
      {"bank rows before the expected row",
       {row(1, Psp, "R", 1000, at(3)), row(2, Bank, "R", 600, at(0)),
        row(3, Bank, "R", 400, at(1))},
       {split({1, 2, 3})},
       {},
       {}},
      {"debits split too",
       {row(1, Psp, "R", 1000, at(0), Debit), row(2, Bank, "R", 600, at(1), Debit),
        row(3, Bank, "R", 400, at(2), Debit)},
       {split({1, 2, 3})},
       {},
       {}},
  };
  runStageCases(MatchSplits, cases);
}

// Each case fails one guard and leaves every row where it was. The guards are: two rows in all;
// 1000 against 600 + 399 = 999; an expected row at day 4, past the three days that other cases
// allow; a debit among the expected rows; a bank row under another counterparty, which leaves a
// key of two rows; no bank row for the reference; a marketplace row, which is not counted as a
// bank row; no reference at all.
TEST(MatchSplits, LeavesTheKeyAlone) {
  // 2^62 twice is 2^63, one past the largest int64, so the expected total is given up and the bank
  // row at the int64 maximum stays unmatched.
  constexpr std::int64_t kHalf = std::int64_t{1} << 62;
  const StageCase cases[] = {
      {"two rows are no split",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1000, at(1))},
       {},
       {1},
       {2}},
      {"totals one kuruş apart",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 600, at(1)),
        row(3, Bank, "R", 399, at(2))},
       {},
       {1},
       {2, 3}},
      {"an expected row four days after the first",
       {row(1, Psp, "R", 600, at(0)), row(2, Psp, "R", 400, at(4)), row(3, Bank, "R", 1000, at(1))},
       {},
       {1, 2},
       {3}},
      {"expected rows in both directions",
       {row(1, Psp, "R", 1400, at(0)), row(2, Psp, "R", 400, at(1), Debit),
        row(3, Bank, "R", 1000, at(1)), row(4, Bank, "R", 400, at(2))},
       {},
       {1, 2},
       {3, 4}},
      {"the same reference of another counterparty is another key",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 600, at(1)),
        row(3, Bank, "R", 400, at(2), Credit, "hepsiburada")},
       {},
       {1},
       {2, 3}},
      {"no bank row carries the reference",
       {row(1, Psp, "R", 500, at(0)), row(2, Psp, "R", 500, at(1)), row(3, Bank, "S", 1000, at(1))},
       {},
       {1, 2},
       {3}},
      {"a marketplace row is no bank row",
       {row(1, Psp, "R", 1000, at(0), Debit), row(2, Bank, "R", 600, at(1), Debit),
        row(3, domain::Marketplace, "R", 400, at(2), Debit)},
       {},
       {1},
       {2, 3}},
      {"expected rows without a reference",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 600, at(1)), row(3, Bank, "", 400, at(2))},
       {},
       {1},
       {2, 3}},
      {"a total beyond 64 bits",
       {row(1, Psp, "R", kHalf, at(0)), row(2, Psp, "R", kHalf, at(0)),
        row(3, Bank, "R", std::numeric_limits<std::int64_t>::max(), at(1))},
       {},
       {1, 2},
       {3}},
  };
  runStageCases(MatchSplits, cases);
}

// A bank row out of the window or of the other direction stays in the pool while the rest of the
// key still matches. In the second case row 2 at day 3 fits, but bank row 4 at day 5 is five days
// from row 1. The banks then total 600 against 1000, so nothing matches.
TEST(MatchSplits, IgnoresBankRowsOutsideTheKeysWindowOrDirection) {
  const StageCase cases[] = {
      {"a bank row four days from the first expected row",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 600, at(1)), row(3, Bank, "R", 400, at(2)),
        row(4, Bank, "R", 400, at(4))},
       {split({1, 2, 3})},
       {},
       {4}},
      // The window runs from the first expected row, not from the nearest one.
      {"a bank row near the second expected row only",
       {row(1, Psp, "R", 600, at(0)), row(2, Psp, "R", 400, at(3)), row(3, Bank, "R", 600, at(2)),
        row(4, Bank, "R", 400, at(5))},
       {},
       {1, 2},
       {3, 4}},
      {"a bank row of the other direction",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 600, at(1)), row(3, Bank, "R", 400, at(2)),
        row(4, Bank, "R", 400, at(2), Debit)},
       {split({1, 2, 3})},
       {},
       {4}},
  };
  runStageCases(MatchSplits, cases);
}

// Keys B, A and C start at rows 1, 2 and 4, so the matches come out B then A. B is 300 + 200
// against 500, and A is 500 against 250 + 250. C has only two rows and stays.
TEST(MatchSplits, SeveralKeysInterleaved) {
  const StageCase cases[] = {
      {"matches in the order of each key's first expected row",
       {row(1, Psp, "B", 300, at(0)), row(2, Psp, "A", 500, at(1)), row(3, Psp, "B", 200, at(2)),
        row(4, Psp, "C", 100, at(2)), row(5, Bank, "A", 250, at(1)), row(6, Bank, "B", 500, at(2)),
        row(7, Bank, "A", 250, at(3)), row(8, Bank, "C", 100, at(3))},
       {split({1, 3, 6}), split({2, 5, 7})},
       {4},
       {8}},
  };
  runStageCases(MatchSplits, cases);
}

}  // namespace
}  // namespace matching
