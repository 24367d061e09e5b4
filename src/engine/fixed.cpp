/*
 * Checks the confirmed matches given to a run and works out the amount differences inside each.
 * checkFixed must succeed first: it returns the IDs of every confirmed row, and fixedDifferences
 * relies on it to find each row without a null check. Differences are reported against the match
 * index j, as commissions of marketplace rows and as Unknown gaps between sides.
 */
#include <set>
#include <string>

#include "engine/steps_ic.h"
#include "temel/bicim.h"

namespace engine {

// Stops at the first problem. The match number in each message is its zero-based position in
// confirmed.
temel::HataVeya<matching::IDSet> checkFixed(std::span<const matching::Match> confirmed,
                                            const RowIndex& rows) {
  matching::IDSet fixed;
  for (std::size_t i = 0; i < confirmed.size(); ++i) {
    const matching::Match& m = confirmed[i];
    if (m.Kind != "manual")
      return std::unexpected(
          temel::Hataf("confirmed match %d has kind %q, want manual", i, m.Kind));
    if (m.TxIDs.empty()) return std::unexpected(temel::Hataf("confirmed match %d is empty", i));
    std::set<std::string> sources;
    std::set<std::string> currencies;
    for (std::int64_t id : m.TxIDs) {
      const domain::Transaction* row = rows.find(id);
      if (row == nullptr)
        return std::unexpected(temel::Hataf(
            "confirmed match %d names transaction %d, which is not in the book", i, id));
      // The insert fails on an ID seen before, whether in an earlier match or earlier in this one,
      // so a row repeated within one match also gets this message.
      if (!fixed.insert(id).second)
        return std::unexpected(
            temel::Hataf("transaction %d is in more than one confirmed match", id));
      sources.insert(row->Source.value);
      currencies.insert(row->Currency);
    }
    if (sources.size() < 2)
      return std::unexpected(temel::Hataf("confirmed match %d holds rows of one source only", i));
    if (currencies.size() > 1)
      return std::unexpected(
          temel::Hataf("confirmed match %d holds rows of more than one currency", i));
  }
  return fixed;
}

// The rows of a confirmed match are distinct and every amount counts toward the book
// total, which fits in 64 bits; so do these sums and their differences.
std::vector<classification::Discrepancy> fixedDifferences(std::size_t j,
                                                          const matching::Match& match,
                                                          const RowIndex& rows) {
  std::vector<classification::Discrepancy> found;
  std::int64_t bank = 0;
  std::int64_t net = 0;
  std::int64_t gross = 0;
  std::int64_t expected = 0;
  bool hasBank = false;
  bool hasMarketplace = false;
  bool hasExpected = false;
  for (std::int64_t id : match.TxIDs) {
    // checkFixed has found every row of the match.
    const domain::Transaction& t = *rows.find(id);
    // Debits count negatively: a credit of 1000 against a bank debit of 1000 gives a gap of 2000.
    const auto signedAmount = [&t](std::int64_t x) {
      return t.Direction == domain::Debit ? -x : x;
    };
    if (t.Source == domain::Bank) {
      bank += signedAmount(t.AmountKurus);
      hasBank = true;
    } else if (t.Source == domain::Marketplace) {
      net += signedAmount(t.AmountKurus);
      gross += signedAmount(t.GrossKurus);
      hasMarketplace = true;
      if (t.CommissionKurus > 0)
        found.push_back({.MatchIdx = j,
                         .Type = std::string(classification::Commission),
                         .DeltaKurus = t.CommissionKurus});
    } else {
      expected += signedAmount(t.AmountKurus);
      hasExpected = true;
    }
  }

  const auto compare = [&](std::int64_t a, std::int64_t b) {
    if (a != b)
      found.push_back({.MatchIdx = j,
                       .Type = std::string(classification::Unknown),
                       .DeltaKurus = a > b ? a - b : b - a});
  };
  // With a marketplace row, expected rows meet its gross and bank rows meet its net, each only
  // when that side is present; otherwise expected meets bank. For expected 900, a payout of gross
  // 1000 and net 850, and bank 800, the gaps are 100 and 50, listed after the commission of 150
  // found in the loop.
  if (hasMarketplace) {
    if (hasExpected) compare(expected, gross);
    if (hasBank) compare(net, bank);
  } else {
    compare(expected, bank);
  }
  return found;
}

}  // namespace engine
