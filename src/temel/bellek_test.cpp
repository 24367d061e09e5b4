#include "temel/bellek.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace temel {
namespace {

using Dizi = std::vector<std::int64_t, GenisAyirici<std::int64_t>>;

bool holds(const Dizi& dizi) {
  for (std::size_t i = 0; i < dizi.size(); ++i)
    if (dizi[i] != static_cast<std::int64_t>(i * 7 + 1)) return false;
  return true;
}

// Grown one element at a time across the size from which an array gets pages of its
// own, so that blocks of either kind are taken and given back with their contents moved.
TEST(GenisAyirici, KeepsWhatIsWrittenAsAnArrayGrowsOntoPagesOfItsOwn) {
  constexpr std::size_t kGenis = kGenisBellekEsigi / sizeof(std::int64_t);
  Dizi dizi;
  for (std::size_t i = 0; i < kGenis + 5; ++i) {
    dizi.push_back(static_cast<std::int64_t>(i * 7 + 1));
    if (i == 999) {
      EXPECT_TRUE(holds(dizi));
    }
  }
  EXPECT_TRUE(holds(dizi));
}

// Just below and at that size: one block from the heap, one of pages of its own.
TEST(GenisAyirici, KeepsWhatIsWrittenOnEitherSideOfTheSize) {
  constexpr std::size_t kGenis = kGenisBellekEsigi / sizeof(std::int64_t);
  for (const std::size_t boy : {kGenis - 1, kGenis}) {
    Dizi dizi(boy);
    for (std::size_t i = 0; i < boy; ++i) dizi[i] = static_cast<std::int64_t>(i * 7 + 1);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dizi.data()) % alignof(std::int64_t), 0U) << boy;
    const Dizi kopya = dizi;
    EXPECT_TRUE(holds(kopya)) << boy;
  }
}

TEST(GenisAyirici, GivesZeroedLargeArraysThatHoldTheirWholeSize) {
  // A large block is fresh pages: every byte of it is writable and starts at zero.
  Dizi dizi(kGenisBellekEsigi / sizeof(std::int64_t) + 3);
  bool sifir = true;
  for (std::int64_t x : dizi) sifir = sifir && x == 0;
  EXPECT_TRUE(sifir);
  dizi.back() = 42;
  dizi.front() = 7;
  Dizi kopya = dizi;
  EXPECT_EQ(kopya.back(), 42);
  EXPECT_EQ(kopya.front(), 7);
}

TEST(GenisAyirici, RefusesASizeBeyondTheAddressSpace) {
  GenisAyirici<std::int64_t> ayirici;
  EXPECT_THROW(static_cast<void>(ayirici.allocate(SIZE_MAX / 4)), std::bad_array_new_length);
}

}  // namespace
}  // namespace temel
