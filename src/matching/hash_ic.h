#pragma once

#include <cstddef>

namespace matching {

// Folds one more hash into a running one, so that keys of several fields spread well
// over the buckets of the per-call indexes.
inline std::size_t hashMix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace matching
