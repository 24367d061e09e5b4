#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "temel/platform_ic.h"

namespace temel::platform {

std::int32_t YerelOfset(std::time_t saniye) {
  std::tm yerel{};
  if (localtime_r(&saniye, &yerel) == nullptr) return 0;
  return static_cast<std::int32_t>(yerel.tm_gmtoff);
}

bool BolgeKur(const char* tz) {
  if ((tz != nullptr ? setenv("TZ", tz, 1) : unsetenv("TZ")) != 0) return false;
  tzset();
  return true;
}

namespace {

constexpr std::size_t kBuyukSayfa = std::size_t{2} << 20;

// Whole large pages, so that the system can back the block with them from end to end.
std::size_t sayfaBoyu(std::size_t bayt) { return (bayt + kBuyukSayfa - 1) & ~(kBuyukSayfa - 1); }

}  // namespace

void* SayfaAl(std::size_t bayt) {
  const std::size_t boy = sayfaBoyu(bayt);
  if (boy < bayt) return nullptr;
  // One large page more than asked, so that a block aligned to one lies within; the
  // ends beyond it go back at once.
  void* ham =
      mmap(nullptr, boy + kBuyukSayfa, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (ham == MAP_FAILED) return nullptr;
  const auto bas = reinterpret_cast<std::uintptr_t>(ham);
  const std::uintptr_t hizali = (bas + kBuyukSayfa - 1) & ~std::uintptr_t{kBuyukSayfa - 1};
  if (hizali > bas) munmap(ham, hizali - bas);
  if (const std::uintptr_t fazla = bas + kBuyukSayfa - hizali; fazla > 0)
    munmap(reinterpret_cast<void*>(hizali + boy), fazla);
  void* adres = reinterpret_cast<void*>(hizali);
#ifdef MADV_HUGEPAGE
  // Advice only: where the system declines, the block keeps small pages.
  madvise(adres, boy, MADV_HUGEPAGE);
#endif
  return adres;
}

void SayfaBirak(void* adres, std::size_t bayt) noexcept { munmap(adres, sayfaBoyu(bayt)); }

std::int64_t TepeBellek() {
  rusage r{};
  if (getrusage(RUSAGE_SELF, &r) != 0) return 0;
  // Linux counts in kibibytes.
  return std::int64_t{r.ru_maxrss} * 1024;
}

bool ProgramKlasorundeCalis() {
  std::string yol(PATH_MAX, '\0');
  const ssize_t n = readlink("/proc/self/exe", yol.data(), yol.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= yol.size()) return false;
  yol.resize(static_cast<std::size_t>(n));
  const std::size_t ayirac = yol.rfind('/');
  if (ayirac == std::string::npos) return false;
  yol.resize(ayirac + 1);
  return chdir(yol.c_str()) == 0;
}

}  // namespace temel::platform
