/*
 * POSIX forms of the platform calls: the UTC offset is read from localtime_r's tm_gmtoff, the zone
 * is changed through the TZ variable followed by tzset, peak memory comes from getrusage, and the
 * working folder moves to the folder of the executable named by /proc/self/exe.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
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

std::int64_t TepeBellek() {
  rusage r{};
  if (getrusage(RUSAGE_SELF, &r) != 0) return 0;
  // Linux counts in kibibytes.
  return std::int64_t{r.ru_maxrss} * 1024;
}

bool ProgramKlasorundeCalis() {
  std::string yol(PATH_MAX, '\0');
  const ssize_t n = readlink("/proc/self/exe", yol.data(), yol.size());
  // A link that fills the whole buffer may have been cut short, so it counts as failure.
  if (n <= 0 || static_cast<std::size_t>(n) >= yol.size()) return false;
  yol.resize(static_cast<std::size_t>(n));
  const std::size_t ayirac = yol.rfind('/');
  if (ayirac == std::string::npos) return false;
  // Keeps the trailing slash: "/opt/x/prog" becomes "/opt/x/".
  yol.resize(ayirac + 1);
  return chdir(yol.c_str()) == 0;
}

}  // namespace temel::platform
