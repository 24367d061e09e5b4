/*
 * Tests Zaman's core arithmetic. It checks the zero value, Unix conversion both ways with week and
 * year days, and carrying of out-of-range fields. It also covers calendar and duration arithmetic,
 * saturation at the int64 limits, zone-blind comparison, month lengths, offset zones,
 * SaatCinsinden, and Simdi under the zone given to DenemeBolgesi.
 */
#include "temel/zaman.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <tuple>

#include "temel/platform_test.h"

namespace temel {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::nanoseconds;

// Gathers the wall-clock fields so one comparison checks all seven.
auto Alanlar(const Zaman& z) {
  return std::tuple(z.Yil(), z.Ay(), z.Gun(), z.Saat(), z.Dakika(), z.Saniye(), z.Nanosaniye());
}

TEST(Zaman, ZeroValueIsYearOneUtc) {
  const Zaman sifir;
  EXPECT_TRUE(sifir.SifirMi());
  EXPECT_EQ(Alanlar(sifir), std::tuple(1, 1, 1, 0, 0, 0, 0));
  // HaftaGunu 1 is Monday, so 0001-01-01 is expected to fall on a Monday.
  EXPECT_EQ(sifir.HaftaGunu(), 1);
  EXPECT_EQ(sifir.bolge(), UTC);
  EXPECT_EQ(sifir.UnixSaniye(), -62135596800);
  // 03:00 in TRT is midnight UTC, the same instant as the zero value.
  EXPECT_EQ(Zaman::Tarih(1, 1, 1, 3, 0, 0, 0, TRT), sifir);
  EXPECT_TRUE(Zaman::Tarih(1, 1, 1, 3, 0, 0, 0, TRT).SifirMi());
  EXPECT_FALSE(Zaman::Unix(0).SifirMi());
  EXPECT_FALSE(sifir.Ekle(nanoseconds(1)).SifirMi());
}

TEST(Zaman, UnixSecondsToTheCalendar) {
  struct Durum {
    std::int64_t unix;
    Bolge bolge;
    std::tuple<int, int, int, int, int, int, int> alanlar;
    int haftaGunu, yilinGunu;
  };
  // 2000 is a leap year, so its 29 February is day 60. 1900 is not, so its day 60 is 1 March.
  const Durum durumlar[] = {
      {0, UTC, {1970, 1, 1, 0, 0, 0, 0}, 4, 1},
      {-1, UTC, {1969, 12, 31, 23, 59, 59, 0}, 3, 365},
      {1704490200, TRT, {2024, 1, 6, 0, 30, 0, 0}, 6, 6},
      {1704490200, UTC, {2024, 1, 5, 21, 30, 0, 0}, 5, 5},
      {951782400, UTC, {2000, 2, 29, 0, 0, 0, 0}, 2, 60},
      {-2203891200, UTC, {1900, 3, 1, 0, 0, 0, 0}, 4, 60},
      {1735689599, UTC, {2024, 12, 31, 23, 59, 59, 0}, 2, 366},
      {253402300799, UTC, {9999, 12, 31, 23, 59, 59, 0}, 5, 365},
      {-62135596800, UTC, {1, 1, 1, 0, 0, 0, 0}, 1, 1},
  };
  for (const auto& d : durumlar) {
    const Zaman z = Zaman::Unix(d.unix).Bolgede(d.bolge);
    EXPECT_EQ(Alanlar(z), d.alanlar) << d.unix;
    EXPECT_EQ(z.HaftaGunu(), d.haftaGunu) << d.unix;
    EXPECT_EQ(z.YilinGunu(), d.yilinGunu) << d.unix;
    EXPECT_EQ(z.UnixSaniye(), d.unix);
    const auto [yil, ay, gun, saat, dakika, saniye, nano] = d.alanlar;
    // Tarih must invert the Unix decomposition exactly, zone included.
    EXPECT_EQ(Zaman::Tarih(yil, ay, gun, saat, dakika, saniye, nano, d.bolge), z) << d.unix;
  }
}

TEST(Zaman, MillisecondsAndNanosecondsCarryIntoSeconds) {
  // −1 ms is the last millisecond of 1969, so its UnixSaniye floors to −1, not 0.
  const Zaman z = Zaman::UnixMilli(-1);
  EXPECT_EQ(Alanlar(z), std::tuple(1969, 12, 31, 23, 59, 59, 999'000'000));
  EXPECT_EQ(z.UnixSaniye(), -1);
  EXPECT_EQ(z.UnixMilisaniye(), -1);
  EXPECT_EQ(Zaman::UnixMilli(1704490200123).UnixMilisaniye(), 1704490200123);
  EXPECT_EQ(Zaman::UnixMilli(1704490200123).Nanosaniye(), 123'000'000);
  // A negative nanosecond borrows a second, and 2.5e9 ns adds two seconds.
  EXPECT_EQ(Zaman::Unix(10, -1), Zaman::Unix(9, 999'999'999));
  EXPECT_EQ(Zaman::Unix(10, 2'500'000'000), Zaman::Unix(12, 500'000'000));
}

TEST(Zaman, WallClockFieldsCarryOver) {
  struct Durum {
    Zaman z;
    std::tuple<int, int, int, int, int, int, int> alanlar;
  };
  // 90 minutes plus 1e9 ns gives 01:30:01, and day 0 of March 2024 is 29 February.
  const Durum durumlar[] = {
      {Zaman::Tarih(2024, 13, 1, 0, 0, 0, 0, UTC), {2025, 1, 1, 0, 0, 0, 0}},
      {Zaman::Tarih(2024, 0, 15, 0, 0, 0, 0, UTC), {2023, 12, 15, 0, 0, 0, 0}},
      {Zaman::Tarih(2024, 3, 0, 0, 0, 0, 0, UTC), {2024, 2, 29, 0, 0, 0, 0}},
      {Zaman::Tarih(2023, 2, 29, 0, 0, 0, 0, UTC), {2023, 3, 1, 0, 0, 0, 0}},
      {Zaman::Tarih(2024, 1, 1, 25, 0, 0, 0, UTC), {2024, 1, 2, 1, 0, 0, 0}},
      {Zaman::Tarih(2024, 1, 1, 0, 0, -1, 0, UTC), {2023, 12, 31, 23, 59, 59, 0}},
      {Zaman::Tarih(2024, 1, 1, 0, 0, 0, -1, UTC), {2023, 12, 31, 23, 59, 59, 999'999'999}},
      {Zaman::Tarih(2024, 1, 1, 0, 90, 0, 1'000'000'000, UTC), {2024, 1, 1, 1, 30, 1, 0}},
      {Zaman::Tarih(2024, 1, 1, 0, 0, 0, 0, TRT).Utc(), {2023, 12, 31, 21, 0, 0, 0}},
  };
  for (const auto& d : durumlar) EXPECT_EQ(Alanlar(d.z), d.alanlar) << d.z.Rfc3339();
}

TEST(Zaman, CalendarArithmeticNormalises) {
  struct Durum {
    Zaman z;
    int yil, ay, gun;
    Zaman beklenen;
  };
  // A time of 23:30:00.000000005 makes any loss of the time of day or of the nanoseconds show.
  const auto tarih = [](int yil, int ay, int gun, Bolge bolge = UTC) {
    return Zaman::Tarih(yil, ay, gun, 23, 30, 0, 5, bolge);
  };
  // 31 January 2024 plus a month is 31 February, which carries to 2 March.
  const Durum durumlar[] = {
      {tarih(2026, 10, 31), 0, 1, 0, tarih(2026, 12, 1)},
      {tarih(2024, 1, 31), 0, 1, 0, tarih(2024, 3, 2)},
      {tarih(2024, 2, 29), 1, 0, 0, tarih(2025, 3, 1)},
      {tarih(2024, 3, 1), 0, 0, -1, tarih(2024, 2, 29)},
      {tarih(2024, 1, 15), 0, -13, 0, tarih(2022, 12, 15)},
      {tarih(2024, 12, 31), 0, 0, 1, tarih(2025, 1, 1)},
      // Days are added to the reading in the instant's own zone.
      {tarih(2024, 1, 31, TRT), 0, 1, 0, tarih(2024, 3, 2, TRT)},
  };
  for (const auto& d : durumlar) {
    const Zaman sonuc = d.z.TarihEkle(d.yil, d.ay, d.gun);
    EXPECT_EQ(sonuc, d.beklenen) << d.z.Rfc3339() << " + " << d.yil << "y " << d.ay << "m " << d.gun
                                 << "d";
    EXPECT_EQ(sonuc.bolge(), d.z.bolge());
  }
}

TEST(Zaman, DurationsAddAndSubtract) {
  const Zaman t = Zaman::Tarih(2024, 1, 5, 22, 30, 0, 0, TRT);
  EXPECT_EQ(t.Ekle(hours(2)), Zaman::Tarih(2024, 1, 6, 0, 30, 0, 0, TRT));
  // One nanosecond before the zero value is year 0, printed as 0000.
  EXPECT_EQ(Zaman().Ekle(nanoseconds(-1)).Rfc3339(), "0000-12-31T23:59:59.999999999Z");
  EXPECT_EQ(t.Ekle(nanoseconds(-1'500'000'000)).Fark(t), nanoseconds(-1'500'000'000));
  EXPECT_EQ(t.Ekle(hours(47) + minutes(59)).Fark(t), hours(47) + minutes(59));
  EXPECT_EQ(t.Ekle(hours(1)).bolge(), TRT);
  // The difference saturates at about 292 years.
  const Zaman uzak = Zaman::Tarih(9999, 12, 31, 0, 0, 0, 0, UTC);
  // 9,998 years far exceed the roughly 292 years an int64 count of nanoseconds holds.
  EXPECT_EQ(uzak.Fark(Zaman()), nanoseconds::max());
  EXPECT_EQ(Zaman().Fark(uzak), nanoseconds::min());
}

TEST(Zaman, ExtremeInstantsStopAtTheLimits) {
  constexpr auto kEnBuyuk = std::numeric_limits<std::int64_t>::max();
  constexpr auto kEnKucuk = std::numeric_limits<std::int64_t>::min();
  // Adding the start of the Unix count pushes this past the int64 limit. The expected result stays
  // pinned there and is unchanged by further additions.
  const Zaman son = Zaman::Unix(kEnBuyuk);
  EXPECT_EQ(son.Ekle(hours(1)), son);
  EXPECT_EQ(son.Bolgede(TRT).TarihEkle(1, 1, 1), son);
  EXPECT_EQ(Zaman::UnixMilli(kEnBuyuk).UnixMilisaniye(), kEnBuyuk);
  EXPECT_EQ(Zaman::Unix(kEnKucuk).UnixSaniye(), kEnKucuk);
  EXPECT_LT(Zaman::Unix(kEnKucuk), Zaman());
  // Fields at the limit of int carry over without overflowing.
  constexpr int kInt = std::numeric_limits<int>::max();
  // Month 2,147,483,647 from year 0 lies 2,147,483,646 months later: 178,956,970 years and 6
  // months, so July of year kInt / 12.
  EXPECT_EQ(Alanlar(Zaman::Tarih(0, kInt, 1, 0, 0, 0, 0, UTC)),
            std::tuple(kInt / 12, 7, 1, 0, 0, 0, 0));
  // kInt ns is 2 s and 147,483,647 ns, and kInt + 2 s is 24,855 days and 11,649 s. That lands at
  // 03:14:09 on 19 January 2092.
  EXPECT_EQ(Alanlar(Zaman::Tarih(2024, 1, 1, 0, 0, kInt, kInt, UTC)),
            std::tuple(2092, 1, 19, 3, 14, 9, 147'483'647));
}

TEST(Zaman, ComparisonIgnoresTheZone) {
  const Zaman utc = Zaman::Unix(1704490200);
  // Bolgede keeps the instant, so the TRT reading equals the UTC one.
  EXPECT_EQ(utc.Bolgede(TRT), utc);
  EXPECT_LT(utc, utc.Ekle(nanoseconds(1)).Bolgede(TRT));
  EXPECT_GT(utc.Bolgede(TRT), utc.Ekle(nanoseconds(-1)));
}

TEST(Zaman, DaysOfTheMonth) {
  // 1900 is divisible by 100 but not by 400, so its February has 28 days.
  const std::tuple<int, int, int> durumlar[] = {
      {2024, 2, 29}, {2023, 2, 28},  {1900, 2, 28}, {2000, 2, 29},
      {2024, 4, 30}, {2024, 12, 31}, {2024, 1, 31},
  };
  for (const auto& [yil, ay, gun] : durumlar)
    EXPECT_EQ(AyinGunleri(yil, ay), gun) << yil << "-" << ay;
}

TEST(Zaman, OffsetZones) {
  EXPECT_EQ(OfsetBolgesi(0), UTC);
  EXPECT_EQ(OfsetBolgesi(10800), (Bolge{10800, ""}));
}

TEST(Zaman, HoursOfADuration) {
  struct Durum {
    const char* ad;
    Sure sure;
    double saat;
  };
  // For 90 minutes: 0 whole hours plus 5.4e12 / 3.6e12 gives 1.5.
  const Durum durumlar[] = {
      {"zero", Sure::zero(), 0},
      {"90 minutes", minutes(90), 1.5},
      {"minus 45 minutes", -minutes(45), -0.75},
      {"one nanosecond", nanoseconds(1), 1 / 3.6e12},
      {"47h59m", hours(47) + minutes(59), 47 + 59 / 60.0},
      // As a single double the count of nanoseconds would lose its sub-hour part.
      {"longest", Sure::max(), 2562047.788015215501},
      {"shortest", Sure::min(), -2562047.788015215501},
  };
  for (const auto& d : durumlar) EXPECT_DOUBLE_EQ(SaatCinsinden(d.sure), d.saat) << d.ad;
}

TEST(Zaman, NowIsShownInTheMachinesOffset) {
  // POSIX and Windows both write zones west-positive: this is UTC+03:30.
  DenemeBolgesi bolge("XYZ-3:30");
  ASSERT_TRUE(bolge.kuruldu());
  // time() reads a coarser clock that can still show the previous second.
  const auto saniye = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  // Reading seconds before and after Simdi brackets the instant it must report.
  const std::int64_t once = saniye();
  const Zaman simdi = Zaman::Simdi();
  const std::int64_t sonra = saniye();
  // "XYZ-3:30" is UTC+03:30, which is 12,600 s east.
  EXPECT_EQ(simdi.bolge().ofset, 3 * 3600 + 30 * 60);
  EXPECT_GE(simdi.UnixSaniye(), once);
  EXPECT_LE(simdi.UnixSaniye(), sonra);
}

}  // namespace
}  // namespace temel
