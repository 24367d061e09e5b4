/*
 * Times building a matching pool and then running the exact matcher and the split matcher on it,
 * over synthetic months of 1,000 to 100,000 payouts. The rows are built once per argument, and a
 * new pool is made from them in every iteration, so each iteration starts from the same rows.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "destek.h"
#include "domain/domain.h"
#include "matching/matching.h"

namespace {

// Every row is a TRY credit at midnight UTC on October 1 + day of 2026.
domain::Transaction row(std::int64_t id, const domain::SourceType& source, const char* counterparty,
                        std::string ref, std::int64_t amount, int day) {
  domain::Transaction t;
  t.ID = id;
  t.Source = source;
  t.ExternalRef = std::move(ref);
  t.CounterpartyRef = counterparty;
  t.AmountKurus = amount;
  t.Currency = "TRY";
  t.OccurredAt = temel::Zaman::Tarih(2026, 10, 1 + day, 0, 0, 0, 0, temel::UTC);
  t.Direction = domain::Credit;
  return t;
}

// A month of n payouts: a third arrive whole, a third in two transfers, a third never.
std::vector<domain::Transaction> book(std::int64_t n) {
  std::vector<domain::Transaction> rows;
  // Pre-incremented below, so IDs run 1, 2, 3 … with no gaps across expected and bank rows.
  std::int64_t id = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    const std::string ref = "PO" + std::to_string(i);
    // Amounts cycle through 9,973 values starting at 10,000, so rows far apart can share an
    // amount.
    const std::int64_t amount = 10'000 + i % 9973;
    // day is at most 27, so the latest bank row, day + 2, falls on October 30, still a valid date.
    const int day = static_cast<int>(i % 28);
    const char* party = i % 2 == 0 ? "trendyol" : "hepsiburada";
    rows.push_back(row(++id, domain::Psp, party, ref, amount, day));
    if (i % 3 == 0) {
      rows.push_back(row(++id, domain::Bank, party, ref, amount, day + 1));
    } else if (i % 3 == 1) {
      // The two transfers add up to the payout exactly, e.g. 10,001 splits into 5,000 and 5,001.
      rows.push_back(row(++id, domain::Bank, party, ref, amount / 2, day + 1));
      rows.push_back(row(++id, domain::Bank, party, ref, amount - amount / 2, day + 2));
    }
  }
  return rows;
}

void BM_PoolExactSplit(benchmark::State& durum) {
  const std::vector<domain::Transaction> rows = book(durum.range(0));
  const domain::Policy policy = domain::DefaultPolicy();
  for (auto _ : durum) {
    matching::Pool pool = matching::NewPool(rows, {}, policy);
    benchmark::DoNotOptimize(matching::MatchExact(pool));
    benchmark::DoNotOptimize(matching::MatchSplits(pool));
  }
  // Items are all rows, not payouts: n = 1,000 gives 1,000 expected, 334 whole and 666 split bank
  // rows, 2,000 in all.
  durum.SetItemsProcessed(static_cast<std::int64_t>(durum.iterations()) *
                          static_cast<std::int64_t>(rows.size()));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_PoolExactSplit)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
