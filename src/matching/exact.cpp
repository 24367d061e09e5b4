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
  // Each row's (counterparty, direction, amount) key: within one (counterparty,
  // reference) key, an equal one is an equal amount and direction, told without reading
  // the row, which a large book holds far from the expected row's.
  std::vector<std::uint32_t> amounts(pool.others.size(), RowKeys::kNone);
  for (std::size_t j = 0; j < pool.others.size(); ++j) {
    const domain::Transaction& o = *pool.others[j];
    // Payouts are matched through their groups, never directly against an expected row.
    if (o.Source == domain::Marketplace && o.Direction == domain::Credit) continue;
    const RowKeys::Ids ids = pool.keysOf(o);
    keys[j] = ids.ref;
    amounts[j] = ids.amount;
  }
  const KeyBuckets index(keys, pool.keys().refCount());

  std::vector<bool> taken(pool.others.size());
  std::vector<std::size_t> matchedExpected;
  std::vector<std::size_t> matchedOthers;
  std::vector<Match> matches;
  // Most rows of a month usually pair here: grown by doubling, the lists would be
  // written again at every step into fresh memory.
  const std::size_t most = std::min(pool.expected.size(), pool.others.size());
  matchedExpected.reserve(most);
  matchedOthers.reserve(most);
  matches.reserve(most);
  for (std::size_t i = 0; i < pool.expected.size(); ++i) {
    const domain::Transaction& e = *pool.expected[i];
    const RowKeys::Ids ids = pool.keysOf(e);
    // A row from elsewhere whose amount no row of the book has carries no amount key.
    const auto sameAmount = [&](std::size_t j) {
      if (ids.amount != RowKeys::kNone || amounts[j] != RowKeys::kNone)
        return ids.amount == amounts[j];
      const domain::Transaction& o = *pool.others[j];
      return o.AmountKurus == e.AmountKurus && o.Direction == e.Direction;
    };
    for (std::size_t j : index.at(ids.ref)) {
      if (taken[j] || !sameAmount(j)) continue;
      const domain::Transaction& o = *pool.others[j];
      if (DayDiff(o.OccurredAt, e.OccurredAt) > pool.policy().MatchWindowDays) continue;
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
