#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "tablo/okuyucu_ic.h"

namespace tablo {
namespace {

struct KodOrnegi {
  std::string kod;
  bool tarih;
};

TEST(TarihKodu, TarihGosterenKodlarAyrilir) {
  const KodOrnegi ornekler[] = {
      {"dd.mm.yyyy", true},
      {"[$-41F]d mmmm yyyy", true},
      {"m/d/yy", true},
      {"YYYY", true},
      {"\"ğün \"D", true},
      // A month letter is a date only when a day or year letter appears anywhere,
      // quoted or bracketed text included.
      {"mm\"d\"", true},
      {"[y]mm", true},
      {"mmm", false},
      {"h:mm", false},
      {"[h]:mm:ss", false},
      {"mm:ss", false},
      {"0.00", false},
      {"[Red]#,##0", false},
      {"General", false},
      {"", false},
      // Quoted and bracketed day letters are literal text.
      {"0\" gün\"", false},
      {"[dd]0", false},
      // A quote toggles also between brackets, so the ']' inside it does not close them.
      {"[Red\"]\"d", false},
      // A quoted '[' opens no bracket.
      {"\"[\"d", true},
      // A backslash escapes nothing.
      {"\\d", true},
  };
  for (const auto& o : ornekler) EXPECT_EQ(tarihKodu(o.kod), o.tarih) << o.kod;
}

TEST(YuzdeKodu, YalnizBicimeAitYuzdeIsaretiSayar) {
  const std::pair<std::string_view, bool> ornekler[] = {
      {"0%", true},       {"0.00%", true},      {"#,##0.0 %", true}, {"[Red][<0]-0.0%;0.0%", true},
      {"0.0;0.0%", true}, {"0.0\"%\"", false},  {"0.0\\%", false},   {"0.0_%", false},
      {"0.0*%", false},   {"[%]0.0", false},    {"0.00", false},     {"General", false},
      {"", false},        {"\"%\"\"\"%", true},
  };
  for (const auto& [kod, yuzde] : ornekler) EXPECT_EQ(yuzdeKodu(kod), yuzde) << kod;
  EXPECT_EQ(kodBicimi("dd.mm.yyyy %"), sayiBicimi::tarih);
  EXPECT_EQ(kodBicimi("0.0%"), sayiBicimi::yuzde);
  EXPECT_EQ(kodBicimi("0.0"), sayiBicimi::sayi);
}

TEST(YuzdeMetni, DegerinYuzKatiVirgulle) {
  const std::pair<double, std::string_view> ornekler[] = {
      {0.125, "12,5"},
      {0.2, "20"},
      {0.085, "8,5"},
      {8.5000000000000006E-2, "8,5"},
      {1, "100"},
      {12.5, "1250"},
      {0.0015, "0,15"},
      {0.12345, "12,3450"},
      {-0.05, "-5"},
      {0, "0"},
      {-0.0, "0"},
      {1e-7, "0,00001"},
      {0.00125, "0,1250"},
      {-0.12125, "-12,1250"},
      {0.1 + 0.2, "30,000000000000004"},
      {1e20, "10000000000000000000000"},
  };
  for (const auto& [sayi, metin] : ornekler) EXPECT_EQ(yuzdeMetni(sayi), metin) << sayi;
}

}  // namespace
}  // namespace tablo
