#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "destek.h"
#include "engine/engine.h"

namespace {

// A month of four counterparties' payouts and the bank rows that settle them: most
// arrive on time with the payout's reference, the rest without a reference, short by a
// commission, or late, so that every stage and the classification have work.
std::vector<domain::Transaction> monthBook(std::int64_t payouts) {
  const std::array<std::string, 4> counterparties = {"trendyol", "hepsiburada", "iyzico", "paytr"};
  std::mt19937_64 random(20261001);
  const auto uniform = [&random](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
  };
  const auto moment = [](std::int64_t second) {
    return temel::Zaman::Tarih(2026, 10, 1, 0, 0, static_cast<int>(second), 0, temel::TRT);
  };
  constexpr std::int64_t kMonth = 30 * 86400;
  constexpr std::int64_t kDay = 86400;

  std::vector<domain::Transaction> book;
  book.reserve(static_cast<std::size_t>(2 * payouts));
  for (std::int64_t i = 0; i < payouts; ++i) {
    domain::Transaction expected;
    expected.ID = 2 * i + 1;
    expected.Source = domain::Psp;
    expected.ExternalRef = "PO" + std::to_string(100000 + i);
    expected.CounterpartyRef = counterparties[static_cast<std::size_t>(i % 4)];
    expected.AmountKurus = uniform(1000, 5000000);
    expected.Currency = "TRY";
    const std::int64_t due = uniform(0, kMonth);
    expected.OccurredAt = moment(due);
    expected.Direction = uniform(0, 19) == 0 ? domain::Debit : domain::Credit;
    expected.Status = domain::Unmatched;

    domain::Transaction bank = expected;
    bank.ID = 2 * i + 2;
    bank.Source = domain::Bank;
    bank.OccurredAt = moment(due + uniform(0, 2 * kDay));
    switch (uniform(0, 9)) {
      case 0:
        bank.ExternalRef.clear();
        break;
      case 1:
        bank.AmountKurus -= bank.AmountKurus / 10;
        break;
      case 2:
        bank.OccurredAt = moment(due + uniform(4 * kDay, 20 * kDay));
        break;
      default:
        break;
    }
    book.push_back(std::move(expected));
    book.push_back(std::move(bank));
  }
  return book;
}

// Runs the book and reports its discrepancies, rows per second and peak memory.
void runBook(benchmark::State& state, const std::vector<domain::Transaction>& book) {
  bench::TepeyiSifirla();
  // One untimed run first: a large month would otherwise be timed once, on memory fresh
  // from the system, while a small one is timed over many runs on reused memory.
  benchmark::DoNotOptimize(engine::Run(book));
  std::size_t discrepancies = 0;
  for (auto _ : state) {
    temel::HataVeya<engine::Result> result = engine::Run(book);
    if (!result) {
      state.SkipWithError(result.error().Metin().c_str());
      return;
    }
    discrepancies = result->Discrepancies.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["discrepancies"] = static_cast<double>(discrepancies);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(book.size()));
  bench::TepeBellek(state);
}

// Three sizes 10x apart show how the run grows; 10,000 payouts is the typical month of
// the size of the adversarial ones below.
void BM_RunMonth(benchmark::State& state) { runBook(state, monthBook(state.range(0))); }
BENCHMARK(BM_RunMonth)
    ->Arg(2'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond);

// The largest month a statement pair may give, 10,000 expected payouts and 10,000 bank
// rows of one counterparty on one day without references, the amounts drawn from
// `values`: every row competes with every row of its amount, and with 0.1% apart values
// also with the rows within the tolerance.
std::vector<domain::Transaction> crowdedBook(std::span<const std::int64_t> values) {
  constexpr std::int64_t kRows = 10'000;
  std::mt19937_64 random(20261101);
  std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
  std::vector<domain::Transaction> book;
  book.reserve(2 * kRows);
  for (std::int64_t i = 0; i < 2 * kRows; ++i) {
    domain::Transaction t;
    t.ID = i + 1;
    t.Source = i < kRows ? domain::Psp : domain::Bank;
    t.CounterpartyRef = "trendyol";
    t.AmountKurus = values[pick(random)];
    t.Currency = "TRY";
    t.OccurredAt = temel::Zaman::Tarih(2026, 10, 15, 12, 0, 0, 0, temel::TRT);
    t.Direction = domain::Credit;
    t.Status = domain::Unmatched;
    book.push_back(std::move(t));
  }
  return book;
}

void BM_RunOneAmount(benchmark::State& state) {
  const std::array<std::int64_t, 1> values = {125'000};
  runBook(state, crowdedBook(values));
}
BENCHMARK(BM_RunOneAmount)->Unit(benchmark::kMillisecond);

void BM_RunFewAmounts(benchmark::State& state) {
  const std::array<std::int64_t, 5> values = {50'000, 99'900, 100'000, 125'000, 250'000};
  runBook(state, crowdedBook(values));
}
BENCHMARK(BM_RunFewAmounts)->Unit(benchmark::kMillisecond);

}  // namespace
