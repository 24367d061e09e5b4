#include "destek.h"
#include "donustur/donustur.h"

namespace {

// The amount and date readers run once per statement cell.
void BM_Kurus(benchmark::State& durum) {
  for (auto _ : durum) benchmark::DoNotOptimize(donustur::Kurus("₺ 1.234.567,891 B", ""));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Kurus);

void BM_SayiKurus(benchmark::State& durum) {
  for (auto _ : durum) benchmark::DoNotOptimize(donustur::SayiKurus("1234.5678E-2"));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_SayiKurus);

// The first layout of the default list and the last one, which every other is tried
// before.
void BM_GunIlkDuzen(benchmark::State& durum) {
  for (auto _ : durum) benchmark::DoNotOptimize(donustur::Gun("2024-01-05", ""));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_GunIlkDuzen);

void BM_GunSonDuzen(benchmark::State& durum) {
  for (auto _ : durum) benchmark::DoNotOptimize(donustur::Gun("05-01-2024 14:30", ""));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_GunSonDuzen);

void BM_TurBul(benchmark::State& durum) {
  for (auto _ : durum)
    benchmark::DoNotOptimize(donustur::TurBul("hepsiburada", "Kargo katkı payı gideri"));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_TurBul);

}  // namespace
