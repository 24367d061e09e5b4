/*
 * Wraps the platform's processor-affinity calls: a failed query gives an empty list, and a failed
 * binding gives an error built through platform::hata.
 */
#include "sistem/islemci.h"

#include "sistem/platform_ic.h"

namespace sistem {

std::vector<std::size_t> Islemciler() {
  return platform::islemciler().value_or(std::vector<std::size_t>{});
}

temel::Durum IslemcilereBagla(std::span<const std::size_t> islemciler) {
  if (auto s = platform::islemcilereBagla(islemciler); !s)
    return std::unexpected(platform::hata("işlemci seçimi", s.error()));
  return {};
}

}  // namespace sistem
