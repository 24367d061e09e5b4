#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdlib>
#include <string>

#include "temel/platform_ic.h"

namespace temel::platform {

std::int32_t YerelOfset(std::time_t saniye) {
  // Windows' tm has no offset field: the local wall clock read back as if it were UTC
  // lies exactly the offset away from the instant.
  std::tm yerel{};
  if (localtime_s(&yerel, &saniye) != 0) return 0;
  const std::time_t duvar = _mkgmtime(&yerel);
  if (duvar == static_cast<std::time_t>(-1)) return 0;
  return static_cast<std::int32_t>(duvar - saniye);
}

bool BolgeKur(const char* tz) {
  // An empty value removes the variable.
  if (_putenv_s("TZ", tz != nullptr ? tz : "") != 0) return false;
  _tzset();
  return true;
}

std::int64_t TepeBellek() {
  PROCESS_MEMORY_COUNTERS sayac{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &sayac, sizeof sayac)) return 0;
  return static_cast<std::int64_t>(sayac.PeakWorkingSetSize);
}

bool ProgramKlasorundeCalis() {
  std::wstring yol(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, yol.data(), static_cast<DWORD>(yol.size()));
  if (n == 0 || n >= yol.size()) return false;
  yol.resize(n);
  const std::size_t ayirac = yol.find_last_of(L"\\/");
  if (ayirac == std::wstring::npos) return false;
  yol.resize(ayirac + 1);
  return SetCurrentDirectoryW(yol.c_str()) != 0;
}

}  // namespace temel::platform
