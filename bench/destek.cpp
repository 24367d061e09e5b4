#include "destek.h"

#include <sys/resource.h>

namespace bench {

void TepeBellek(benchmark::State& durum) {
  rusage kullanim{};
  getrusage(RUSAGE_SELF, &kullanim);
  durum.counters["tepe_MiB"] = static_cast<double>(kullanim.ru_maxrss) / 1024.0;
}

}  // namespace bench
