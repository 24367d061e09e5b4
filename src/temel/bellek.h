#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace temel {

// From this size on an array gets pages of its own. The C library's heap maps a block
// this large afresh on every request anyway, while a smaller one may reuse memory the
// process already holds, which no fresh page can beat.
inline constexpr std::size_t kGenisBellekEsigi = std::size_t{32} << 20;

// Memory for an array: one of at least kGenisBellekEsigi bytes gets pages of its own,
// which the system may back with large pages; a smaller one comes from the ordinary
// heap. Each block goes back with the size it was taken with.
void* GenisBellekAl(std::size_t bayt);
void GenisBellekBirak(void* adres, std::size_t bayt) noexcept;

// An allocator for arrays that may hold a whole large book. Such an array is written
// into fresh memory on every run: with large pages that costs one page fault per two
// mebibytes instead of one per four kibibytes, and reading it misses the address
// translation cache far less often.
template <class T>
struct GenisAyirici {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;

  GenisAyirici() = default;
  template <class U>
  explicit(false) GenisAyirici(const GenisAyirici<U>& /*unused*/) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(GenisBellekAl(n * sizeof(T)));
  }
  void deallocate(T* adres, std::size_t n) noexcept { GenisBellekBirak(adres, n * sizeof(T)); }

  friend bool operator==(const GenisAyirici&, const GenisAyirici&) = default;
};

}  // namespace temel
