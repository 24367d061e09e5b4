#include "matching/groups.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "matching/order.h"
#include "matching/stages_ic.h"
#include "matching/subset_ic.h"
#include "temel/sayi.h"

namespace matching {
namespace {

bool isPayout(const domain::Transaction& t) {
  return t.Source == domain::Marketplace && t.Direction == domain::Credit && t.GrossKurus > 0;
}

// The target plus every absolute value fits in 64 bits, so no partial sum of any
// search can overflow.
bool fitsInt64(std::int64_t target, std::span<const std::int64_t> values) {
  std::int64_t total = target;
  for (std::int64_t v : values) {
    const std::optional<std::int64_t> next = temel::Topla(total, v < 0 ? -v : v);
    if (!next) return false;
    total = *next;
  }
  return true;
}

// The one candidate that the payout names by its reference for its whole gross amount;
// two such candidates name none.
std::optional<std::size_t> namedOrder(const domain::Transaction& payout,
                                      std::span<const domain::Transaction* const> expected,
                                      std::span<const std::size_t> candidates) {
  std::optional<std::size_t> named;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const domain::Transaction& e = *expected[candidates[k]];
    if (!RefsAgree(payout, e) || e.Direction != domain::Credit ||
        e.AmountKurus != payout.GrossKurus) {
      continue;
    }
    if (named) return std::nullopt;
    named = k;
  }
  return named;
}

// Solution positions to the expected rows' positions in the pool.
std::vector<std::size_t> pick(std::span<const std::size_t> solution,
                              std::span<const std::size_t> candidates) {
  std::vector<std::size_t> rows;
  rows.reserve(solution.size());
  for (std::size_t k : solution) rows.push_back(candidates[k]);
  return rows;
}

// Picks the search by the number of values; its buffers serve every payout of a call.
class groupSearch {
 public:
  explicit groupSearch(const domain::Policy& policy)
      : memberCap_(policy.GroupMemberCap), budget_(policy.GroupSearchStates) {}

  // Nothing when the search ran out of states before it could decide.
  std::optional<subsetSolutions> solve(std::span<const std::int64_t> values, std::int64_t target) {
    constexpr std::size_t kMitmLimit = 32;
    if (static_cast<std::int64_t>(values.size()) <= memberCap_) return depthFirst(values, target);
    if (values.size() <= kMitmLimit) return mitm_.search(values, target);
    memoTables::outcome o = memo_.search(values, target, budget_);
    if (!o.ok) return std::nullopt;
    return std::move(o.solutions);
  }

 private:
  std::int64_t memberCap_;
  std::int64_t budget_;
  mitmBuffers mitm_;
  memoTables memo_;
};

// The expected rows a payout may stand for: its counterparty's rows with an amount,
// dated within the group window up to the payout, not taken by an earlier group.
class candidateIndex {
 public:
  candidateIndex(std::span<const domain::Transaction* const> expected, std::int64_t windowDays)
      : expected_(expected), window_(std::chrono::hours(24 * windowDays)) {
    // Pool order is time order, so each counterparty's list is too.
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (expected[i]->AmountKurus > 0) byCounterparty_[expected[i]->CounterpartyRef].push_back(i);
    }
  }

  // Fills the candidates' positions and their values, debits negative, in pool order.
  void collect(const domain::Transaction& payout, const std::vector<bool>& used,
               std::vector<std::size_t>& positions, std::vector<std::int64_t>& values) const {
    positions.clear();
    values.clear();
    const auto it = byCounterparty_.find(payout.CounterpartyRef);
    if (it == byCounterparty_.end()) return;
    const temel::Zaman earliest = payout.OccurredAt.Ekle(-window_);
    const std::vector<std::size_t>& rows = it->second;
    auto p = std::partition_point(rows.begin(), rows.end(), [&](std::size_t i) {
      return expected_[i]->OccurredAt < earliest;
    });
    for (; p != rows.end() && expected_[*p]->OccurredAt <= payout.OccurredAt; ++p) {
      if (used[*p]) continue;
      const domain::Transaction& e = *expected_[*p];
      positions.push_back(*p);
      values.push_back(e.Direction == domain::Debit ? -e.AmountKurus : e.AmountKurus);
    }
  }

 private:
  std::span<const domain::Transaction* const> expected_;
  temel::Sure window_;
  std::unordered_map<std::string, std::vector<std::size_t>> byCounterparty_;
};

}  // namespace

GroupResult MatchGroups(Pool& pool) {
  const PoolRows& expected = pool.expected;
  const candidateIndex index(expected, pool.policy().GroupWindowDays);
  groupSearch search(pool.policy());

  GroupResult out;
  std::vector<bool> used(expected.size());
  std::vector<bool> contested(expected.size());
  std::vector<std::size_t> usedPositions;
  std::vector<std::size_t> droppedPayouts;
  std::vector<std::size_t> candidates;
  std::vector<std::int64_t> values;
  for (std::size_t j = 0; j < pool.others.size(); ++j) {
    const domain::Transaction& x = *pool.others[j];
    if (!isPayout(x)) continue;
    index.collect(x, used, candidates, values);

    std::optional<subsetSolutions> found;
    if (fitsInt64(x.GrossKurus, values)) {
      if (const std::optional<std::size_t> named = namedOrder(x, expected, candidates)) {
        found.emplace().record({*named});
      } else {
        found = search.solve(values, x.GrossKurus);
      }
    }
    if (!found) {
      out.unsettled.push_back(x.ID);
      droppedPayouts.push_back(j);
      continue;
    }
    if (found->count == 0) {
      pool.settlePayout(x.ID);
      continue;
    }

    const std::vector<std::size_t> members = pick(found->first, candidates);
    if (found->count == 2 ||
        std::any_of(members.begin(), members.end(), [&](std::size_t i) { return contested[i]; })) {
      std::vector<std::size_t> rows = members;
      for (std::size_t i : pick(found->second, candidates)) {
        if (std::find(rows.begin(), rows.end(), i) == rows.end()) rows.push_back(i);
      }
      for (std::size_t i : rows) {
        contested[i] = true;
        add(out.contest, x.ID, expected[i]->ID);
      }
      continue;
    }

    Match& m = out.matches.emplace_back(Match{.Kind = "group", .ScoreBP = 10000, .TxIDs = {}});
    for (std::size_t i : members) {
      used[i] = true;
      usedPositions.push_back(i);
      m.TxIDs.push_back(expected[i]->ID);
    }
    m.TxIDs.push_back(x.ID);
    droppedPayouts.push_back(j);
    pool.settlePayout(x.ID);
  }

  std::sort(usedPositions.begin(), usedPositions.end());
  pool.expected = remove(std::move(pool.expected), usedPositions);
  pool.others = remove(std::move(pool.others), droppedPayouts);
  return out;
}

}  // namespace matching
