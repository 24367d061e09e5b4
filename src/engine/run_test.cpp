/*
 * Tests the run end to end through RunWith and Run, and calls appendCurrency directly. The error
 * table holds books and options that each fail a check, so the message shows which check runs
 * first. The remaining tests pin the order of matches and discrepancies across confirmed matches
 * and currencies, and the match index shift applied to a later currency's discrepancies.
 */
#include "engine/run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine_test.h"
#include "engine/steps_ic.h"

namespace engine {
namespace {

using namespace classification::entries;
using namespace matching::testrows;
using classification::Discrepancy;
using domain::Bank;
using domain::Psp;
using matching::Match;
namespace c = classification;

domain::Transaction inCurrency(domain::Transaction t, std::string currency) {
  t.Currency = std::move(currency);
  return t;
}

// With no rows every check passes and the Result equals a default one: no matches, TxCount 0 and
// no candidates.
TEST(Run, EmptyBook) {
  const temel::HataVeya<Result> got = engine::Run({});
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, Result{});
}

// Where a case holds two faults, the expected message names the one checked first: the policy
// before a row's currency, and a row's money before its repeated ID.
TEST(Run, RefusesInTheOrderOfItsChecks) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const domain::Transaction valid5 = row(5, Psp, "", 1000, at(0));
  domain::Transaction negative5 = row(5, Bank, "", 0, at(0));
  negative5.AmountKurus = -1;
  // After row 1 the total is 1; row 2's amount brings it to kMax and its commission of 2
  // overflows, so commissions count toward the total.
  domain::Transaction commissionOver = row(2, Bank, "", kMax - 1, at(0));
  commissionOver.CommissionKurus = 2;
  const std::vector<domain::Transaction> pair = {row(1, Psp, "", 1000, at(0)),
                                                 row(2, Bank, "", 1000, at(0))};
  domain::Policy wideWindow = domain::DefaultPolicy();
  // One past the 1 to 100 days the error message allows.
  wideWindow.MatchWindowDays = 101;

  struct ErrorCase {
    std::string name;
    std::vector<domain::Transaction> book;
    Options options;
    std::string want;
  };
  // In the fourth case IDs 9 and 3 both repeat; 9 is named because its second row comes first in
  // book order.
  const ErrorCase cases[] = {
      {"the policy before any row",
       {inCurrency(row(7, Psp, "", 1000, at(0)), "EUR")},
       {.Policy = wideWindow},
       "policy: match window must be 1 to 100 days, got 101"},
      {"a row's money",
       {inCurrency(row(7, Psp, "", 1000, at(0)), "EUR")},
       {},
       "transaction 7: unsupported currency \"EUR\": the book accepts TRY"},
      {"a repeated ID", {valid5, valid5}, {}, "duplicate transaction ID 5"},
      {"the first repeat in book order, whatever the IDs",
       {row(9, Bank, "", 1, at(0)), row(3, Psp, "", 1, at(0)), row(9, Psp, "", 1, at(0)),
        row(3, Bank, "", 1, at(0))},
       {},
       "duplicate transaction ID 9"},
      {"the repeated row's money first",
       {valid5, negative5},
       {},
       "transaction 5: money amounts must be nonnegative; use direction for debits"},
      {"the book total",
       {row(1, Bank, "", kMax, at(0)), row(2, Bank, "", 1, at(0))},
       {},
       "book total exceeds int64 minor units"},
      {"commissions count toward the total",
       {row(1, Bank, "", 1, at(0)), commissionOver},
       {},
       "book total exceeds int64 minor units"},
      {"a confirmed match of another kind",
       pair,
       {.Confirmed = {{.Kind = "tolerant", .ScoreBP = 9000, .TxIDs = {1, 2}}}},
       "confirmed match 0 has kind \"tolerant\", want manual"},
      {"an empty confirmed match",
       pair,
       {.Confirmed = {manual({1, 2}), manual({})}},
       "confirmed match 1 is empty"},
      {"a confirmed row outside the book",
       pair,
       {.Confirmed = {manual({1, 99})}},
       "confirmed match 0 names transaction 99, which is not in the book"},
      {"a row in two confirmed matches",
       pair,
       {.Confirmed = {manual({1, 2}), manual({2, 1})}},
       "transaction 2 is in more than one confirmed match"},
      {"a row twice in one confirmed match",
       pair,
       {.Confirmed = {manual({1, 2, 1})}},
       "transaction 1 is in more than one confirmed match"},
      {"one source",
       {row(1, Bank, "", 1, at(0)), row(2, Bank, "", 1, at(0))},
       {.Confirmed = {manual({1, 2})}},
       "confirmed match 0 holds rows of one source only"},
      {"two currencies",
       {row(1, Psp, "", 1, at(0)), inCurrency(row(2, Bank, "", 1, at(0)), "EUR")},
       {.Policy =
            [] {
              domain::Policy p = domain::DefaultPolicy();
              p.Currencies = {"TRY", "EUR"};
              return p;
            }(),
        .Confirmed = {manual({1, 2})}},
       "confirmed match 0 holds rows of more than one currency"},
  };
  // ASSERT_FALSE ends the test on an unexpected success, since got.error() would then hold no
  // error to read.
  for (const ErrorCase& ec : cases) {
    const temel::HataVeya<Result> got = RunWith(ec.book, ec.options);
    ASSERT_FALSE(got.has_value()) << ec.name;
    EXPECT_EQ(got.error().Metin(), ec.want) << ec.name;
  }
}

// EUR sorts before TRY byte for byte, so its matches come right after the confirmed one even
// though the policy and the book list TRY first; within EUR the exact pair precedes the split. The
// confirmed match pairs 1000 with 950, and that 50 gap is reported last, as onMatch(0).
TEST(Run, CurrenciesInCodeOrderAfterTheConfirmedMatches) {
  Options options;
  options.Policy.Currencies = {"TRY", "EUR"};
  options.Confirmed = {manual({1, 2})};
  const auto eur = [](domain::Transaction t) { return inCurrency(std::move(t), "EUR"); };
  const std::vector<domain::Transaction> book = {
      row(20, Psp, "T", 300, at(0)),       row(22, Bank, "", 800, at(0)),
      row(21, Bank, "T", 300, at(2)),      row(1, Psp, "", 1000, at(0)),
      row(2, Bank, "", 950, at(0)),        eur(row(13, Psp, "S", 1000, at(0))),
      eur(row(14, Bank, "S", 600, at(1))), eur(row(15, Bank, "S", 400, at(1))),
      eur(row(12, Psp, "", 700, at(0))),   eur(row(11, Bank, "E", 500, at(1))),
      eur(row(10, Psp, "E", 500, at(0))),
  };
  const Result got = ranOK(book, options);
  EXPECT_EQ(got.Matches,
            (std::vector<Match>{manual({1, 2}),
                                exact(10, 11),
                                {.Kind = "split", .ScoreBP = 10000, .TxIDs = {13, 15, 14}},
                                exact(20, 21)}));
  EXPECT_EQ(got.Discrepancies,
            (std::vector<Discrepancy>{onRow(12, c::Missing, 700), onRow(22, c::Unknown, 800),
                                      onMatch(0, c::Unknown, 50)}));
  EXPECT_EQ(got.TxCount, book.size());
}

// result already has matches, so the whole-list shortcut is skipped: part's discrepancy at
// MatchIdx 0 moves to 2, the count of earlier matches, while the row discrepancy has no index to
// shift. Rivals merge by ID, with the repeated 9 carried over unchanged.
TEST(Run, LaterCurrenciesPointPastEarlierMatches) {
  Result result;
  result.Matches = {manual({1, 2}), exact(3, 4)};
  result.Discrepancies = {onMatch(0, c::Unknown, 5)};
  matching::Contest rivals = {{3, {4}}};
  Reconciled part;
  part.matches = {{.Kind = "group", .ScoreBP = 10000, .TxIDs = {5, 6, 7}}};
  part.discrepancies = {onMatch(0, c::Commission, 40), onRow(8, c::Ambiguous, 10)};
  part.rivals = {{8, {9, 9}}};

  // part is passed by copy, so it still holds its match for the comparison below.
  appendCurrency(result, rivals, part);
  EXPECT_EQ(result.Matches.size(), 3u);
  EXPECT_EQ(result.Matches.back(), part.matches.front());
  EXPECT_EQ(result.Discrepancies,
            (std::vector<Discrepancy>{onMatch(0, c::Unknown, 5), onMatch(2, c::Commission, 40),
                                      onRow(8, c::Ambiguous, 10)}));
  EXPECT_EQ(rivals, (matching::Contest{{3, {4}}, {8, {9, 9}}}));
}

}  // namespace
}  // namespace engine
