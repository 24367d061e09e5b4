/*
 * Checks the tolerant stage's reversals and payout pairings on small books: which pairs it makes
 * at what score, which rows stay in each list, and which rows it records as rivals, plus two pools
 * whose payout slots are set by hand before the stage runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "matching/tolerant.h"
#include "matching/tolerant_cases_test.h"

namespace matching {
namespace {

using namespace testrows;
using domain::Bank;
using domain::Credit;
using domain::Debit;
using domain::Marketplace;
using domain::Psp;

// The payout row comes first in the pair and the bank row second.
Match payout(std::int64_t x, std::int64_t b, std::int64_t score) {
  return {.Kind = "payout", .ScoreBP = score, .TxIDs = {x, b}};
}

TEST(MatchTolerant, ReversesACreditWithTheDebitThatSharesItsReference) {
  // Scores in these cases fall by 100 basis points per day between the two rows: 9900 a day apart,
  // 9700 three apart with the debit first, and at four days the pair is out of the window. A
  // credit of 0 gets no candidate even when all else agrees.
  const TolerantCase cases[] = {
      {"1 250,00 TL back one day later",
       {row(1, Psp, "R", 125000, at(0)), row(2, Psp, "R", 125000, at(1), Debit)},
       {reversal(1, 2, 9900)},
       {},
       {},
       {}},
      {"the debit first",
       {row(1, Psp, "R", 125000, at(3)), row(2, Psp, "R", 125000, at(0), Debit)},
       {reversal(1, 2, 9700)},
       {},
       {},
       {}},
      {"without references they only compete",
       {row(1, Psp, "", 125000, at(0)), row(2, Psp, "", 125000, at(1), Debit)},
       {},
       {1, 2},
       {},
       {{1, {2}}, {2, {1}}}},
      {"one reference only is no candidate",
       {row(1, Psp, "R", 125000, at(0)), row(2, Psp, "", 125000, at(1), Debit)},
       {},
       {1, 2},
       {},
       {}},
      {"another counterparty is no candidate",
       {row(1, Psp, "R", 125000, at(0)), row(2, Psp, "R", 125000, at(1), Debit, "hepsiburada")},
       {},
       {1, 2},
       {},
       {}},
      {"4 days is past the window",
       {row(1, Psp, "R", 125000, at(0)), row(2, Psp, "R", 125000, at(4), Debit)},
       {},
       {1, 2},
       {},
       {}},
      {"a debit two credits could take",
       {row(1, Psp, "R", 125000, at(0)), row(2, Psp, "R", 125000, at(1)),
        row(3, Psp, "R", 125000, at(2), Debit)},
       {},
       {1, 2, 3},
       {},
       {{1, {3}}, {2, {3}}, {3, {1, 2}}}},
      {"a credit that a bank row could take as well",
       {row(1, Psp, "R", 125000, at(0)), row(2, Bank, "R", 125000, at(1)),
        row(3, Psp, "R", 125000, at(2), Debit)},
       {},
       {1, 3},
       {2},
       {{1, {2, 3}}, {2, {1}}, {3, {1}}}},
      {"the reversal goes first, before the debit's bank row of its amount competes",
       {row(1, Psp, "R", 125000, at(0)), row(2, Psp, "R", 125000, at(1), Debit),
        row(3, Bank, "", 125000, at(1), Debit)},
       {reversal(1, 2, 9900)},
       {},
       {3},
       {}},
      {"a credit of 0 has no reversal candidates",
       {row(1, Psp, "R", 0, at(0)), row(2, Psp, "R", 0, at(1), Debit)},
       {},
       {1, 2},
       {},
       {}},
  };
  runTolerantCases(cases);
}

TEST(MatchTolerant, PairsAnOpenPayoutWithABankCreditOfItsAmount) {
  // Payout scores follow the same rule: two days apart gives 9800, even though the credit is
  // another counterparty's. Against a payout at day 10, a second bank credit at day 35, 25 days
  // after, makes a rival and blocks the pair, while one at day 41, 31 days after, or at day 6,
  // four days before, leaves the pair at 9900. An unsettled payout never pairs but still competes,
  // holding its bank row back from the expected row.
  const TolerantCase cases[] = {
      {"a pairable payout and another counterparty's credit two days later",
       {row(1, Marketplace, "", 50000, at(0)),
        row(2, Bank, "", 50000, at(2), Credit, "hepsiburada")},
       {payout(1, 2, 9800)},
       {},
       {},
       {},
       {1},
       {1}},
      {"a shared reference pairs in the first pass",
       {row(1, Marketplace, "P1", 50000, at(1)), row(2, Bank, "P1", 50000, at(0)),
        row(3, Bank, "", 50000, at(2))},
       {payout(1, 2, 9900)},
       {},
       {3},
       {},
       {1},
       {1}},
      {"a payout not yet pairable is never paired",
       {row(1, Marketplace, "", 50000, at(0)), row(2, Bank, "", 50000, at(1))},
       {},
       {},
       {1, 2},
       {{1, {2}}, {2, {1}}}},
      {"a payout not yet pairable only competes, and holds its bank row back",
       {row(1, Marketplace, "", 50000, at(0)), row(2, Bank, "", 50000, at(1)),
        row(3, Psp, "", 50000, at(1))},
       {},
       {3},
       {1, 2},
       {{1, {2}}, {2, {3, 1}}, {3, {2}}}},
      {"a bank credit 25 days after the payout is a rival",
       {row(1, Marketplace, "", 50000, at(10)), row(2, Bank, "", 50000, at(11)),
        row(3, Bank, "", 50000, at(35))},
       {},
       {},
       {1, 2, 3},
       {{1, {2}}, {2, {1}}},
       {1}},
      {"one 31 days after is not",
       {row(1, Marketplace, "", 50000, at(10)), row(2, Bank, "", 50000, at(11)),
        row(3, Bank, "", 50000, at(41))},
       {payout(1, 2, 9900)},
       {},
       {3},
       {},
       {1},
       {1}},
      {"one 4 days before is not",
       {row(3, Bank, "", 50000, at(6)), row(1, Marketplace, "", 50000, at(10)),
        row(2, Bank, "", 50000, at(11))},
       {payout(1, 2, 9900)},
       {},
       {3},
       {},
       {1},
       {1}},
      {"an expected row of the bank row's party within the horizon is a rival",
       {row(1, Marketplace, "", 50000, at(10)), row(2, Bank, "", 50000, at(11)),
        row(3, Psp, "", 50000, at(30))},
       {},
       {3},
       {1, 2},
       {{1, {2}}, {2, {1}}},
       {1}},
      {"an open payout before a bank credit is a rival for an expected row",
       {row(1, Marketplace, "", 50000, at(0)), row(2, Psp, "", 50000, at(10)),
        row(3, Bank, "", 50000, at(11))},
       {},
       {2},
       {1, 3},
       {{2, {3}}, {3, {2}}}},
      {"an open payout after a bank credit is not",
       {row(2, Psp, "", 50000, at(10)), row(3, Bank, "", 50000, at(11)),
        row(1, Marketplace, "", 50000, at(20))},
       {tolerant(2, 3, 9900)},
       {},
       {1},
       {}},
  };
  runTolerantCases(cases);
}

TEST(MatchTolerant, PairsAPayoutWhoseRowLeftWithItsGroup) {
  // In pool order the others are payout 2 at day 1, then 4 before 3 on day 2 because 900 is below
  // 50000; erasing the first drops the payout row, as its group would have taken it.
  const std::vector<domain::Transaction> book = {
      row(1, Psp, "", 30000, at(0)), row(2, Marketplace, "", 50000, at(1)),
      row(3, Bank, "", 50000, at(2)), row(4, Bank, "", 900, at(2))};
  Pool pool = NewPool(book, {}, domain::DefaultPolicy());
  pool.others.erase(pool.others.begin());
  // The slot was made when the pool was built, so it can still be settled after its row has left
  // others; the stage then pairs it with bank row 3 a day later for 9900, takes only 3 out of
  // others, and leaves row 1 and row 4, which have no partner of their amount.
  pool.settlePayout(2);
  EXPECT_EQ(MatchTolerant(pool).matches, (std::vector<Match>{payout(2, 3, 9900)}));
  EXPECT_EQ(ids(pool.expected), (std::vector<std::int64_t>{1}));
  EXPECT_EQ(ids(pool.others), (std::vector<std::int64_t>{4}));
}

// A settled payout and a bank credit of its amount a day later, the shape that pairs for 9900
// above; once joined, the slot is neither paired nor contested.
TEST(MatchTolerant, AJoinedPayoutIsOpenNoMore) {
  const std::vector<domain::Transaction> book = {row(1, Marketplace, "", 50000, at(0)),
                                                 row(2, Bank, "", 50000, at(1))};
  Pool pool = NewPool(book, {}, domain::DefaultPolicy());
  pool.settlePayout(1);
  pool.payouts()[0].joined = true;
  const TolerantResult got = MatchTolerant(pool);
  EXPECT_TRUE(got.matches.empty());
  EXPECT_TRUE(got.contest.empty());
}

}  // namespace
}  // namespace matching
