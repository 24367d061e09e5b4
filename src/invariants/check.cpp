/*
 * Checks a run's matches and classifications against its book. It first collects the matched row
 * IDs and fails on the first ID that repeats. It then groups the classifications that name a row
 * by that row's ID. Finally it walks the book in order: a matched row is passed over, and an
 * unmatched row needs at least one classification, each of which must fit the row's amount through
 * fits.
 */
#include "invariants/check.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "temel/bicim.h"
#include "temel/sayi.h"

namespace invariants {
namespace {

// One classification of a row.
struct txDisc {
  std::string typ;
  std::int64_t delta = 0;
};

// For an amount of 1000: refund needs -1000, timing needs 0, and missing, unknown, ambiguous and
// duplicate need 1000. Partial and commission need a value from 0 to 999. Any other type fails.
bool fits(const txDisc& d, std::int64_t amount) {
  namespace c = classification;
  // Checked, because the book may hold any amount when this is called on its own.
  if (d.typ == c::Refund) return temel::Cikar(0, amount) == d.delta;
  if (d.typ == c::Timing) return d.delta == 0;
  if (d.typ == c::Missing || d.typ == c::Unknown || d.typ == c::Ambiguous || d.typ == c::Duplicate)
    return d.delta == amount;
  if (d.typ == c::Partial || d.typ == c::Commission) return d.delta >= 0 && d.delta < amount;
  return false;
}

}  // namespace

temel::Durum Check(std::span<const domain::Transaction> book,
                   std::span<const matching::Match> matches,
                   std::span<const classification::Discrepancy> discrepancies) {
  std::unordered_set<std::int64_t> matched;
  for (const matching::Match& m : matches) {
    for (std::int64_t id : m.TxIDs) {
      // A row named twice inside one match also fails here.
      if (!matched.insert(id).second)
        return std::unexpected(
            temel::Hataf("invariant 2 violated: transaction %d in more than one match group", id));
    }
  }

  std::unordered_map<std::int64_t, std::vector<txDisc>> classified;
  for (const classification::Discrepancy& d : discrepancies) {
    // Entries that name no row, such as those about a match, are dropped and satisfy no row.
    if (d.TxID) classified[*d.TxID].push_back({d.Type, d.DeltaKurus});
  }

  for (const domain::Transaction& t : book) {
    // A matched row's entries are never examined. A matched ID that is not in the book is not
    // reported.
    if (matched.contains(t.ID)) continue;
    const auto it = classified.find(t.ID);
    if (it == classified.end())
      return std::unexpected(temel::Hataf(
          "invariant 1 violated: transaction %d (%d kurus) is neither matched nor classified", t.ID,
          t.AmountKurus));
    for (const txDisc& d : it->second) {
      if (!fits(d, t.AmountKurus))
        return std::unexpected(
            temel::Hataf("invariant 3 violated: tx %d amount %d classified %s with delta %d", t.ID,
                         t.AmountKurus, d.typ, d.delta));
    }
  }
  return {};
}

}  // namespace invariants
