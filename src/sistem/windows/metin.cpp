/*
 * Converts between UTF-8 and the UTF-16 of Windows' wide calls, and joins UTF-8 arguments into one
 * command line by widening each one and quoting it with tirnakla.
 */
#include <climits>

#include "sistem/windows/metin_ic.h"

namespace sistem::windows {

std::wstring Genislet(std::string_view metin) {
  // Empty input, and input longer than the int length the calls take, both give an empty string.
  if (metin.empty() || metin.size() > INT_MAX) return {};
  const int boy = static_cast<int>(metin.size());
  // A first call without a buffer measures the result, and the second fills exactly that many
  // characters.
  std::wstring sonuc(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, metin.data(), boy, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, metin.data(), boy, sonuc.data(), static_cast<int>(sonuc.size()));
  return sonuc;
}

std::string Daralt(std::wstring_view metin) {
  if (metin.empty() || metin.size() > INT_MAX) return {};
  const int boy = static_cast<int>(metin.size());
  std::string sonuc(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, metin.data(), boy,
                                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
  WideCharToMultiByte(CP_UTF8, 0, metin.data(), boy, sonuc.data(), static_cast<int>(sonuc.size()),
                      nullptr, nullptr);
  return sonuc;
}

namespace {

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
    // Backslashes before a quote are doubled, and one more escapes the quote: a\"b becomes
    // "a\\\"b". Backslashes anywhere else stay as they are.
    s.append(arguman[i] == L'"' ? ters * 2 + 1 : ters, L'\\');
    s.push_back(arguman[i]);
  }
  s.push_back(L'"');
  return s;
}

}  // namespace

std::wstring KomutSatiri(std::span<const std::string> argumanlar) {
  std::wstring satir;
  for (const std::string& a : argumanlar) {
    if (!satir.empty()) satir.push_back(L' ');
    satir += tirnakla(Genislet(a));
  }
  return satir;
}

}  // namespace sistem::windows
