#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_test.h"

// Tolerant pairs and reversals through the whole run, and the rivals it reports for the
// rows it leaves ambiguous.
namespace engine {
namespace {

using namespace matching::testrows;
using domain::Bank;
using domain::Debit;
using domain::Psp;
using matching::Match;

TEST(RunTolerant, PairsReversesAndReportsRivals) {
  struct Case {
    std::string name;
    std::vector<domain::Transaction> book;
    std::vector<Match> matches;
    CandidateMap candidates;
  };
  const Case cases[] = {
      {"5,00 TL short two days later",
       {row(1, Psp, "R", 1000000, at(0)), row(2, Bank, "R", 999500, at(2))},
       {tolerant(1, 2, 9795)},
       {}},
      {"equal amounts without references",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(3, 23))},
       {tolerant(1, 2, 9700)},
       {}},
      {"a same-amount bank row 20 days away",
       {row(1, Psp, "", 1000, at(0)), row(2, Bank, "", 1000, at(2)),
        row(3, Bank, "", 1000, at(20))},
       {},
       {{1, {2}}, {2, {1}}, {3, {}}}},
      {"within the tolerance but no agreeing reference",
       {row(1, Psp, "", 100000, at(0)), row(2, Bank, "", 99990, at(1))},
       {},
       {{1, {2}}, {2, {1}}}},
      {"a credit taken back by a debit of its reference",
       {row(1, Psp, "R", 125000, at(0)), row(2, Psp, "R", 125000, at(1), Debit)},
       {reversal(1, 2, 9900)},
       {}},
      {"a credit and a debit without references",
       {row(1, Psp, "", 125000, at(0)), row(2, Psp, "", 125000, at(1), Debit)},
       {},
       {{1, {2}}, {2, {1}}}},
      {"exact matching goes first",
       {row(1, Psp, "R", 1000, at(0)), row(2, Bank, "R", 1000, at(1)),
        row(3, Psp, "R", 1000, at(2), Debit)},
       {exact(1, 2)},
       {}},
  };
  for (const Case& c : cases) {
    const Result got = ranOK(c.book);
    EXPECT_EQ(got.Matches, c.matches) << c.name;
    EXPECT_EQ(got.Candidates, c.candidates) << c.name;
  }
}

TEST(RunTolerant, AnAmbiguousRowKeepsTheRivalsRecordedFirstAscending) {
  // The bank rows come in the reverse order of their IDs: the stage records the 64 it
  // meets first, which are not the 64 smallest IDs of all.
  std::vector<domain::Transaction> book = {row(1, Psp, "", 1000, at(0))};
  CandidateMap want;
  for (std::int64_t id = 100; id < 170; ++id) {
    book.push_back(row(id, Bank, "", 1000, at(1, 0, static_cast<int>(200 - id))));
    want[id] = {1};
  }
  for (std::int64_t id = 106; id < 170; ++id) want[1].push_back(id);
  const Result got = ranOK(book);
  EXPECT_TRUE(got.Matches.empty());
  EXPECT_EQ(got.Candidates, want);
}

}  // namespace
}  // namespace engine
