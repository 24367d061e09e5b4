#include <cstdint>
#include <vector>

#include "destek.h"
#include "domain/domain.h"
#include "matching/matching.h"

namespace {

domain::Transaction credit(std::int64_t id, const domain::SourceType& source, std::int64_t amount) {
  domain::Transaction t;
  t.ID = id;
  t.Source = source;
  t.CounterpartyRef = "trendyol";
  t.AmountKurus = amount;
  t.Currency = "TRY";
  t.OccurredAt = temel::Zaman::Tarih(2026, 10, 10, 0, 0, 0, 0, temel::UTC);
  t.Direction = domain::Credit;
  return t;
}

// One payout and n expected rows of its day whose amounts are even and spread without
// pattern, so that few subsets repeat a sum; the gross is odd and near half the total,
// where the bounds cut least, so no subset adds up to it and every search runs to its end
// or to its budget.
std::vector<domain::Transaction> noSolution(std::int64_t n) {
  std::vector<domain::Transaction> rows;
  std::int64_t total = 0;
  for (std::int64_t k = 1; k <= n; ++k) {
    const std::int64_t amount = 2 * (1'000'000 + (k * k * 7'919) % 99'999'989);
    rows.push_back(credit(k, domain::Psp, amount));
    total += amount;
  }
  domain::Transaction payout = credit(n + 1, domain::Marketplace, (total / 2) | 1);
  payout.GrossKurus = payout.AmountKurus;
  rows.push_back(payout);
  return rows;
}

// Arguments: candidates, GroupMemberCap, GroupSearchStates.
void BM_GroupNoSolution(benchmark::State& durum) {
  bench::TepeyiSifirla();
  const std::vector<domain::Transaction> rows = noSolution(durum.range(0));
  domain::Policy policy = domain::DefaultPolicy();
  policy.GroupMemberCap = durum.range(1);
  policy.GroupSearchStates = durum.range(2);
  bool unsettled = false;
  for (auto _ : durum) {
    matching::Pool pool = matching::NewPool(rows, {}, policy);
    const matching::GroupResult got = matching::MatchGroups(pool);
    unsettled = !got.unsettled.empty();
  }
  // Whether the search ran out of states rather than proving that no subset fits.
  durum.counters["unsettled"] = unsettled ? 1 : 0;
  bench::TepeBellek(durum);
}
BENCHMARK(BM_GroupNoSolution)
    ->Args({20, 20, 200'000})
    ->Args({24, 24, 200'000})
    ->Args({32, 20, 200'000})
    ->Args({60, 20, 200'000})
    ->Args({60, 20, 20'000'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
