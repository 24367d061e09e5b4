/*
 * Owns a block from platform::bellekAyir and returns it through bellekBirak with the size recorded
 * when it was taken. Moves hand over the pointer and leave the source empty, so exactly one owner
 * releases the block.
 */
#include "sistem/bellek.h"

#include <new>
#include <utility>

#include "sistem/platform_ic.h"

namespace sistem {

Bellek::Bellek(std::size_t bayt) {
  if (bayt == 0) return;
  veri_ = static_cast<char*>(platform::bellekAyir(bayt));
  if (veri_ == nullptr) throw std::bad_alloc();
  boyut_ = bayt;
}

Bellek::Bellek(Bellek&& diger) noexcept
    : veri_(std::exchange(diger.veri_, nullptr)), boyut_(std::exchange(diger.boyut_, 0)) {}

Bellek& Bellek::operator=(Bellek&& diger) noexcept {
  Bellek eski(std::move(*this));
  veri_ = std::exchange(diger.veri_, nullptr);
  boyut_ = std::exchange(diger.boyut_, 0);
  return *this;
}

Bellek::~Bellek() {
  if (veri_ != nullptr) platform::bellekBirak(veri_, boyut_);
}

}  // namespace sistem
