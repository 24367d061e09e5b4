#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "stopaj/hesap_ic.h"
#include "stopaj/oran.h"

namespace stopaj {
namespace {

constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kEnKucuk = std::numeric_limits<std::int64_t>::min();

TEST(Bol, RoundsHalfAwayFromZero) {
  const struct {
    temel::Int128 bolunen;
    std::int64_t bolen;
    std::optional<std::int64_t> bolum;
  } durumlar[] = {
      {5, 2, 3},
      {-5, 2, -3},
      {7, 3, 2},
      {-3, 2, -2},
      {5, -2, -3},
      {-5, -2, 3},
      {4, 3, 1},
      {12345, 0, 0},
      {0, 0, 0},
      // The largest product of two 64-bit values divides back exactly.
      {carp(kEnKucuk, kEnKucuk), kEnKucuk, kEnKucuk},
      {carp(kEnBuyuk, 3), 3, kEnBuyuk},
      // Quotients past 64 bits are reported, never cut to their low bits.
      {carp(kEnBuyuk, 2), 1, std::nullopt},
      {carp(kEnKucuk, -1), 1, std::nullopt},
      {carp(kEnKucuk, 1), -1, std::nullopt},
      {carp(kEnKucuk, 1), 1, kEnKucuk},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(bol(d.bolunen, d.bolen), d.bolum)
        << static_cast<long double>(d.bolunen) << " / " << d.bolen;
  }
}

Oran yuzdeBir() { return VarsayilanOranlar().front(); }

Oran yalinOran(std::int64_t pay, std::int64_t payda) {
  Oran o;
  o.Pay = pay;
  o.Payda = payda;
  return o;
}

TEST(Oran, BaseAndWithholdingAtTheBuiltInRate) {
  const Oran bir = yuzdeBir();
  EXPECT_EQ(bir.Matrah(1), 100);
  EXPECT_EQ(bir.Matrah(-7), -700);
  EXPECT_EQ(bir.Stopaj(150), 2);
  EXPECT_EQ(bir.Stopaj(-150), -2);
  EXPECT_EQ(bir.Stopaj(149), 1);
  EXPECT_EQ(bir.Stopaj(50), 1);
  EXPECT_EQ(yalinOran(0, 100).Matrah(5), 0);
  EXPECT_EQ(yalinOran(1, 0).Stopaj(5), 0);
}

TEST(Oran, ABaseThatLeavesSixtyFourBitsIsReported) {
  const Oran bir = yuzdeBir();
  // A thousand rows at the per-row maximum withhold about 9.2·10^16 kuruş; their base
  // is a hundred times that.
  const std::int64_t kesilen = kEnBuyuk / 100 + 1;
  EXPECT_EQ(bir.KontrolluMatrah(kesilen), std::nullopt);
  EXPECT_EQ(bir.KontrolluMatrah(-kesilen), std::nullopt);
  EXPECT_EQ(bir.Matrah(kesilen), 0);
  EXPECT_EQ(bir.KontrolluMatrah(kEnBuyuk / 100), kEnBuyuk / 100 * 100);
  EXPECT_EQ(yalinOran(100, 1).KontrolluStopaj(kEnBuyuk), std::nullopt);
}

TEST(Haric, VatExclusiveAmountRowByRow) {
  const struct {
    std::int64_t dahil, oran, haric;
  } durumlar[] = {
      {12000, 2000, 10000},
      {3, 2000, 3},
      {5, 2000, 4},
      {-12000, 2000, -10000},
      {-3, 2000, -3},
      {-5, 2000, -4},
      {777, 0, 777},
      {11000, 1000, 10000},
      {kEnBuyuk, 10000, kEnBuyuk / 2 + 1},
      // A rate no reader stores: the divisor 0 gives 0, a quotient past 64 bits gives 0.
      {500, -10000, 0},
      {kEnBuyuk, -9999, 0},
      {kEnBuyuk, kEnBuyuk, 10000},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(Haric(d.dahil, d.oran), d.haric) << d.dahil << " " << d.oran;
}

}  // namespace
}  // namespace stopaj
