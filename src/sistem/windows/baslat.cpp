#include <windows.h>

#include <string>
#include <vector>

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

Sonuc<std::vector<std::string>> tarayiciKomutu(const std::string& adres) {
  // The folder is asked of Windows, as it need not be C:\Windows\System32.
  std::wstring klasor(MAX_PATH, L'\0');
  for (;;) {
    const UINT n = GetSystemDirectoryW(klasor.data(), static_cast<UINT>(klasor.size()));
    if (n == 0) return std::unexpected(sorun(GetLastError()));
    // Too small a buffer gives the length the folder needs, its closing zero counted.
    if (n < klasor.size()) {
      klasor.resize(n);
      break;
    }
    klasor.resize(n);
  }
  return std::vector<std::string>{windows::Daralt(klasor) + "\\rundll32.exe",
                                  "url.dll,FileProtocolHandler", adres};
}

}  // namespace sistem::platform
