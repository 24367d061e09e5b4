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
  Hucreler h;
  h.Isaretle(true);
  h.SatirAc();
  h.Ekle("1", true);
  h.Ekle("2024-01-05", false, true);
  h.SatirAc();
  h.Ekle("2");
  t.Satirlar = std::move(h);
  EXPECT_TRUE(t.SayiMi(0, 0));
  EXPECT_FALSE(t.SayiMi(0, 1));
  EXPECT_FALSE(t.SayiMi(1, 1));  // past a short row's end
  EXPECT_FALSE(t.SayiMi(2, 0));  // past the last row
  EXPECT_TRUE(t.TarihMi(0, 1));
  EXPECT_FALSE(t.TarihMi(1, 0));
}

TEST(Tablo, CellsKeepTheirTextsAndRowsTheirLengths) {
  Tablo t;
  t.Satirlar = {{"", "ş", "abc"}, {}, {"x"}};
  ASSERT_EQ(t.Satirlar.size(), 3U);
  EXPECT_EQ(t.Hucre(0, 0), "");
  EXPECT_EQ(t.Hucre(0, 1), "ş");
  EXPECT_EQ(t.Hucre(0, 2), "abc");
  EXPECT_EQ(t.Hucre(0, 3), "");  // past the row's end
  EXPECT_TRUE(t.Satirlar[1].empty());
  EXPECT_EQ(t.Hucre(2, 0), "x");
  EXPECT_EQ(t.Hucre(3, 0), "");  // past the last row
  EXPECT_EQ(t.Satirlar, (std::vector<std::vector<std::string>>{{"", "ş", "abc"}, {}, {"x"}}));
  std::vector<std::string> ilk;
  for (const std::string_view h : t.Satirlar[0]) ilk.emplace_back(h);
  EXPECT_EQ(ilk, (std::vector<std::string>{"", "ş", "abc"}));
}

// Texts outgrowing the room made for them, however much that was, are kept whole; the
// room made is no part of the table, so copies and tables built apart compare equal.
TEST(Tablo, CellsSurviveTheArenaGrowingCopiedAndMoved) {
  // Texts of every length up to past the short copies, of bytes that differ from each
  // other, so that a byte copied to the wrong place shows.
  const std::string desen = "0123456789abcdefghijklmnopqrstuvwxyzçğıöşü";
  std::vector<std::vector<std::string>> beklenen;
  for (std::size_t i = 0; i < 300; ++i)
    beklenen.push_back({std::to_string(i), desen.substr(i % 5, i % 41), ""});
  const auto kur = [&](std::size_t bayt) {
    Hucreler h;
    h.YerAc(0, 0, bayt);
    for (const auto& satir : beklenen) {
      h.SatirAc();
      for (const std::string& m : satir) h.Ekle(m);
    }
    return h;
  };
  const Hucreler ilk = kur(0);
  for (const std::size_t bayt : {std::size_t{1}, std::size_t{17}, std::size_t{1} << 20}) {
    const Hucreler h = kur(bayt);
    EXPECT_EQ(h, beklenen) << bayt;
    EXPECT_EQ(h, ilk) << bayt;
  }

  Hucreler kopya = ilk;
  kopya.SatirAc();
  kopya.Ekle("yeni");
  EXPECT_EQ(ilk, beklenen);
  EXPECT_EQ(kopya.Hucre(300, 0), "yeni");
  EXPECT_EQ(kopya.Hucre(299, 0), "299");

  Hucreler tasinan = std::move(kopya);
  EXPECT_EQ(tasinan.Hucre(300, 0), "yeni");
  kopya = Hucreler{{"a", "b"}};
  EXPECT_EQ(kopya, (std::vector<std::vector<std::string>>{{"a", "b"}}));
  kopya = tasinan;
  EXPECT_EQ(kopya, tasinan);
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
