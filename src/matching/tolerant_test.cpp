/*
 * Runs one tolerant call on small hand-built books through runTolerantCases. Each case gives the
 * wanted matches, the expected and other rows left, and the contest lists. Scores pin the default
 * policy's edges: 10000 less 100 per whole day, less the amount difference in basis points. So
 * 10000 - 200 - 5 means two days, and 500 short of 1 000 000. Unmatched Psp rows stay among the
 * expected rows and Bank rows among the others.
 */
#include "matching/tolerant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "matching/tolerant_cases_test.h"

namespace matching {
namespace {

using namespace testrows;
using domain::Bank;
using domain::Credit;
using domain::Debit;
using domain::Psp;

// At 1 000 000 the limit is 5 000: 995 000 and 1 005 000 still pair at 50 bp off, while 994 999 is
// no candidate.
TEST(MatchTolerant, AmountsWithinTheToleranceNeedAgreeingReferences) {
  // A difference needs agreeing references; without them the pair is kind 2, recorded in the
  // contest but never admitted. So in the kind 2 case, equal row 3 is the only admitted candidate
  // and pairs, leaving row 2.
  const TolerantCase cases[] = {
      {"5,00 TL short of 10 000,00 TL two days later",
       {row(1, Psp, "R", 1000000, at(0)), row(2, Bank, "R", 999500, at(2))},
       {tolerant(1, 2, 10000 - 200 - 5)},
       {},
       {},
       {}},
      {"short by exactly the limit",
       {row(1, Psp, "R", 1000000, at(0)), row(2, Bank, "R", 995000, at(2))},
       {tolerant(1, 2, 10000 - 200 - 50)},
       {},
       {},
       {}},
      {"over by exactly the limit",
       {row(1, Psp, "R", 1000000, at(0)), row(2, Bank, "R", 1005000, at(0))},
       {tolerant(1, 2, 10000 - 50)},
       {},
       {},
       {}},
      {"one kuruş past the limit is no candidate",
       {row(1, Psp, "R", 1000000, at(0)), row(2, Bank, "R", 994999, at(2))},
       {},
       {1},
       {2},
       {}},
      {"another counterparty is no candidate",
       {row(1, Psp, "R", 1000000, at(0)), row(2, Bank, "R", 999500, at(2), Credit, "hepsiburada")},
       {},
       {1},
       {2},
       {}},
      {"the other direction is no candidate",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(1), Debit)},
       {},
       {1},
       {2},
       {}},
      {"debits meet debits",
       {row(1, Psp, "", 1000, at(0), Debit), row(2, Bank, "", 1000, at(1), Debit)},
       {tolerant(1, 2, 9900)},
       {},
       {},
       {}},
      {"within the tolerance without a reference competes but never pairs",
       {row(1, Psp, "", 100000, at(0)), row(2, Bank, "", 99990, at(1))},
       {},
       {1},
       {2},
       {{1, {2}}, {2, {1}}}},
      {"a kind 2 candidate is passed over for the equal amount after it",
       {row(1, Psp, "", 100000, at(0)), row(2, Bank, "", 99990, at(0, 12)),
        row(3, Bank, "", 100000, at(1))},
       {tolerant(1, 3, 9900)},
       {},
       {2},
       {}},
      {"an amount of 0 pairs with 0 and loses nothing for the amount",
       {row(1, Psp, "R", 0, at(0)), row(2, Bank, "R", 0, at(1))},
       {tolerant(1, 2, 9900)},
       {},
       {},
       {}},
      {"an amount of 0 allows no difference",
       {row(1, Psp, "", 0, at(0)), row(2, Bank, "", 1, at(1))},
       {},
       {1},
       {2},
       {}},
  };
  runTolerantCases(cases);
}

// The window is 3 whole days either way: 47 hours counts as 1 day (9900), 3 days 23 hours as 3
// (9700), and 4 days is out.
TEST(MatchTolerant, WindowCountsWholeDaysWithBothEndsIncluded) {
  const TolerantCase cases[] = {
      {"47 hours count as 1 day",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(1, 23))},
       {tolerant(1, 2, 9900)},
       {},
       {},
       {}},
      {"3 days 23 hours is the window",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(3, 23))},
       {tolerant(1, 2, 9700)},
       {},
       {},
       {}},
      {"the bank row 3 days earlier",
       {row(1, Psp, "", 1000, at(3)), row(2, Bank, "", 1000, at(0))},
       {tolerant(1, 2, 9700)},
       {},
       {},
       {}},
      {"4 days is past it",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(4))},
       {},
       {1},
       {2},
       {}},
  };
  runTolerantCases(cases);
}

// Equal amounts without references are kind 1 and need no rival within the 30-day horizon, far
// past the 3-day window. Row 3 at 20 days is no candidate, so it is missing from the contest, yet
// it blocks. 30 days still blocks, 31 does not, and earlier rows count like later ones.
TEST(MatchTolerant, EqualAmountsWithoutReferencesNeedNoRivalWithinTheHorizon) {
  // In the last case row 3 carries X, which expected row 4 holds, so it conflicts with row 1's
  // empty reference and is no rival. Row 4, at 500, meets nothing and stays.
  const TolerantCase cases[] = {
      {"no rival",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(2))},
       {tolerant(1, 2, 9800)},
       {},
       {},
       {}},
      {"a bank row 20 days away blocks and is not recorded",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(2)),
        row(3, Bank, "", 1000, at(20))},
       {},
       {1},
       {2, 3},
       {{1, {2}}, {2, {1}}}},
      {"a bank row 30 days away still blocks",
       {row(1, Psp, "", 1000, at(5)), row(2, Bank, "", 1000, at(6)),
        row(3, Bank, "", 1000, at(35))},
       {},
       {1},
       {2, 3},
       {{1, {2}}, {2, {1}}}},
      {"a bank row 31 days away does not",
       {row(1, Psp, "", 1000, at(5)), row(2, Bank, "", 1000, at(6)),
        row(3, Bank, "", 1000, at(36))},
       {tolerant(1, 2, 9900)},
       {},
       {3},
       {}},
      {"a bank row 30 days earlier blocks",
       {row(3, Bank, "", 1000, at(0)), row(1, Psp, "", 1000, at(30)),
        row(2, Bank, "", 1000, at(31))},
       {},
       {1},
       {3, 2},
       {{1, {2}}, {2, {1}}}},
      {"another expected row 20 days away blocks",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(1)), row(3, Psp, "", 1000, at(20))},
       {},
       {1, 3},
       {2},
       {{1, {2}}, {2, {1}}}},
      {"a bank row of another amount is no rival",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(1)),
        row(3, Bank, "", 1001, at(20))},
       {tolerant(1, 2, 9900)},
       {},
       {3},
       {}},
      {"a rival whose reference another expected row holds does not block",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(1)),
        row(3, Bank, "X", 1000, at(10)), row(4, Psp, "X", 500, at(10))},
       {tolerant(1, 2, 9900)},
       {4},
       {3},
       {}},
  };
  runTolerantCases(cases);
}

// Two bank rows for one expected row, or one bank row for two expected rows, leave every row and
// list every pairing. Agreeing references break no tie, since both candidates are kind 0. In the
// last case row 1 conflicts with bank row 3's R, so row 2 is row 3's sole candidate and they pair
// in pass 0.
TEST(MatchTolerant, PairsOnlyWhatIsUnambiguousOnBothSides) {
  const TolerantCase cases[] = {
      {"two bank rows for one expected row",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(1)), row(3, Bank, "", 1000, at(2))},
       {},
       {1},
       {2, 3},
       {{1, {2, 3}}, {2, {1}}, {3, {1}}}},
      {"one bank row for two expected rows",
       {row(1, Psp, "", 1000, at(0)), row(2, Psp, "", 1000, at(1)), row(3, Bank, "", 1000, at(2))},
       {},
       {1, 2},
       {3},
       {{1, {3}}, {2, {3}}, {3, {1, 2}}}},
      {"two expected rows whose references agree with one bank row",
       {row(1, Psp, "R", 1000, at(0)), row(2, Psp, "R", 1001, at(1)),
        row(3, Bank, "R", 1000, at(2))},
       {},
       {1, 2},
       {3},
       {{1, {3}}, {2, {3}}, {3, {1, 2}}}},
      {"two bank rows whose references agree with one expected row",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 999, at(1)),
        row(3, Bank, "R", 1000, at(2))},
       {},
       {1},
       {2, 3},
       {{1, {2, 3}}, {2, {1}}, {3, {1}}}},
      {"the expected row whose reference agrees takes it",
       {row(1, Psp, "", 1000, at(0)), row(2, Psp, "R", 1000, at(1)),
        row(3, Bank, "R", 1000, at(2))},
       {tolerant(2, 3, 9900)},
       {1},
       {},
       {}},
  };
  runTolerantCases(cases);
}

// Seventy equal bank rows give row 1 a degree of 70, so nothing pairs. Row 1's list keeps only the
// first 64 in walk order, while each bank row lists row 1.
TEST(MatchTolerant, ContestListsStopAt64) {
  TolerantCase c{
      "seventy bank rows for one expected row", {row(1, Psp, "", 1000, at(0))}, {}, {1}, {}, {}};
  std::vector<std::int64_t> first64;
  for (std::int64_t id = 100; id < 170; ++id) {
    c.book.push_back(row(id, Bank, "", 1000, at(1)));
    c.othersLeft.push_back(id);
    c.contest[id] = {1};
    // Ids 100 to 163 are the first 64 of the 70.
    if (id < 164) first64.push_back(id);
  }
  c.contest[1] = first64;
  // A one-element span over the single case.
  runTolerantCases({&c, 1});
}

// A second call rebuilds everything from the rows that are left.
TEST(MatchTolerant, EachCallStartsAfresh) {
  const std::vector<domain::Transaction> book = {
      row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(1)), row(3, Bank, "", 1000, at(2)),
      row(4, Psp, "R", 500, at(0)), row(5, Bank, "R", 499, at(0))};
  Pool pool = NewPool(book, {}, domain::DefaultPolicy());
  const TolerantResult first = MatchTolerant(pool);
  // Rows 4 and 5 agree on R on the same day and are 1 apart on 500, which is 20 bp, so the score
  // is 9980. Rows 1 to 3 stay ambiguous.
  EXPECT_EQ(first.matches, (std::vector<Match>{tolerant(4, 5, 10000 - 20)}));

  const TolerantResult second = MatchTolerant(pool);
  EXPECT_TRUE(second.matches.empty());
  // The contest matches the first call's, because that contest already left out the pair it
  // matched.
  EXPECT_EQ(sorted(second.contest), sorted(first.contest));

  // Once the first call takes both rows of this pool, the next call has no rows: no matches and an
  // empty contest.
  const std::vector<domain::Transaction> rest = {book[3], book[4]};
  Pool empty = NewPool(rest, {}, domain::DefaultPolicy());
  MatchTolerant(empty);
  const TolerantResult nothingLeft = MatchTolerant(empty);
  EXPECT_TRUE(nothingLeft.matches.empty());
  EXPECT_TRUE(nothingLeft.contest.empty());
}

}  // namespace
}  // namespace matching
