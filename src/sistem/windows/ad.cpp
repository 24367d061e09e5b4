#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "sistem/platform_ic.h"
#include "temel/metin.h"

namespace sistem::platform {

namespace {

// The device names Windows opens in place of a file of that name, in any folder and
// with any extension.
constexpr std::array<std::string_view, 32> kAygitlar = {
    "CON",  "PRN",  "AUX",  "NUL",  "CONIN$", "CONOUT$", "COM0", "COM1", "COM2", "COM3", "COM4",
    "COM5", "COM6", "COM7", "COM8", "COM9",   "COM¹",    "COM²", "COM³", "LPT0", "LPT1", "LPT2",
    "LPT3", "LPT4", "LPT5", "LPT6", "LPT7",   "LPT8",    "LPT9", "LPT¹", "LPT²", "LPT³",
};

bool aygitMi(std::string_view ad) {
  // The device is the name up to its first dot, spaces before the dot dropped.
  ad = ad.substr(0, std::min(ad.find('.'), ad.size()));
  while (!ad.empty() && ad.back() == ' ') ad.remove_suffix(1);
  const std::string buyuk = temel::Buyut(ad);
  return std::ranges::find(kAygitlar, buyuk) != kAygitlar.end();
}

}  // namespace

bool duzAdMi(std::string_view ad) {
  // Names are UTF-16 below; bytes that are no UTF-8 name no file.
  if (!temel::GecerliUtf8(ad)) return false;
  // ":" opens a stream of another file, "\" separates as "/" does, and Windows forbids
  // the rest, control characters included.
  for (const char c : ad)
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"\\|?*").contains(c))
      return false;
  // Windows drops a trailing dot or space, so the name would be another one.
  if (ad.back() == '.' || ad.back() == ' ') return false;
  return !aygitMi(ad);
}

std::string acilanYol(std::string_view yol) {
  // A path that starts "\\?\" reaches the system as it stands.
  if (yol.starts_with("\\\\?\\")) return std::string(yol);
  std::string sonuc;
  for (std::size_t bas = 0; bas <= yol.size();) {
    std::size_t son = bas;
    while (son < yol.size() && !ayiracMi(yol[son])) ++son;
    std::string_view oge = yol.substr(bas, son - bas);
    // An element of dots alone is "." or "..", or is left for the system to refuse.
    if (oge.find_first_not_of(". ") != std::string_view::npos)
      while (oge.back() == '.' || oge.back() == ' ') oge.remove_suffix(1);
    sonuc += oge;
    if (son < yol.size()) sonuc += yol[son];
    bas = son + 1;
  }
  return sonuc;
}

}  // namespace sistem::platform
