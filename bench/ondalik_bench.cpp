/*
 * Times temel::OndalikOku on one fixed decimal string with an exponent, and temel::KisaMetin on
 * one double, each reporting peak memory.
 */
#include "destek.h"
#include "temel/ondalik.h"

namespace {

void BM_OndalikOku(benchmark::State& durum) {
  for (auto _ : durum) benchmark::DoNotOptimize(temel::OndalikOku("-1234567.891e-3"));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_OndalikOku);

void BM_KisaMetin(benchmark::State& durum) {
  for (auto _ : durum) benchmark::DoNotOptimize(temel::KisaMetin(1234.5678901234));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_KisaMetin);

}  // namespace
