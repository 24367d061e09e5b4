#pragma once

#include <cstddef>

namespace sistem {

// A block of memory taken from the system in whole pages and handed back to it when the
// block goes. For the large buffers of a computation that frees some while it fills
// others: memory freed to the C heap stays with the heap, and a buffer that grows in one
// piece elsewhere cannot take its place, so the process would hold both at once. The
// bytes read as zero at first, and a page costs memory only once it is written.
class Bellek {
 public:
  Bellek() = default;
  // At least `bayt` bytes; no block for 0. Throws std::bad_alloc when the system has no
  // room for them.
  explicit Bellek(std::size_t bayt);
  Bellek(Bellek&& diger) noexcept;
  Bellek& operator=(Bellek&& diger) noexcept;
  Bellek(const Bellek&) = delete;
  Bellek& operator=(const Bellek&) = delete;
  ~Bellek();

  char* Veri() const { return veri_; }
  // The bytes asked for.
  std::size_t Boyut() const { return boyut_; }

 private:
  char* veri_ = nullptr;
  std::size_t boyut_ = 0;
};

}  // namespace sistem
