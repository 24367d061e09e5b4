#include <windows.h>

#include <string>

#include "sistem/platform_ic.h"
#include "sistem/windows/metin_ic.h"

namespace sistem::platform {

Sonuc<void> baslat(std::span<const std::string> argumanlar) {
  std::wstring satir = windows::KomutSatiri(argumanlar);
  STARTUPINFOW baslangic{};
  baslangic.cb = sizeof baslangic;
  PROCESS_INFORMATION surec{};
  if (!CreateProcessW(nullptr, satir.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &baslangic, &surec))
    return std::unexpected(sorun(GetLastError()));
  // Nothing waits for the program; its handles are all that would keep it listed.
  CloseHandle(surec.hThread);
  CloseHandle(surec.hProcess);
  return {};
}

}  // namespace sistem::platform
