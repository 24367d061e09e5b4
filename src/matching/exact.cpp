#include "matching/exact.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "matching/days.h"
#include "matching/hash_ic.h"
#include "matching/order.h"
#include "matching/stages_ic.h"

namespace matching {
namespace {

struct key {
  RefKey ref;
  std::int64_t amount = 0;

  friend bool operator==(const key&, const key&) = default;
};

struct keyHash {
  std::size_t operator()(const key& k) const {
    return hashMix(RefKeyHash{}(k.ref), std::hash<std::int64_t>{}(k.amount));
  }
};

}  // namespace

std::vector<Match> MatchExact(Pool& pool) {
  std::unordered_map<key, std::vector<std::size_t>, keyHash> index;
  index.reserve(pool.others.size());
  for (std::size_t j = 0; j < pool.others.size(); ++j) {
    const domain::Transaction& o = *pool.others[j];
    if (o.ExternalRef.empty()) continue;
    // Payouts are matched through their groups, never directly against an expected row.
    if (o.Source == domain::Marketplace && o.Direction == domain::Credit) continue;
    index[{RefKeyOf(o), o.AmountKurus}].push_back(j);
  }

  std::vector<bool> taken(pool.others.size());
  std::vector<std::size_t> matchedExpected;
  std::vector<std::size_t> matchedOthers;
  std::vector<Match> matches;
  for (std::size_t i = 0; i < pool.expected.size(); ++i) {
    const domain::Transaction& e = *pool.expected[i];
    if (e.ExternalRef.empty()) continue;
    const auto bucket = index.find({RefKeyOf(e), e.AmountKurus});
    if (bucket == index.end()) continue;
    for (std::size_t j : bucket->second) {
      const domain::Transaction& o = *pool.others[j];
      if (taken[j] || o.Direction != e.Direction ||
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
