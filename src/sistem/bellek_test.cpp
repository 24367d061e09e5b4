#include "sistem/bellek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace sistem {
namespace {

// Blocks of a page, of a few pages and of sizes that are no multiple of one: each starts
// zeroed, holds what is written to its last byte, and is its own.
TEST(Bellek, BlocksAreZeroedWritableAndApart) {
  std::vector<Bellek> bloklar;
  for (const std::size_t bayt : {std::size_t{1}, std::size_t{4096}, std::size_t{65'536},
                                 std::size_t{65'537}, std::size_t{1'000'003}})
    bloklar.emplace_back(bayt);
  for (std::size_t i = 0; i < bloklar.size(); ++i) {
    Bellek& b = bloklar[i];
    ASSERT_NE(b.Veri(), nullptr);
    EXPECT_TRUE(std::all_of(b.Veri(), b.Veri() + b.Boyut(), [](char c) { return c == 0; }));
    std::fill(b.Veri(), b.Veri() + b.Boyut(), static_cast<char>('a' + i));
  }
  for (std::size_t i = 0; i < bloklar.size(); ++i) {
    const Bellek& b = bloklar[i];
    EXPECT_TRUE(std::all_of(b.Veri(), b.Veri() + b.Boyut(), [i](char c) {
      return c == static_cast<char>('a' + i);
    })) << b.Boyut();
  }
}

// A block moves with its owner and is given back once, by whoever holds it last.
TEST(Bellek, MovesHandOverTheBlock) {
  Bellek a(10'000);
  char* const veri = a.Veri();
  veri[9'999] = 'x';
  Bellek b(std::move(a));
  EXPECT_EQ(a.Veri(), nullptr);
  EXPECT_EQ(a.Boyut(), 0u);
  EXPECT_EQ(b.Veri(), veri);
  EXPECT_EQ(b.Boyut(), 10'000u);

  Bellek c(5);
  c = std::move(b);
  EXPECT_EQ(c.Veri(), veri);
  EXPECT_EQ(c.Veri()[9'999], 'x');
  EXPECT_EQ(b.Veri(), nullptr);
  c = Bellek();
  EXPECT_EQ(c.Veri(), nullptr);
  EXPECT_EQ(c.Boyut(), 0u);
}

TEST(Bellek, NoBytesAreNoBlockAndTooManyAreRefused) {
  const Bellek bos(0);
  EXPECT_EQ(bos.Veri(), nullptr);
  EXPECT_EQ(bos.Boyut(), 0u);
  EXPECT_THROW(Bellek(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
}

}  // namespace
}  // namespace sistem
