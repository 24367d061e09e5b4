/*
 * Tests for the replaceable clock: test clocks nest and each gives back the clock it replaced,
 * down to the machine's, and readers on other threads never see a test clock go backward while it
 * is moved forward.
 */
#include "temel/saat_test.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "temel/saat.h"

namespace temel {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// Whole seconds since the Unix epoch, read from the machine directly rather than through
// Zaman::Simdi.
std::int64_t makineSaniyesi() {
  return std::chrono::duration_cast<seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(Saat, TestClocksNestAndGiveTheMachineClockBack) {
  const Zaman ilk = Zaman::Tarih(2026, 10, 5, 14, 3, 0, 123, TRT);
  {
    DenemeSaati saat(ilk);
    EXPECT_EQ(Zaman::Simdi(), ilk);
    EXPECT_EQ(Zaman::Simdi().bolge(), TRT);
    saat.Ilerlet(hours(30));
    EXPECT_EQ(Zaman::Simdi(), ilk.Ekle(hours(30)));
    {
      DenemeSaati ic(Zaman::Unix(0));
      EXPECT_EQ(Zaman::Simdi(), Zaman::Unix(0));
    }
    EXPECT_EQ(Zaman::Simdi(), ilk.Ekle(hours(30)));
    saat.Ayarla(ilk);
    EXPECT_EQ(Zaman::Simdi(), ilk);
  }
  // The two machine readings bracket Simdi; the one-second slack covers the truncation of both
  // reads to whole seconds.
  const std::int64_t once = makineSaniyesi();
  const std::int64_t simdi = Zaman::Simdi().UnixSaniye();
  EXPECT_GE(simdi, once - 1);
  EXPECT_LE(simdi, makineSaniyesi());
}

TEST(Saat, ReadersOnOtherThreadsSeeTheTestClockMoveForward) {
  const Zaman ilk = Zaman::Unix(1'800'000'000);
  DenemeSaati saat(ilk);
  std::atomic<bool> bitti{false};
  std::atomic<int> geriGiden{0};
  {
    std::vector<std::jthread> okuyucular;
    for (int i = 0; i < 4; ++i)
      okuyucular.emplace_back([&] {
        Zaman son = ilk;
        while (!bitti.load()) {
          const Zaman z = Zaman::Simdi();
          if (z < son) ++geriGiden;
          son = z;
        }
      });
    for (int i = 0; i < 1000; ++i) saat.Ilerlet(seconds(1));
    // Readers stop only once bitti is set, and the jthreads join when the block ends, so every
    // reader has finished before geriGiden is checked.
    bitti = true;
  }
  EXPECT_EQ(geriGiden.load(), 0);
  EXPECT_EQ(Zaman::Simdi(), ilk.Ekle(seconds(1000)));
}

}  // namespace
}  // namespace temel
