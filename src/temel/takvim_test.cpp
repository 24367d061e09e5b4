/*
 * Tests of the calendar: chosen ranges are walked day by day and each day checked against the one
 * before and against GunSirasi, carry-over of month and day is checked, seconds split correctly
 * within a day and before the epoch, and TabanBol keeps its remainder non-negative up to the
 * 64-bit limits.
 */
#include "temel/takvim.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>

namespace temel::takvim {
namespace {

// Each day of the range must follow the one before it, and counting its date back must
// give its own day number.
void GunleriYokla(std::int64_t ilk, std::int64_t son) {
  // Starts from the day before the range, so the first day of the range has one to follow.
  Ayrinti once = Ayir((ilk - 1) * kGunSaniyesi);
  for (std::int64_t gun = ilk; gun <= son; ++gun) {
    const Ayrinti a = Ayir(gun * kGunSaniyesi);
    const bool ayBasi = a.gun == 1;
    const bool yilBasi = ayBasi && a.ay == 1;
    const bool artik = (a.yil % 4 == 0 && a.yil % 100 != 0) || a.yil % 400 == 0;
    // A day is right when the year, month and day of the year advance or roll over (a new year
    // only after December 31, a new month only after day 28 or later), February 29 appears only in
    // leap years, the weekday advances mod 7, and GunSirasi maps the date back to its day number.
    const bool dogru =
        (yilBasi ? a.yil == once.yil + 1 && once.ay == 12 && once.gun == 31 && a.yilinGunu == 1
                 : a.yil == once.yil && a.yilinGunu == once.yilinGunu + 1) &&
        (ayBasi ? (yilBasi || a.ay == once.ay + 1) && once.gun >= 28
                : a.ay == once.ay && a.gun == once.gun + 1) &&
        !(a.ay == 2 && a.gun == 29 && !artik) && a.haftaGunu == (once.haftaGunu + 1) % 7 &&
        GunSirasi(a.yil, a.ay, a.gun) == gun;
    ASSERT_TRUE(dogru) << a.yil << "-" << a.ay << "-" << a.gun << " (day " << gun << ")";
    once = a;
  }
}

TEST(Takvim, EveryDayFollowsTheDayBefore) {
  const Ayrinti ilk = Ayir(0);
  EXPECT_EQ(std::tuple(ilk.yil, ilk.ay, ilk.gun, ilk.haftaGunu), std::tuple(1, 1, 1, 1));  // Monday
  // Two whole 400-year cycles hold every leap rule; the last years close the range.
  GunleriYokla(1, GunSirasi(801, 1, 1));
  GunleriYokla(GunSirasi(1899, 1, 1), GunSirasi(2101, 1, 1));
  GunleriYokla(GunSirasi(9990, 1, 1), GunSirasi(9999, 12, 31));
  // 9999 is no leap year, so its last day is day 365, and it is a Friday, weekday 5.
  const Ayrinti son = Ayir(GunSirasi(9999, 12, 31) * kGunSaniyesi);
  EXPECT_EQ(std::tuple(son.yil, son.ay, son.gun, son.haftaGunu, son.yilinGunu),
            std::tuple(9999, 12, 31, 5, 365));  // Friday
}

TEST(Takvim, MonthAndDayCarryOver) {
  struct Durum {
    std::int64_t yil, ay, gun;
    std::int64_t beklenenYil;
    int beklenenAy, beklenenGun;
  };
  // Month −11 of 2024 is January 2023, month −12 December 2022, day −365 of January 2024 is
  // 2022-12-31, and day 0 of 0001-01 lies in year 0.
  const Durum durumlar[] = {
      {2024, 13, 1, 2025, 1, 1},   {2024, 0, 1, 2023, 12, 1},    {2024, -11, 1, 2023, 1, 1},
      {2024, -12, 1, 2022, 12, 1}, {2024, 3, 0, 2024, 2, 29},    {2023, 3, 0, 2023, 2, 28},
      {2026, 11, 31, 2026, 12, 1}, {2024, 1, 366, 2024, 12, 31}, {2024, 1, -365, 2022, 12, 31},
      {1, 1, 0, 0, 12, 31},
  };
  for (const auto& d : durumlar) {
    const Ayrinti a = Ayir(GunSirasi(d.yil, d.ay, d.gun) * kGunSaniyesi);
    EXPECT_EQ(std::tuple(a.yil, a.ay, a.gun),
              std::tuple(d.beklenenYil, d.beklenenAy, d.beklenenGun))
        << d.yil << "-" << d.ay << "-" << d.gun;
  }
}

TEST(Takvim, SecondsOfTheDayAndBeforeTheEpoch) {
  // One second before the epoch floors to day −1, 0000-12-31 23:59:59, and not to a negative
  // second of day 0.
  const Ayrinti a = Ayir(-1);
  EXPECT_EQ(std::tuple(a.yil, a.ay, a.gun, a.saat, a.dakika, a.saniye),
            std::tuple(0, 12, 31, 23, 59, 59));
  const Ayrinti b = Ayir(GunSirasi(2026, 10, 5) * kGunSaniyesi + 14 * 3600 + 3 * 60 + 7);
  EXPECT_EQ(std::tuple(b.saat, b.dakika, b.saniye, b.haftaGunu, b.yilinGunu),
            std::tuple(14, 3, 7, 1, 278));
}

TEST(Takvim, FloorDivisionKeepsTheRemainderNonNegative) {
  constexpr std::int64_t kEnKucuk = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
  // min / 7 truncates upward, so the floor is one lower and the remainder gains 7.
  const std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t> durumlar[] = {
      {7, 3, 2, 1},
      {-7, 3, -3, 2},
      {-6, 3, -2, 0},
      {0, 5, 0, 0},
      {-1, 86'400, -1, 86'399},
      {kEnKucuk, 1, kEnKucuk, 0},
      {kEnKucuk, 2, kEnKucuk / 2, 0},
      {kEnKucuk, 7, kEnKucuk / 7 - 1, kEnKucuk % 7 + 7},
      {kEnBuyuk, 7, kEnBuyuk / 7, kEnBuyuk % 7},
  };
  for (const auto& [a, b, bolum, kalan] : durumlar) {
    const Bolum sonuc = TabanBol(a, b);
    EXPECT_EQ(std::tuple(sonuc.bolum, sonuc.kalan), std::tuple(bolum, kalan)) << a << " / " << b;
  }
}

}  // namespace
}  // namespace temel::takvim
