#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Records the process's peak resident memory so far as the counter "tepe_MiB".
void TepeBellek(benchmark::State& durum);

// Starts the peak anew from the memory held now, so that building a large input before
// the timed loop, or an earlier benchmark, does not count in "tepe_MiB".
void TepeyiSifirla();

// The whole file as bytes; empty when it cannot be read.
std::string DosyaOku(const std::string& yol);

}  // namespace bench
