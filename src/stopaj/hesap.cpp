/*
 * Widens 64-bit products to 128 bits and divides them back, rounding half away from zero.
 */
#include "stopaj/hesap_ic.h"

namespace stopaj {

temel::Int128 carp(std::int64_t a, std::int64_t b) { return static_cast<temel::Int128>(a) * b; }

std::optional<std::int64_t> bol(temel::Int128 bolunen, temel::Int128 bolen) {
  if (bolen == 0) return 0;
  return temel::Bol128(bolunen, bolen, temel::Yuvarlama::YarimSifirdanUzak);
}

}  // namespace stopaj
