#include "destek.h"

#include <sys/resource.h>

#include <fstream>

namespace bench {

void TepeBellek(benchmark::State& durum) {
  rusage kullanim{};
  getrusage(RUSAGE_SELF, &kullanim);
  durum.counters["tepe_MiB"] = static_cast<double>(kullanim.ru_maxrss) / 1024.0;
}

void TepeyiSifirla() {
  // Linux resets the peak resident size of the process when "5" is written here.
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
