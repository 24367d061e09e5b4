/*
 * Table-driven tests of Check. Each case gives a book, matches and entries. An empty wantError
 * means the check must pass; otherwise the error text must be exactly wantError.
 */
#include "invariants/check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classification/entries_test.h"
#include "matching/rows_test.h"

namespace invariants {
namespace {

using namespace classification::entries;
using classification::Discrepancy;
using domain::Bank;
using domain::Psp;
using matching::Match;
using matching::testrows::at;
using matching::testrows::manual;
using matching::testrows::row;

struct CheckCase {
  std::string name;
  std::vector<domain::Transaction> book;
  std::vector<Match> matches;
  std::vector<Discrepancy> discrepancies;
  std::string wantError;  // empty when the result is sound
};

// ASSERT_FALSE ends the whole test at the first case that was expected to fail but passed, so
// later cases are not run.
void runCases(const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    const temel::Durum got = Check(c.book, c.matches, c.discrepancies);
    if (c.wantError.empty()) {
      EXPECT_TRUE(got.has_value()) << c.name;
    } else {
      ASSERT_FALSE(got.has_value()) << c.name;
      EXPECT_EQ(got.error().Metin(), c.wantError) << c.name;
    }
  }
}

// Both rows are 1000 kurus, the amount the delta table below is measured against.
const domain::Transaction seven = row(7, Psp, "", 1000, at(0));
const domain::Transaction eight = row(8, Bank, "", 1000, at(0));

TEST(Check, EveryRowMatchedOnceOrClassified) {
  // The first failing case shows that invariant 2 is checked before invariant 1, since row 9 is
  // unclassified yet the error is about row 8. Later cases show that the book's order picks which
  // row is reported, and that a row's entries are checked in order.
  runCases({
      {"empty book", {}, {}, {}, ""},
      {"a row in two matches, although another row is unclassified",
       {seven, eight, row(9, Bank, "", 5, at(0))},
       {manual({7, 8}), manual({8, 7})},
       {},
       "invariant 2 violated: transaction 8 in more than one match group"},
      {"a row twice in one match",
       {seven, eight},
       {manual({7, 8, 7})},
       {},
       "invariant 2 violated: transaction 7 in more than one match group"},
      {"a match naming a row outside the book", {seven, eight}, {manual({7, 8, 99})}, {}, ""},
      {"a matched row's entries are not examined",
       {seven, eight},
       {manual({7, 8})},
       {onRow(7, classification::Partial, 5000)},
       ""},
      {"an unmatched row without an entry",
       {seven, eight},
       {},
       {onRow(8, "unknown", 1000)},
       "invariant 1 violated: transaction 7 (1000 kurus) is neither matched nor classified"},
      {"an entry about a match names no row",
       {seven},
       {},
       {onMatch(0, "missing", 1)},
       "invariant 1 violated: transaction 7 (1000 kurus) is neither matched nor classified"},
      {"the first failing row in book order",
       {eight, seven},
       {},
       {onRow(7, "missing", 1), onRow(8, "unknown", 2)},
       "invariant 3 violated: tx 8 amount 1000 classified unknown with delta 2"},
      {"every entry of a row in order",
       {seven},
       {},
       {onRow(7, "missing", 1000), onRow(7, "timing", 5), onRow(7, "refund", 1)},
       "invariant 3 violated: tx 7 amount 1000 classified timing with delta 5"},
  });
}

// Every type is tried against an amount of 1000. "late" and the empty type fit no delta, and the
// expected message is built from the same text as the case name.
TEST(Check, DeltaFitsType) {
  struct Delta {
    std::string type;
    std::int64_t delta;
    bool fits;
  };
  const Delta deltas[] = {
      {"missing", 1000, true},   {"missing", 999, false},    {"unknown", 1000, true},
      {"unknown", -1000, false}, {"ambiguous", 1000, true},  {"ambiguous", 0, false},
      {"duplicate", 1000, true}, {"duplicate", 1001, false}, {"partial", 0, true},
      {"partial", 999, true},    {"partial", 1000, false},   {"partial", -1, false},
      {"commission", 0, true},   {"commission", 999, true},  {"commission", 1000, false},
      {"commission", -1, false}, {"refund", -1000, true},    {"refund", 1000, false},
      {"timing", 0, true},       {"timing", 1, false},       {"timing", -1000, false},
      {"late", 0, false},        {"late", 1000, false},      {"", 1000, false},
  };
  std::vector<CheckCase> cases;
  for (const Delta& d : deltas) {
    const std::string text = d.type + " with delta " + std::to_string(d.delta);
    cases.push_back({text,
                     {seven},
                     {},
                     {onRow(7, d.type, d.delta)},
                     d.fits ? "" : "invariant 3 violated: tx 7 amount 1000 classified " + text});
  }
  runCases(cases);
}

}  // namespace
}  // namespace invariants
