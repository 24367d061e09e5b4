#include <windows.h>

#include <string>

#include "sistem/platform_ic.h"
#include "sistem/windows/metin_ic.h"

namespace sistem::platform {

namespace {

// One argument written so that the started program's C runtime reads it back as it
// stands: in double quotes when it holds blanks or quotes or is empty, a quote escaped
// with a backslash, and the backslashes before a quote, or before the closing one,
// doubled.
std::wstring tirnakla(const std::wstring& arguman) {
  if (!arguman.empty() && arguman.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arguman;
  std::wstring s = L"\"";
  for (std::size_t i = 0;; ++i) {
    std::size_t ters = 0;
    while (i < arguman.size() && arguman[i] == L'\\') {
      ++ters;
      ++i;
    }
    if (i == arguman.size()) {
      s.append(ters * 2, L'\\');
      break;
    }
    if (arguman[i] == L'"') {
      s.append(ters * 2 + 1, L'\\');
    } else {
      s.append(ters, L'\\');
    }
    s.push_back(arguman[i]);
  }
  s.push_back(L'"');
  return s;
}

}  // namespace

Sonuc<void> baslat(std::span<const std::string> argumanlar) {
  std::wstring satir;
  for (const std::string& a : argumanlar) {
    if (!satir.empty()) satir.push_back(L' ');
    satir += tirnakla(windows::Genislet(a));
  }
  STARTUPINFOW baslangic{};
  baslangic.cb = sizeof baslangic;
  PROCESS_INFORMATION surec{};
  if (!CreateProcessW(nullptr, satir.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &baslangic, &surec))
    return std::unexpected(Sorun{windows::SistemMesaji(GetLastError())});
  // Nothing waits for the program; its handles are all that would keep it listed.
  CloseHandle(surec.hThread);
  CloseHandle(surec.hProcess);
  return {};
}

}  // namespace sistem::platform
