/*
 * Runs the engine with two confirmed matches: a fixed one of rows 1 and 2, and one holding each
 * case's rows. It checks that the matches come back unchanged and which differences the second
 * match yields.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_test.h"

namespace engine {
namespace {

using namespace classification::entries;
using namespace matching::testrows;
using classification::Discrepancy;
using domain::Bank;
using domain::Debit;
using domain::Psp;
namespace c = classification;

// A payout row without reference at time 0. In the commission case a bank credit of 850 leaves no
// gap, which shows its net is gross minus commission.
domain::Transaction payout(std::int64_t id, std::int64_t gross, std::int64_t commission) {
  return payoutRow(id, "", gross, commission, at(0));
}

TEST(ConfirmedMatch, DifferencesBetweenItsSides) {
  struct FixedCase {
    std::string name;
    std::vector<domain::Transaction> rows;  // all in one confirmed match, after a first one
    std::vector<Discrepancy> want;
  };
  // In the three-sided case, expected 900 against gross 1000 gives 100 and net 850 against bank
  // 800 gives 50, both listed after the commission.
  const FixedCase cases[] = {
      {"equal sides", {row(3, Psp, "", 1000, at(0)), row(4, Bank, "", 1000, at(0))}, {}},
      {"bank short",
       {row(3, Psp, "", 1000, at(0)), row(4, Bank, "", 950, at(0))},
       {onMatch(1, c::Unknown, 50)}},
      {"opposite directions",
       {row(3, Psp, "", 1000, at(0)), row(4, Bank, "", 1000, at(0), Debit)},
       {onMatch(1, c::Unknown, 2000)}},
      {"a payout's commission",
       {payout(3, 1000, 150), row(4, Bank, "", 850, at(0))},
       {onMatch(1, c::Commission, 150)}},
      {"expected against gross, net against bank",
       {row(3, Psp, "", 900, at(0)), payout(4, 1000, 150), row(5, Bank, "", 800, at(0))},
       {onMatch(1, c::Commission, 150), onMatch(1, c::Unknown, 100), onMatch(1, c::Unknown, 50)}},
      {"a payout without bank rows",
       {row(3, Psp, "", 1000, at(0)), payout(4, 1000, 150)},
       {onMatch(1, c::Commission, 150)}},
  };
  for (const FixedCase& fc : cases) {
    SCOPED_TRACE(fc.name);
    std::vector<domain::Transaction> book = {row(1, Psp, "", 10, at(0)),
                                             row(2, Bank, "", 10, at(0))};
    Options options;
    // Both matches are manual, as checkFixed demands. The second starts empty and takes each case
    // row below, so every expected difference sits at match index 1.
    options.Confirmed = {manual({1, 2}), manual({})};
    for (const domain::Transaction& t : fc.rows) {
      book.push_back(t);
      options.Confirmed[1].TxIDs.push_back(t.ID);
    }
    const Result got = ranOK(book, options);
    EXPECT_EQ(got.Matches, options.Confirmed);
    EXPECT_EQ(got.Discrepancies, fc.want);
  }
}

}  // namespace
}  // namespace engine
