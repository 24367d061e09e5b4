#include "tablo/tablo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tablo {
namespace {

TEST(Tablo, YerNamesRecordsSourceLinesOrTheGaplessLine) {
  Tablo csv;
  csv.Kaynak = {4, 9};
  Tablo json;
  json.Kayit = true;
  json.Kaynak = {4};
  const Tablo kaynaksiz;
  EXPECT_EQ(csv.Yer(0), "satır 4");
  EXPECT_EQ(csv.Yer(1), "satır 9");
  EXPECT_EQ(csv.Yer(2), "satır 4");  // past Kaynak: row index + 2
  EXPECT_EQ(json.Yer(0), "kayıt 1");
  EXPECT_EQ(kaynaksiz.Yer(0), "satır 2");
}

TEST(Tablo, SutunMatchesExactlyAndTakesTheFirst) {
  Tablo t;
  t.Basliklar = {"Tutar", "tutar", "Tutar (2)", "Tutar"};
  EXPECT_EQ(t.Sutun("Tutar"), 0);
  EXPECT_EQ(t.Sutun("tutar"), 1);
  EXPECT_EQ(t.Sutun("Tutar (2)"), 2);
  EXPECT_EQ(t.Sutun("Tutar "), -1);
  EXPECT_EQ(t.Sutun(""), -1);
}

TEST(Tablo, FlagsAreFalseWhereThereAreNone) {
  Tablo t;
  t.Basliklar = {"A", "B"};
  t.Satirlar = {{"1", "x"}, {"2", "y"}};
  EXPECT_FALSE(t.SayiMi(0, 0));
  EXPECT_FALSE(t.TarihMi(0, 0));
  t.Sayi = {{true, false}, {false}};
  t.Tarih = {{false, true}};
  EXPECT_TRUE(t.SayiMi(0, 0));
  EXPECT_FALSE(t.SayiMi(0, 1));
  EXPECT_FALSE(t.SayiMi(1, 1));  // a short row of flags
  EXPECT_FALSE(t.SayiMi(2, 0));
  EXPECT_TRUE(t.TarihMi(0, 1));
  EXPECT_FALSE(t.TarihMi(1, 1));  // a missing row of flags
}

std::vector<std::string> numaralar(int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back("B" + std::to_string(i));
  return v;
}

std::string numaraOzeti(int n) {
  std::string s;
  for (const std::string& b : numaralar(n)) s += (s.empty() ? "" : " | ") + b;
  return s;
}

TEST(Tablo, BaslikOzetiShortensLongNamesAndCountsThoseBeyondSixty) {
  Tablo t;
  EXPECT_EQ(t.BaslikOzeti(), "");
  t.Basliklar = numaralar(60);
  EXPECT_EQ(t.BaslikOzeti(), numaraOzeti(60));
  t.Basliklar = numaralar(61);
  EXPECT_EQ(t.BaslikOzeti(), numaraOzeti(60) + " | ve 1 başlık daha");
  t.Basliklar = numaralar(75);
  EXPECT_EQ(t.BaslikOzeti(), numaraOzeti(60) + " | ve 15 başlık daha");

  const std::string kirk(40, 'a');
  t.Basliklar = {kirk, kirk + "ş", "Tarih"};
  EXPECT_EQ(t.BaslikOzeti(), kirk + " | " + kirk + "… | Tarih");
}

}  // namespace
}  // namespace tablo
