#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tablo/tablo.h"
#include "tablo/tarih_metinleri_ic.h"

namespace tablo {
namespace {

TEST(ExcelTarihi, CountsDaysAndSecondsFromTheWorkbookBase) {
  const struct {
    bool tarih1904;
    double seri;
    std::string metin;
  } ornekler[] = {
      {false, 1, "1899-12-31"},
      {false, 60, "1900-02-28"},
      {false, 61, "1900-03-01"},
      {false, 45000, "2023-03-15"},
      {false, 45000.75, "2023-03-15 18:00:00"},
      {false, 45000.1, "2023-03-15 02:24:00"},          // a hair below 02:24 as a float
      {false, 45000.999999999, "2023-03-16 00:00:00"},  // seconds roll over to the next day
      {false, 0, "1899-12-30"},
      {false, -1, "1899-12-29"},
      {false, -0.25, "1899-12-29 18:00:00"},
      {true, 0, "1904-01-01"},
      {true, 45000, "2027-03-16"},
      {false, 2958465.5, "9999-12-31 12:00:00"},
      {false, -693593, "0001-01-01"},
  };
  for (const auto& o : ornekler) EXPECT_EQ(ExcelTarihi(o.tarih1904, o.seri), o.metin) << o.seri;
}

// Outside the calendar's years the cell keeps the number the file stored.
TEST(ExcelTarihi, NumbersWithoutADateStayNumbers) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    bool tarih1904;
    double seri;
    std::string metin;
  } ornekler[] = {
      {false, std::nan(""), "NaN"},
      {true, std::nan(""), "NaN"},
      {false, inf, "+Inf"},
      {true, -inf, "-Inf"},
      {false, 2958466, "2958466"},  // 10000-01-01
      {false, -693594, "-693594"},  // 0000-12-31
      {true, 2957004, "2957004"},
      {true, -695056, "-695056"},
      {false, 1e17, "100000000000000000"},
      {true, -9.5e18, "-9500000000000000000"},
  };
  for (const auto& o : ornekler) EXPECT_EQ(ExcelTarihi(o.tarih1904, o.seri), o.metin) << o.seri;
  EXPECT_EQ(ExcelTarihi(true, 2957003.5), "9999-12-31 12:00:00");
  EXPECT_EQ(ExcelTarihi(true, -695055), "0001-01-01");
}

// The kept texts must be the texts themselves, whatever came before: the same day again,
// two days sharing a slot, a time of day repeated or changed, serials outside the kept days.
TEST(ExcelTarihi, KeptTextsAreTheTextsOfTheirSerials) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double seriler[] = {45292,
                            45292,
                            45293,
                            45292 + 512,
                            45292,
                            45292.5,
                            45292.5,
                            45292.25,
                            45292,
                            0,
                            -0.0,
                            -1,
                            -1,
                            1e7,
                            1e7,
                            1e7 + 0.5,
                            nan,
                            nan,
                            std::numeric_limits<double>::infinity(),
                            45292.5,
                            2958465.999999,
                            2958466,
                            45292};
  for (const bool tarih1904 : {false, true}) {
    tarihMetinleri tarihler(tarih1904);
    for (const double seri : seriler)
      EXPECT_EQ(tarihler.Metin(seri), ExcelTarihi(tarih1904, seri)) << tarih1904 << " " << seri;
  }
}

}  // namespace
}  // namespace tablo
