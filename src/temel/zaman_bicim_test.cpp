/*
 * Checks Bicimle and Rfc3339 against fixed instants. It covers every layout element at one TRT
 * reading, named and unnamed zones, the twelve-hour clock, trimmed fractions and RFC 3339 output.
 */
#include <gtest/gtest.h>

#include "temel/zaman.h"

namespace temel {
namespace {

TEST(ZamanBicim, LayoutsShowTheWallClockOfTheZone) {
  // Monday, the 278th day of the year.
  const Zaman z = Zaman::Tarih(2026, 10, 5, 14, 3, 7, 123'456'789, TRT);
  const std::pair<std::string_view, std::string_view> durumlar[] = {
      {"02.01.2006", "05.10.2026"},
      {"02.01.2006 15:04", "05.10.2026 14:03"},
      {"2006-01-02", "2026-10-05"},
      {"20060102-1504", "20261005-1403"},
      {"2006-01", "2026-10"},
      {"15:04:05", "14:03:07"},
      {"Mon Jan _2 3:4:5 PM 06", "Mon Oct  5 2:3:7 PM 26"},
      {"Monday January 2 03pm", "Monday October 5 02pm"},
      {"002 __2 1 2", "278 278 10 5"},
      {".000 ,000000 .999999999 .0000000000", ".123 ,123456 .123456789 .123456789"},
      {"MST Z07:00 -0700 -07 Z07 Z070000 -07:00:00", "TRT +03:00 +0300 +03 +03 +030000 +03:00:00"},
      {"Janet _2006 Month", "Janet _2026 Month"},
  };
  for (const auto& [duzen, beklenen] : durumlar) EXPECT_EQ(z.Bicimle(duzen), beklenen) << duzen;
}

TEST(ZamanBicim, OffsetsAndZoneNames) {
  struct Durum {
    Bolge bolge;
    std::string_view beklenen;
  };
  // Named UTC prints its name and Z, while unnamed zones print their offset for MST as well.
  const Durum durumlar[] = {
      {UTC, "UTC Z Z +00:00 +0000"},
      {Bolge{-(3 * 3600 + 30 * 60), ""}, "-0330 -03:30 -03:30:00 -03:30 -0330"},
      {Bolge{5 * 3600 + 45 * 60, ""}, "+0545 +05:45 +05:45:00 +05:45 +0545"},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(Zaman::Unix(0).Bolgede(d.bolge).Bicimle("MST Z07:00 Z07:00:00 -07:00 -0700"),
              d.beklenen)
        << d.beklenen;
}

TEST(ZamanBicim, TwelveHourClock) {
  const std::pair<int, std::string_view> durumlar[] = {
      {0, "12 AM 12am"},  {11, "11 AM 11am"}, {12, "12 PM 12pm"},
      {23, "11 PM 11pm"}, {9, "9 AM 09am"},
  };
  // Hour 9 stays unpadded in 3 and is padded in 03.
  for (const auto& [saat, beklenen] : durumlar)
    EXPECT_EQ(Zaman::Tarih(2024, 1, 1, saat, 0, 0, 0, UTC).Bicimle("3 PM 03pm"), beklenen);
}

TEST(ZamanBicim, TrimmedFractionsDropTrailingZeros) {
  const std::pair<int, std::string_view> durumlar[] = {
      {0, "5|5|5.000"},
      {120'000'000, "5.12|5,12|5.120"},
      {1, "5|5|5.000"},
      {999'999'999, "5.999|5,999|5.999"},
  };
  // Digits are cut, not rounded, so 1 ns shows nothing and 999,999,999 ns shows .999 in the
  // trimmed three-digit form.
  for (const auto& [nano, beklenen] : durumlar)
    EXPECT_EQ(Zaman::Tarih(2024, 1, 1, 0, 0, 5, nano, UTC).Bicimle("5.999|5,999|5.000"), beklenen)
        << nano;
}

TEST(ZamanBicim, Rfc3339) {
  // The zero value has no fraction, and 500,000,000 ns trims to .5.
  const std::pair<Zaman, std::string_view> durumlar[] = {
      {Zaman(), "0001-01-01T00:00:00Z"},
      {Zaman::Tarih(2026, 10, 5, 14, 3, 0, 123'456'789, TRT),
       "2026-10-05T14:03:00.123456789+03:00"},
      {Zaman::Tarih(2026, 10, 5, 14, 3, 0, 500'000'000, UTC), "2026-10-05T14:03:00.5Z"},
      {Zaman::Unix(1704490200).Bolgede(Bolge{-5 * 3600, ""}), "2024-01-05T16:30:00-05:00"},
  };
  for (const auto& [z, beklenen] : durumlar) EXPECT_EQ(z.Rfc3339(), beklenen);
  // 21:30 UTC plus three hours crosses into the next day.
  EXPECT_EQ(Zaman::Unix(1704490200).Bolgede(TRT).Bicimle("02.01.2006 15:04"), "06.01.2024 00:30");
}

}  // namespace
}  // namespace temel
