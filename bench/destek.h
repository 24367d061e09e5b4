#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Records the process's peak resident memory so far as the counter "tepe_MiB".
void TepeBellek(benchmark::State& durum);

}  // namespace bench
