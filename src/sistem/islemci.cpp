#include "sistem/islemci.h"

#include "sistem/platform_ic.h"
#include "temel/bicim.h"

namespace sistem {

std::vector<std::size_t> Islemciler() {
  return platform::islemciler().value_or(std::vector<std::size_t>{});
}

temel::Durum IslemcilereBagla(std::span<const std::size_t> islemciler) {
  if (auto s = platform::islemcilereBagla(islemciler); !s)
    return std::unexpected(temel::Hataf("processor affinity: %s", s.error().mesaj));
  return {};
}

}  // namespace sistem
