#include "sistem/surec.h"

#include "sistem/platform_ic.h"

namespace sistem {

temel::Durum Baslat(std::span<const std::string> argumanlar) {
  const std::string ad = argumanlar.empty() ? std::string() : argumanlar.front();
  if (ad.empty()) return std::unexpected(temel::Hata("start: no program named"));
  auto s = platform::baslat(argumanlar);
  if (!s) return std::unexpected(platform::hata("start", ad, s.error()));
  return {};
}

}  // namespace sistem
