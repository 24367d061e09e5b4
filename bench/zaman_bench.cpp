/*
 * Times formatting a fixed TRT instant with a day-and-minute layout, and parsing an RFC 3339
 * timestamp with nanoseconds and an offset. Each benchmark records its peak memory.
 */
#include "destek.h"
#include "temel/zaman.h"

namespace {

const temel::Zaman kAn = temel::Zaman::Tarih(2026, 10, 5, 14, 3, 7, 123'456'789, temel::TRT);

void BM_Bicimle(benchmark::State& durum) {
  for (auto _ : durum) benchmark::DoNotOptimize(kAn.Bicimle("02.01.2006 15:04"));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Bicimle);

void BM_Rfc3339Oku(benchmark::State& durum) {
  for (auto _ : durum)
    benchmark::DoNotOptimize(temel::Zaman::Rfc3339Oku("2026-10-05T14:03:07.123456789+03:00"));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Rfc3339Oku);

}  // namespace
