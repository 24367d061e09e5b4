#include "matching/exact.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "matching/days.h"
#include "matching/order.h"
#include "matching/stages_ic.h"

namespace matching {

std::vector<Match> MatchExact(Pool& pool) {
  // By the pool's numbered (counterparty, reference) keys; a key's rows of other
  // amounts are passed over.
  std::vector<std::uint32_t> keys(pool.others.size(), RowKeys::kNone);
  for (std::size_t j = 0; j < pool.others.size(); ++j) {
    const domain::Transaction& o = *pool.others[j];
    // Payouts are matched through their groups, never directly against an expected row.
    if (o.Source == domain::Marketplace && o.Direction == domain::Credit) continue;
    keys[j] = pool.keysOf(o).ref;
  }
  const KeyBuckets index(keys, pool.keys().refCount());

  std::vector<bool> taken(pool.others.size());
  std::vector<std::size_t> matchedExpected;
  std::vector<std::size_t> matchedOthers;
  std::vector<Match> matches;
  for (std::size_t i = 0; i < pool.expected.size(); ++i) {
    const domain::Transaction& e = *pool.expected[i];
    for (std::size_t j : index.at(pool.keysOf(e).ref)) {
      const domain::Transaction& o = *pool.others[j];
      if (taken[j] || o.AmountKurus != e.AmountKurus || o.Direction != e.Direction ||
          DayDiff(o.OccurredAt, e.OccurredAt) > pool.policy().MatchWindowDays)
        continue;
      taken[j] = true;
      matchedExpected.push_back(i);
      matchedOthers.push_back(j);
      matches.push_back({.Kind = "exact", .ScoreBP = 10000, .TxIDs = {e.ID, o.ID}});
      break;
    }
  }

  std::ranges::sort(matchedOthers);
  pool.expected = remove(std::move(pool.expected), matchedExpected);
  pool.others = remove(std::move(pool.others), matchedOthers);
  return matches;
}

}  // namespace matching
