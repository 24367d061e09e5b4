#include "donustur/hucre/tarih.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "temel/zaman.h"

namespace donustur {
namespace {

// The day as YYYY-MM-DD, or the error's text. A day that is not at midnight UTC shows
// its time, so that a stray hour or zone fails the comparison.
std::string tarihSonucu(const temel::HataVeya<temel::Zaman>& gun) {
  if (!gun) return gun.error().Metin();
  return gun->Bicimle(gun->bolge() == temel::UTC && gun->Saat() == 0 && gun->Dakika() == 0
                          ? "2006-01-02"
                          : "2006-01-02T15:04:05Z07:00");
}

struct GunDurumu {
  std::string_view metin;
  std::string_view duzen;
  std::string beklenen;
};

TEST(Gun, DefaultLayouts) {
  const std::vector<GunDurumu> durumlar{
      {"05.01.2024", "", "2024-01-05"},
      {"5.1.2024", "", "2024-01-05"},
      {"2024-01-05", "", "2024-01-05"},
      {"05/01/2024", "", "2024-01-05"},
      {"5/1/2024", "", "2024-01-05"},
      {"05-01-2024", "", "2024-01-05"},
      {"2024/01/05", "", "2024-01-05"},
      {"05.01.24", "", "2024-01-05"},
      {"05.01.69", "", "1969-01-05"},
      {"05.01.68", "", "2068-01-05"},
      {"2024-01-05T23:30:00", "", "2024-01-05"},
      {"2024-01-05 14:30:00", "", "2024-01-05"},
      {"2024-01-05 7:05", "", "2024-01-05"},
      {"2024-01-05 14:30:00.250", "", "2024-01-05"},
      {"2024/01/05 14:30:00", "", "2024-01-05"},
      {"05.01.2024 14:30", "", "2024-01-05"},
      {"5.1.2024 14:30:00", "", "2024-01-05"},
      {"05/01/2024-14:30:00", "", "2024-01-05"},
      {"05-01-2024 14:30", "", "2024-01-05"},
      {"  05.01.2024\t", "", "2024-01-05"},
      // A space of the layout takes a run of spaces.
      {"05.01.2024   14:30", "", "2024-01-05"},
      // A fraction after the seconds, with a point or a comma, where the layout has none.
      {"05.01.2024 14:30:00,5", "", "2024-01-05"},
      {"2024-01-05 14:30:00.123456789", "", "2024-01-05"},
      // However many digits it has: the fraction is skipped, never read as a number.
      {"2024-01-05 14:30:00.21111111111111111111", "", "2024-01-05"},
      {"29.02.2024", "", "2024-02-29"},
      {"31.12.9999", "", "9999-12-31"},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(tarihSonucu(Gun(d.metin, d.duzen)), d.beklenen) << d.metin;
}

TEST(Gun, ZonesAndUnixTimesGiveTheDayInTurkey) {
  const std::vector<GunDurumu> durumlar{
      {"2024-01-05T22:30:00Z", "", "2024-01-06"},
      {"2024-01-05T20:59:59Z", "", "2024-01-05"},
      {"2024-01-05T21:00:00Z", "", "2024-01-06"},
      {"2024-01-05T22:30:00+03:00", "", "2024-01-05"},
      {"2024-01-05T01:00:00+05:00", "", "2024-01-04"},
      {"2024-01-05T22:30:00.123Z", "", "2024-01-06"},
      {"2024-01-05T22:30:00.123456Z", "", "2024-01-06"},
      {"2024-01-05T19:59:59-0100", "", "2024-01-05"},
      {"2024-01-05T20:00:00-0100", "", "2024-01-06"},
      {"2023-12-31T21:00:00Z", "", "2024-01-01"},
      // 2024-01-05 21:30 UTC in seconds and in milliseconds.
      {"1704490200", "", "2024-01-06"},
      {"1704490200999", "", "2024-01-06"},
      {"1704488399", "", "2024-01-05"},
      // 10^11 is still seconds; one more is milliseconds.
      {"100000000000", "", "5138-11-16"},
      {"100000000001", "", "1973-03-03"},
      // A Unix time whatever layout is chosen.
      {"1704490200", "02.01.2006", "2024-01-06"},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(tarihSonucu(Gun(d.metin, d.duzen)), d.beklenen) << d.metin;
}

TEST(Gun, UsAndUserLayouts) {
  const std::vector<GunDurumu> durumlar{
      {"01/13/2024", "ABD", "2024-01-13"},
      {"1/13/2024 13:04", "ABD", "2024-01-13"},
      {"1/13/2024 13:04:05", "ABD", "2024-01-13"},
      {"1/13/2024 3:04:05 PM", "ABD", "2024-01-13"},
      {"1/13/2024 12:04 AM", "ABD", "2024-01-13"},
      {"2024-01-05", "ABD", R"(tarih okunamadı: "2024-01-05")"},
      {"1/13/2024 13:04 PM", "ABD", R"(tarih okunamadı: "1/13/2024 13:04 PM")"},
      {"1/13/2024 3:04 pm", "ABD", R"(tarih okunamadı: "1/13/2024 3:04 pm")"},
      // The user's layout alone: the default list is not tried.
      {"05.01.2024 14:30", "02.01.2006 15:04", "2024-01-05"},
      {"05.01.2024", "02.01.2006 15:04", R"(tarih okunamadı: "05.01.2024")"},
      {"2024-01-05", "02.01.2006", R"(tarih okunamadı: "2024-01-05")"},
      {"05.01.24", "02.01.06", "2024-01-05"},
      {"05.01.2024 14:30:00.999999999999", "02.01.2006 15:04:05.000000000000", "2024-01-05"},
      {"2024-01-05T22:30:00Z", "2006-01-02T15:04:05Z07:00", "2024-01-06"},
      {"2024-01-05T22:30:00", "2006-01-02T15:04:05Z07:00",
       R"(tarih okunamadı: "2024-01-05T22:30:00")"},
      // Elements no statement date uses, and a layout without a year, read nothing.
      {"05 Jan 2024", "02 Jan 2006", R"(tarih okunamadı: "05 Jan 2024")"},
      {"05.01", "02.01", R"(tarih okunamadı: "05.01")"},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(tarihSonucu(Gun(d.metin, d.duzen)), d.beklenen) << d.metin << " / " << d.duzen;
}

TEST(Gun, Refusals) {
  const std::vector<std::pair<std::string_view, std::string>> durumlar{
      {"", "tarih boş"},
      {" \t ", "tarih boş"},
      {"31.02.2024", R"(tarih okunamadı: "31.02.2024")"},
      {"29.02.2023", R"(tarih okunamadı: "29.02.2023")"},
      {"01/13/2024", R"(tarih okunamadı: "01/13/2024")"},
      {"2024-13-05", R"(tarih okunamadı: "2024-13-05")"},
      {"05.01.2024 24:00", R"(tarih okunamadı: "05.01.2024 24:00")"},
      {"05.01.2024 14:60", R"(tarih okunamadı: "05.01.2024 14:60")"},
      {"05.01.2024 14:30:60", R"(tarih okunamadı: "05.01.2024 14:30:60")"},
      {"05.01.202", R"(tarih okunamadı: "05.01.202")"},
      {"123.1.2024", R"(tarih okunamadı: "123.1.2024")"},
      {"05.01.2024 x", R"(tarih okunamadı: "05.01.2024 x")"},
      {"2024-01-05T22:30:00+24:00", R"(tarih okunamadı: "2024-01-05T22:30:00+24:00")"},
      {"0000-01-05", R"(tarih okunamadı: "0000-01-05")"},
      // Turkey time of the last hour of 9999 lies beyond the years a date may have.
      {"9999-12-31T23:00:00Z", R"(tarih okunamadı: "9999-12-31T23:00:00Z")"},
      // Eight digits are no Unix time and no layout writes them.
      {"20240105", R"(tarih okunamadı: "20240105")"},
      {"170449020", R"(tarih okunamadı: "170449020")"},
      {"17044902000000", R"(tarih okunamadı: "17044902000000")"},
      {" 05.01.2024\xff ", R"(tarih okunamadı: "05.01.2024\xff")"},
  };
  for (const auto& [metin, beklenen] : durumlar)
    EXPECT_EQ(tarihSonucu(Gun(metin, "")), beklenen) << metin;
}

TEST(TarihBicimiTahmini, MonthFirstOnlyWhenTheColumnSaysSo) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> durumlar{
      {{"01/13/2024", "02/05/2024"}, "ABD"},
      {{" 1/13/2024 10:00", ""}, "ABD"},
      {{"13/01/2024", "01/13/2024"}, ""},
      {{"01/12/2024", "02/05/2024"}, ""},
      {{"2024-01-13", "13.01.2024"}, ""},
      {{"01/13/24"}, ""},
      {{}, ""},
  };
  for (const auto& [degerler, beklenen] : durumlar)
    EXPECT_EQ(TarihBicimiTahmini(degerler), beklenen) << ::testing::PrintToString(degerler);
}

}  // namespace
}  // namespace donustur
