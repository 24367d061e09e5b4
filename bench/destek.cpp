#include "destek.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

std::string DosyaOku(const std::string& yol) {
  std::ifstream girdi(yol, std::ios::binary);
  std::ostringstream metin;
  metin << girdi.rdbuf();
  return metin.str();
}

void TepeBellek(benchmark::State& durum) {
  // The high-water mark that "5" below resets. The maximum that getrusage gives also
  // keeps the peak noted whenever a thread ended (a server's connection thread), which
  // the reset does not clear.
  std::ifstream durumDosyasi("/proc/self/status");
  std::string satir;
  while (std::getline(durumDosyasi, satir))
    if (satir.starts_with("VmHWM:"))
      durum.counters["tepe_MiB"] = std::stod(satir.substr(6)) / 1024.0;
}

void TepeyiSifirla() {
  // Memory freed by earlier benchmarks goes back to the system first, so that only what
  // is still held counts; Linux then resets the peak when "5" is written here.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
