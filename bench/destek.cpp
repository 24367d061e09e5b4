#include "destek.h"

#include <malloc.h>
#include <sys/resource.h>

#include <fstream>

namespace bench {

void TepeBellek(benchmark::State& durum) {
  rusage kullanim{};
  getrusage(RUSAGE_SELF, &kullanim);
  durum.counters["tepe_MiB"] = static_cast<double>(kullanim.ru_maxrss) / 1024.0;
}

void TepeyiSifirla() {
  // Memory freed by earlier benchmarks goes back to the system first, so that only what
  // is still held counts; Linux then resets the peak when "5" is written here.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
