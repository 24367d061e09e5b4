/*
 * Checks that the affinity read back is sorted, matches what was set, and passes to a thread
 * started afterwards.
 */
#include "sistem/islemci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace sistem {
namespace {

TEST(Islemciler, FollowTheThreadsAffinityAndPassToNewThreads) {
  const std::vector<std::size_t> hepsi = Islemciler();
  ASSERT_FALSE(hepsi.empty());
  EXPECT_TRUE(std::ranges::is_sorted(hepsi));

  // The highest processor alone; sorting makes it the last.
  const std::vector<std::size_t> tek{hepsi.back()};
  ASSERT_TRUE(IslemcilereBagla(tek));
  EXPECT_EQ(Islemciler(), tek);
  std::vector<std::size_t> yeninin;
  std::thread([&] { yeninin = Islemciler(); }).join();
  EXPECT_EQ(yeninin, tek);

  // Restores the full set before asking for an empty one, which must fail.
  ASSERT_TRUE(IslemcilereBagla(hepsi));
  EXPECT_EQ(Islemciler(), hepsi);
  EXPECT_FALSE(IslemcilereBagla(std::vector<std::size_t>{}));
}

}  // namespace
}  // namespace sistem
