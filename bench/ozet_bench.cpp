/*
 * Times temel::Sha256Hex over a 1 MiB buffer of one repeated byte, reporting bytes per second and
 * peak memory.
 */
#include <string>

#include "destek.h"
#include "temel/ozet.h"

namespace {

void BM_Sha256(benchmark::State& durum) {
  const std::string veri(static_cast<std::size_t>(durum.range(0)), 'a');
  for (auto _ : durum) benchmark::DoNotOptimize(temel::Sha256Hex(veri));
  durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations()) * durum.range(0));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Sha256)->Arg(1 << 20);

}  // namespace
