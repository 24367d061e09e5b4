/*
 * Checks the month-key helpers: a table of keys with their expected name, quarter and year; the
 * quarter names; and the UTC month of dates.
 */
#include "stopaj/ay.h"

#include <gtest/gtest.h>

namespace stopaj {
namespace {

TEST(AyAdi, MonthTexts) {
  const struct {
    const char* ay;
    const char* adi;
    int ceyrek, yil;
  } durumlar[] = {
      {"2025-01", "Ocak 2025", 1, 2025},    {"2025-02", "Şubat 2025", 1, 2025},
      {"2025-03", "Mart 2025", 1, 2025},    {"2025-04", "Nisan 2025", 2, 2025},
      {"2025-06", "Haziran 2025", 2, 2025}, {"2025-07", "Temmuz 2025", 3, 2025},
      {"2025-09", "Eylül 2025", 3, 2025},   {"2025-10", "Ekim 2025", 4, 2025},
      {"2025-12", "Aralık 2025", 4, 2025},  {"0987-05", "Mayıs 0987", 2, 987},
      {"2025-1", "2025-1", 0, 0},           {"2025-13", "2025-13", 0, 0},
      {"2025-00", "2025-00", 0, 0},         {"", "", 0, 0},
      {"2025-011", "2025-011", 0, 0},       {"20a5-01", "20a5-01", 0, 0},
      {"2025/01", "2025/01", 0, 0},         {"-025-01", "-025-01", 0, 0},
  };
  // Each invalid row breaks one rule of the format: too short, month out of range, empty, too
  // long, a letter, a wrong separator, a leading dash. Each must come back unchanged with quarter
  // and year 0.
  for (const auto& d : durumlar) {
    EXPECT_EQ(AyAdi(d.ay), d.adi) << d.ay;
    EXPECT_EQ(Ceyrek(d.ay), d.ceyrek) << d.ay;
    EXPECT_EQ(Yil(d.ay), d.yil) << d.ay;
  }
}

TEST(CeyrekAdi, QuartersAndYears) {
  EXPECT_EQ(CeyrekAdi(2025, 1), "2025 1. dönem (Ocak-Mart)");
  EXPECT_EQ(CeyrekAdi(2025, 2), "2025 2. dönem (Nisan-Haziran)");
  EXPECT_EQ(CeyrekAdi(2025, 3), "2025 3. dönem (Temmuz-Eylül)");
  EXPECT_EQ(CeyrekAdi(2024, 4), "2024 4. dönem (Ekim-Aralık)");
  // Quarters 0 and 5 fall outside 1..4 and yield the bare year.
  EXPECT_EQ(CeyrekAdi(2025, 0), "2025");
  EXPECT_EQ(CeyrekAdi(2025, 5), "2025");
}

TEST(TarihAyi, MonthOfTheUtcCalendar) {
  // The default Zaman is the zero date, which gives an empty key.
  EXPECT_EQ(TarihAyi(temel::Zaman()), "");
  EXPECT_EQ(TarihAyi(temel::Zaman::Tarih(2025, 3, 31, 0, 0, 0, 0, temel::UTC)), "2025-03");
  EXPECT_EQ(TarihAyi(temel::Zaman::Tarih(9999, 12, 31, 0, 0, 0, 0, temel::UTC)), "9999-12");
  // Year 1 is padded with zeros to four digits.
  EXPECT_EQ(TarihAyi(temel::Zaman::Tarih(1, 1, 2, 0, 0, 0, 0, temel::UTC)), "0001-01");
  // 1 April 01:00 in Turkey is still 31 March in UTC.
  EXPECT_EQ(TarihAyi(temel::Zaman::Tarih(2025, 4, 1, 1, 0, 0, 0, temel::TRT)), "2025-03");
}

}  // namespace
}  // namespace stopaj
