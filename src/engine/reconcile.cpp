#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/steps_ic.h"

namespace engine {
namespace {

void append(std::vector<matching::Match>& to, std::vector<matching::Match>&& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

bool namesRivals(const matching::Contest& contest, std::int64_t id) {
  const auto it = contest.find(id);
  return it != contest.end() && !it->second.empty();
}

}  // namespace

Reconciled reconcile(const matching::BookRows& from, matching::PoolRows rows,
                     const matching::IDSet& fixed, const domain::Policy& policy) {
  matching::Pool pool = matching::NewPool(from, std::move(rows), fixed, policy);
  std::vector<matching::Match> found = matching::MatchExact(pool);
  append(found, matching::MatchSplits(pool));
  // The rivals of the first tolerant pass are stale once groups have settled payouts.
  append(found, matching::MatchTolerant(pool).matches);
  matching::GroupResult groups = matching::MatchGroups(pool);
  append(found, std::move(groups.matches));
  matching::TolerantResult second = matching::MatchTolerant(pool);
  append(found, std::move(second.matches));

  Reconciled out;
  out.matches = matching::JoinPayouts(found);

  // Sorted once and looked up by bisection: few rivals ask, and a hash node per
  // matched row of a large book costs more than the sort.
  std::vector<std::int64_t> matched;
  matched.reserve(pool.rows().size());
  for (const matching::Match& m : out.matches)
    matched.insert(matched.end(), m.TxIDs.begin(), m.TxIDs.end());
  std::ranges::sort(matched);
  // Each entry only touches its own ID's list, so the walk order of the maps is moot.
  for (const auto& [id, list] : groups.contest) {
    for (std::int64_t rival : list)
      if (!std::ranges::binary_search(matched, rival)) out.rivals[id].push_back(rival);
  }
  for (const auto& [id, list] : second.contest) {
    std::vector<std::int64_t>& merged = out.rivals[id];
    merged.insert(merged.end(), list.begin(), list.end());
  }

  std::vector<std::int64_t> ambiguous;
  for (const auto* side : {&pool.expected, &pool.others}) {
    for (const domain::Transaction* t : *side)
      if (namesRivals(groups.contest, t->ID) || namesRivals(second.contest, t->ID))
        ambiguous.push_back(t->ID);
  }

  out.discrepancies = classification::Classify(out.matches, groups.unsettled, ambiguous, pool);
  return out;
}

}  // namespace engine
