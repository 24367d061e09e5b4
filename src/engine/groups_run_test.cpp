/*
 * Each case is run alone through runCases, which compares matches, discrepancies and candidate
 * maps exactly, so the order of every expected list matters. group builds the full-score match of
 * a settled payout, and onOctober gives instants in a chosen zone for the window case. The last
 * test builds its book in a loop of powers of two to steer the subset search.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/engine_test.h"

// Marketplace payouts through the whole run: settled by the expected rows they add up
// to, paired with their bank credits, joined, or left ambiguous or unsettled.
namespace engine {
namespace {

using namespace classification::entries;
using namespace matching::testrows;
using classification::Discrepancy;
using domain::Bank;
using domain::Credit;
using domain::Debit;
using domain::Psp;
using matching::Match;
namespace c = classification;

// Group matches list the expected rows, then the payout, then any bank credit, each at a score of
// 10000.
Match group(std::vector<std::int64_t> ids) {
  return {.Kind = "group", .ScoreBP = 10000, .TxIDs = std::move(ids)};
}

temel::Zaman onOctober(int day, int hour, int minute, int second, temel::Bolge zone = temel::UTC) {
  return temel::Zaman::Tarih(2026, 10, day, hour, minute, second, 0, zone);
}

struct GroupCase {
  std::string name;
  std::vector<domain::Transaction> book;
  std::vector<Match> matches;
  std::vector<Discrepancy> discrepancies;
  CandidateMap candidates;
};

// SCOPED_TRACE tags every failure with the case name, since all cases of a test share one loop.
void runCases(std::span<const GroupCase> cases) {
  for (const GroupCase& gc : cases) {
    SCOPED_TRACE(gc.name);
    const Result got = ranOK(gc.book);
    EXPECT_EQ(got.Matches, gc.matches);
    EXPECT_EQ(got.Discrepancies, gc.discrepancies);
    EXPECT_EQ(got.Candidates, gc.candidates);
  }
}

TEST(RunGroups, SettlesPayoutsByTheExpectedRowsTheyAddUpTo) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Worked cases: 500 less the debit of 200 gives the gross of 300, and when the named row R1
  // settles alone, rows 1 and 2 stay missing. In the window case, 15:00 TRT is 12:00 UTC on
  // October 1, exactly 14 days before the payout, so row 2 is in. Row 1, one second earlier, and
  // row 3, one second after the payout, are out. In the last case the three candidates and the
  // gross of 1000 together total exactly kMax.
  const GroupCase cases[] = {
      {"a credit and a debit make the gross",
       {row(1, Psp, "", 500, at(0)), row(2, Psp, "", 200, at(1), Debit),
        payoutRow(9, "", 300, 0, at(2))},
       {group({1, 2, 9})},
       {},
       {}},
      {"the named row alone, although 100 and 200 add up as well",
       {row(1, Psp, "", 100, at(0)), row(2, Psp, "", 200, at(0)), row(3, Psp, "R1", 300, at(0)),
        payoutRow(9, "R1", 300, 30, at(1))},
       {group({3, 9})},
       {onMatch(0, c::Commission, 30), onRow(1, c::Missing, 100), onRow(2, c::Missing, 200)},
       {}},
      {"two named rows leave it to the search, which finds both",
       {row(1, Psp, "R1", 300, at(0)), row(2, Psp, "R1", 300, at(0)),
        payoutRow(9, "R1", 300, 0, at(1))},
       {},
       {onRow(1, c::Ambiguous, 300), onRow(2, c::Duplicate, 300), onRow(9, c::Ambiguous, 300)},
       {{1, {9}}, {9, {1, 2}}}},
      {"the window takes exactly 14 days before the payout up to the payout itself",
       {row(1, Psp, "", 100, onOctober(1, 11, 59, 59)),
        row(2, Psp, "", 200, onOctober(1, 15, 0, 0, temel::TRT)),
        row(3, Psp, "", 100, onOctober(15, 12, 0, 1)),
        row(4, Psp, "", 100, onOctober(15, 12, 0, 0)),
        payoutRow(9, "", 300, 0, onOctober(15, 12, 0, 0))},
       {group({2, 4, 9})},
       {onRow(1, c::Missing, 100), onRow(3, c::Missing, 100)},
       {}},
      {"a row of 0 is no candidate, or every subset would count twice",
       {row(1, Psp, "", 300, at(0)), row(2, Psp, "", 0, at(0)), payoutRow(9, "", 300, 0, at(1))},
       {group({1, 9})},
       {onRow(2, c::Missing, 0)},
       {}},
      {"a row that a group took is no candidate for the next payout",
       {row(1, Psp, "", 300, at(0)), payoutRow(8, "", 300, 0, at(1)),
        payoutRow(9, "", 300, 0, at(2))},
       {group({1, 8})},
       {onRow(9, c::Unknown, 300)},
       {}},
      {"amounts that add up to exactly the 64-bit limit are searched",
       {row(1, Psp, "", 400, at(0)), row(2, Psp, "", 600, at(0)),
        row(3, Psp, "", kMax - 2000, at(0)), payoutRow(9, "", 1000, 0, at(1))},
       {group({1, 2, 9})},
       {onRow(3, c::Missing, kMax - 2000)},
       {}},
  };
  runCases(cases);
}

// Payout 8 can take rows 1 and 2 or row 3, so all three are ambiguous. Payout 9 needs row 1 beside
// row 4 for its 1100, so the doubt over row 1 makes payout 9 and row 4 ambiguous too. The
// candidate map lists, for each row, the payouts it competes for, and for each payout its possible
// rows.
TEST(RunGroups, AmbiguitySpreadsThroughContestedRows) {
  const GroupCase cases[] = {
      {"100 and 200, or 300, for a gross of 300; then 1100 only from the contested 100",
       {row(1, Psp, "", 100, at(0)), row(2, Psp, "", 200, at(0)), row(3, Psp, "", 300, at(0)),
        payoutRow(8, "", 300, 0, at(1)), row(4, Psp, "", 1000, at(2)),
        payoutRow(9, "", 1100, 0, at(2))},
       {},
       {onRow(1, c::Ambiguous, 100), onRow(2, c::Ambiguous, 200), onRow(3, c::Ambiguous, 300),
        onRow(4, c::Ambiguous, 1000), onRow(8, c::Ambiguous, 300), onRow(9, c::Ambiguous, 1100)},
       {{1, {8, 9}}, {2, {8}}, {3, {8}}, {4, {9}}, {8, {1, 2, 3}}, {9, {1, 4}}}},
      {"a contested row named by a later payout",
       {row(1, Psp, "", 100, at(0)), row(2, Psp, "", 200, at(0)), row(3, Psp, "R1", 300, at(0)),
        payoutRow(8, "", 300, 0, at(1)), payoutRow(9, "R1", 300, 0, at(2))},
       {},
       {onRow(1, c::Ambiguous, 100), onRow(2, c::Ambiguous, 200), onRow(3, c::Ambiguous, 300),
        onRow(8, c::Ambiguous, 300), onRow(9, c::Ambiguous, 300)},
       {{1, {8}}, {2, {8}}, {3, {8, 9}}, {8, {1, 2, 3}}, {9, {3}}}},
  };
  runCases(cases);
}

// In the first case 60000 and 40000 make the gross of 100000, and the credit of 85000 is that less
// the commission of 15000. In the third case payout 9 is ambiguous, so credit 5 stays ambiguous
// with payout 9 as its only candidate.
TEST(RunGroups, PairsSettledPayoutsWithTheirBankCredits) {
  const GroupCase cases[] = {
      {"a group's payout joins its bank credit",
       {row(1, Psp, "", 60000, at(0)), row(2, Psp, "", 40000, at(1)),
        payoutRow(9, "", 100000, 15000, at(2)), row(5, Bank, "", 85000, at(3))},
       {group({1, 2, 9, 5})},
       {onMatch(0, c::Commission, 15000)},
       {}},
      {"a payout without candidates is paired alone, with another party's credit",
       {row(1, Psp, "", 30000, at(0), Credit, "hepsiburada"), payoutRow(9, "", 30000, 2000, at(1)),
        row(5, Bank, "", 28000, at(3), Credit, "hepsiburada")},
       {{.Kind = "payout", .ScoreBP = 9800, .TxIDs = {9, 5}}},
       {onRow(1, c::Missing, 30000)},
       {}},
      {"an ambiguous payout is never paired, and its bank credit competes for it",
       {row(1, Psp, "", 100, at(0)), row(2, Psp, "", 200, at(0)), row(3, Psp, "", 300, at(0)),
        payoutRow(9, "", 300, 0, at(1)), row(5, Bank, "", 300, at(2), Credit, "garanti")},
       {},
       {onRow(1, c::Ambiguous, 100), onRow(2, c::Ambiguous, 200), onRow(3, c::Ambiguous, 300),
        onRow(9, c::Ambiguous, 300), onRow(5, c::Ambiguous, 300)},
       {{1, {9}}, {2, {9}}, {3, {9}}, {5, {9}}, {9, {1, 2, 3, 5}}}},
  };
  runCases(cases);
}

// Candidates of 1, 2, 4 … 2^(n-1) kuruş, whose only subset for the gross 2^(n-1) + 1 is
// the first and the last. Above 32 candidates the search counts its states.
TEST(RunGroups, ASearchOutOfStatesLeavesThePayoutUnsettled) {
  struct Case {
    std::string name;
    int candidates;
    std::int64_t states;
    bool settled;
  };
  const Case cases[] = {
      {"33 candidates within the default budget", 33, 200000, true},
      {"33 candidates and a budget of one state", 33, 1, false},
      {"32 candidates need no budget", 32, 1, true},
  };
  for (const Case& sc : cases) {
    SCOPED_TRACE(sc.name);
    // For 33 candidates the gross is 2^32 + 1. Each set of powers of two has a distinct sum, so
    // only rows 1 and 33 add up to it.
    const std::int64_t largest = std::int64_t{1} << (sc.candidates - 1);
    const std::int64_t gross = largest + 1;
    std::vector<domain::Transaction> book;
    for (int k = 0; k < sc.candidates; ++k) {
      book.push_back(row(k + 1, Psp, "", std::int64_t{1} << k, at(0)));
    }
    book.push_back(payoutRow(99, "", gross, 0, at(1)));
    Options options;
    // The first case sets the budget of 200000 that its name calls the default, so it differs from
    // an unset policy in nothing.
    options.Policy.GroupSearchStates = sc.states;

    std::vector<Match> matches;
    std::vector<Discrepancy> discrepancies;
    // Settled: one group of the first and last rows, whose IDs are 1 and the candidate count, with
    // payout 99.
    if (sc.settled) {
      matches.push_back(group({1, sc.candidates, 99}));
    } else {
      // Unsettled: the payout is Unknown for its whole gross and is listed before the rows.
      discrepancies.push_back(onRow(99, c::Unknown, gross));
    }
    for (int k = 0; k < sc.candidates; ++k) {
      // Every row outside the group, or every row when unsettled, is missing with its own power of
      // two.
      const bool member = sc.settled && (k == 0 || k == sc.candidates - 1);
      if (!member) discrepancies.push_back(onRow(k + 1, c::Missing, std::int64_t{1} << k));
    }
    const Result got = ranOK(book, options);
    EXPECT_EQ(got.Matches, matches);
    EXPECT_EQ(got.Discrepancies, discrepancies);
  }
}

}  // namespace
}  // namespace engine
