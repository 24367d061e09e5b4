/*
 * Returns the user's profile folder, from the shell's known-folder call, in UTF-8, or an error
 * carrying the call's code.
 */
#include "sistem/ev.h"

#include <shlobj.h>

#include <cstdint>

#include "sistem/windows/metin_ic.h"
#include "temel/bicim.h"

namespace sistem {

temel::HataVeya<std::string> EvKlasoru() {
  wchar_t* yol = nullptr;
  const HRESULT sonuc = SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &yol);
  if (FAILED(sonuc)) {
    CoTaskMemFree(yol);
    return std::unexpected(
        temel::Hataf("ev klasörü bulunamadı (hata kodu %d)", static_cast<std::int64_t>(sonuc)));
  }
  std::string ev = windows::Daralt(yol);
  CoTaskMemFree(yol);
  // Daralt gives an empty string for empty or over-long input, so an empty result counts as not
  // found.
  if (ev.empty()) return std::unexpected(temel::Hata("ev klasörü bulunamadı"));
  return ev;
}

}  // namespace sistem
