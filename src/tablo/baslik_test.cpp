/*
 * Builds tables from hand-made grids through izgaradan. The tests check which row becomes the
 * header, how names are made unique, and how rows are trimmed, padded and flagged. They also check
 * the messages and the attached genisSatir details when no table or header is found, or when a
 * value sits right of the header.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tablo/isaret_test.h"
#include "tablo/okuyucu_ic.h"

namespace tablo {
namespace {

using ::testing::ElementsAre;

// Each cell gets only its text, with the number and date flags false, so the text alone decides
// what looks like a number.
izgara metinden(const std::vector<std::vector<std::string>>& satirlar) {
  izgara g;
  for (const auto& satir : satirlar) {
    izgaraSatiri& s = g.emplace_back();
    for (const std::string& v : satir) s.push_back({.v = v});
  }
  return g;
}

TEST(Baslik, NumberTestReadsTurkishAndPlainNumbers) {
  const struct {
    hucre h;
    bool sayi;
  } ornekler[] = {
      {{.v = "2024"}, true},
      {{.v = "1.234,56"}, true},
      {{.v = "1,5"}, true},
      {{.v = " -12 "}, true},
      {{.v = "1.5E-3"}, true},
      {{.v = "0x1p3"}, true},
      {{.v = "Infinity"}, true},
      {{.v = "nan"}, true},
      {{.v = "No."}, false},
      {{.v = "2024-01-05"}, false},
      {{.v = "1e400"}, false},  // beyond the float range
      {{.v = "1,2,3"}, false},
      {{.v = "Dönem 2024"}, false},
      {{.v = "Tutar", .sayi = true}, true},
      {{.v = "2024-01-05", .tarih = true}, false},
  };
  for (const auto& o : ornekler) {
    // The case sits between a text cell and a blank one, so it alone decides the result. A number
    // flag counts even on a text like Tutar, while a date flag has no effect.
    EXPECT_EQ(yalnizMetin({{.v = "Ad"}, o.h, {.v = "  "}}), !o.sayi) << o.h.v;
  }
}

TEST(Baslik, DoluSayIgnoresWhiteSpaceCells) {
  EXPECT_EQ(doluSay({{.v = ""}, {.v = " \t"}, {.v = "\u00A0\u3000"}, {.v = "a"}, {.v = " b "}}),
            2u);
}

TEST(Baslik, FindsTheHeaderBelowAccountDetails) {
  const izgara g = metinden({
      {"Hesap Hareketleri"},
      {"Müşteri", "ÖRNEK TİC. LTD."},
      {"IBAN", "TR12 0001 0000 0000 0000 0000 01"},
      {"Dönem", "01.01.2024 - 31.01.2024"},
      {},
      {"Tarih", "Saat", "Açıklama", "Tutar", "Bakiye", "Kanal", "Dekont"},
      {"05.01.2024", "10:12", "EFT", "1.234,56", "5.000,00", "İnternet", "77"},
      {"06.01.2024", "11:00", " Havale ", "-20,00", "4.980,00", "Şube", "78"},
  });
  // The source numbers map grid rows one to one, so data rows 6 and 7 report 8 and 9. The data
  // rows are as wide as the header but hold numbers, so the Tarih row is the only 7-cell row of
  // text.
  const auto s = izgaradan(g, {2, 3, 4, 5, 6, 7, 8, 9});
  ASSERT_TRUE(s.has_value()) << s.error().Metin();
  EXPECT_EQ(s->baslikSatiri, 5u);
  EXPECT_THAT(s->tablo.Basliklar,
              ElementsAre("Tarih", "Saat", "Açıklama", "Tutar", "Bakiye", "Kanal", "Dekont"));
  EXPECT_THAT(s->tablo.Kaynak, ElementsAre(8, 9));
  ASSERT_EQ(s->tablo.Satirlar.size(), 2u);
  EXPECT_EQ(s->tablo.Satirlar[1][2], "Havale");
}

TEST(Baslik, ARowWithANumberIsNeverTheHeader) {
  const std::vector<std::string> veri = {"05.01.2024", "12,50", "EFT"};
  // The widest row has 4 cells, and the Dönem row holds the number 2024, so the full threshold
  // finds nothing. The 60 % pass needs (24+9)/10 = 3 cells and takes the Tarih row.
  const izgara yilli =
      metinden({{"Dönem", "2024", "Şube", "Merkez"}, {"Tarih", "Tutar", "Tür"}, veri});
  const auto s = izgaradan(yilli, {});
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->baslikSatiri, 1u);

  const izgara metinli =
      metinden({{"Dönem 2024", "Şube", "Merkez", "x"}, {"Tarih", "Tutar", "Tür"}, veri});
  ASSERT_TRUE(izgaradan(metinli, {}).has_value());
  EXPECT_EQ(izgaradan(metinli, {})->baslikSatiri, 0u);
}

TEST(Baslik, HeaderNamesAreCollapsedAndMadeUnique) {
  const struct {
    std::vector<std::string> hucreler;
    std::vector<std::string> adlar;
  } ornekler[] = {
      {{"Tutar", "Tutar", " Sipariş  \t No "}, {"Tutar", "Tutar (2)", "Sipariş No"}},
      {{"Tutar", "Tutar (2)", "Tutar"}, {"Tutar", "Tutar (2)", "Tutar (3)"}},
      {{"Tutar", "Tutar", "Tutar", "Tutar (2)"},
       {"Tutar", "Tutar (2)", "Tutar (3)", "Tutar (2) (2)"}},
      {{"A", "A (3)", "A", "A", "A"}, {"A", "A (3)", "A (2)", "A (4)", "A (5)"}},
  };
  for (const auto& o : ornekler) {
    // A repeated name takes the first free "name (k)", counting on from the last suffix used for
    // that name. In the last case A (3) is already taken, so the later copies get A (4) and A (5).
    const auto s = izgaradan(metinden({o.hucreler}), {});
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->tablo.Basliklar, o.adlar);
  }
}

TEST(Baslik, AValueRightOfTheHeaderIsRefusedWithItsPlace) {
  const izgara g = metinden({
      {"Tarih", "Sipariş", "Tutar", "Tür", "Not"},
      {"05.01.2024", "S1", "10,00", "Satış", "", "  fazla  "},
  });
  // The row is reported as 7 from the source numbers. The message quotes the value untrimmed, the
  // header spans 5 columns and the row spans 6.
  const auto s = izgaradan(g, {3, 7});
  ASSERT_FALSE(s.has_value());
  EXPECT_EQ(s.error().Metin(),
            "satır 7: başlığı olmayan F sütununda değer var (\"  fazla  \"); sütuna başlık "
            "yazın ya da hücreyi boşaltın");
  const genisSatir* g2 = s.error().Bul<genisSatir>();
  ASSERT_NE(g2, nullptr);
  EXPECT_EQ(g2->satir, 7);
  EXPECT_EQ(g2->sutun, 5);
  EXPECT_EQ(g2->deger, "  fazla  ");
  EXPECT_EQ(g2->baslikGen, 5);
  EXPECT_EQ(g2->satirGen, 6);
}

TEST(Baslik, WiderDataRowsTakeTheHeaderAtTheLowerThreshold) {
  const izgara g = metinden({
      {"Tarih", "Sipariş", "Tutar", "Tür", "Not"},
      {"05.01.2024", "S1", "10,00", "Satış", "a", "b"},
  });
  // The widest row has 6 cells but holds a number, so the full threshold finds no header. The
  // lower one, (36+9)/10 = 4, takes the 5-cell row, which leaves column F unnamed.
  const auto s = izgaradan(g, {});
  ASSERT_FALSE(s.has_value());
  ASSERT_NE(s.error().Bul<genisSatir>(), nullptr);
  EXPECT_EQ(s.error().Bul<genisSatir>()->sutun, 5);
}

TEST(Baslik, AGapInTheHeaderTakesNoValues) {
  const izgara bosluklu = metinden({{"A", "B", " ", "D"}, {"1", "2", "", "4"}, {"1", "2", "3"}});
  // The blank third header cell names no column. A 3 under it is refused, while an empty cell
  // there is skipped and the row keeps three values, yet baslikGen still counts up to D.
  const auto s = izgaradan(bosluklu, {});
  ASSERT_FALSE(s.has_value());
  EXPECT_EQ(s.error().Metin(),
            "satır 3: başlığı olmayan C sütununda değer var (\"3\"); sütuna başlık yazın ya da "
            "hücreyi boşaltın");
  EXPECT_EQ(s.error().Bul<genisSatir>()->baslikGen, 4);

  const auto bos = izgaradan(metinden({{"A", "B", "", "D"}, {"1", "2", "", "4"}}), {});
  ASSERT_TRUE(bos.has_value());
  EXPECT_THAT(bos->tablo.Satirlar, ElementsAre(ElementsAre("1", "2", "4")));
  EXPECT_EQ(bos->baslikGen, 4);
}

TEST(Baslik, LongValuesAreShortenedInTheMessage) {
  const std::string uzun = std::string(45, 'x');
  // The message keeps the first 40 characters and adds an ellipsis, while the attached detail
  // keeps the whole value.
  const auto s = izgaradan(metinden({{"A", "B"}, {"1", "2", uzun}}), {});
  ASSERT_FALSE(s.has_value());
  EXPECT_EQ(s.error().Metin(), "satır 2: başlığı olmayan C sütununda değer var (\"" +
                                   std::string(40, 'x') +
                                   "…\"); sütuna başlık yazın ya da hücreyi boşaltın");
  EXPECT_EQ(s.error().Bul<genisSatir>()->deger, uzun);
}

TEST(Baslik, RowsAreTrimmedPaddedAndKeepTheirFlags) {
  izgara g = metinden({{"Tarih", "Tutar", "Not"}});
  // The header has three names and this row only two, so an empty third cell is added. The flags
  // stay with their own columns.
  g.push_back({{.v = " 2024-01-05 ", .tarih = true}, {.v = "12.5 ", .sayi = true}});
  g.push_back({});
  g.push_back({{.v = "\t"}, {.v = "  "}});
  g.push_back({{.v = "x"}, {.v = "y"}, {.v = "z"}});
  const auto s = izgaradan(g, {});
  ASSERT_TRUE(s.has_value());
  const Tablo& t = s->tablo;
  EXPECT_THAT(t.Satirlar,
              ElementsAre(ElementsAre("2024-01-05", "12.5", ""), ElementsAre("x", "y", "z")));
  // Blank rows leave no trace, and grid rows count from 1 without source numbers.
  EXPECT_THAT(t.Kaynak, ElementsAre(2, 5));
  ASSERT_TRUE(t.Satirlar.Isaretli());
  EXPECT_THAT(deneme::SayiBayraklari(t),
              ElementsAre(ElementsAre(false, true, false), ElementsAre(false, false, false)));
  EXPECT_THAT(deneme::TarihBayraklari(t),
              ElementsAre(ElementsAre(true, false, false), ElementsAre(false, false, false)));
}

TEST(Baslik, FailsWithoutATableOrAHeaderRow) {
  // These fifty one-cell rows fill the whole search, so the widest row seen has one cell.
  std::vector<std::vector<std::string>> ellilik(50, {"başlık değil"});
  ellilik.push_back({"Tarih", "Tutar"});
  ellilik.push_back({"05.01.2024", "1,00"});
  const struct {
    izgara g;
    std::string hata;
  } ornekler[] = {
      {{}, "dosyada tablo bulunamadı"},
      {metinden({{"tek"}, {"", "hücre", " "}}), "dosyada tablo bulunamadı"},
      // Only the first 50 rows are searched.
      {metinden(ellilik), "dosyada tablo bulunamadı"},
      {metinden({{"2024", "Ocak"}, {"05.01.2024", "1,00"}}), "başlık satırı bulunamadı"},
  };
  for (const auto& o : ornekler) {
    // In the last grid every row has two cells, but each row holds a number, so no row passes
    // either threshold of 2.
    const auto s = izgaradan(o.g, {});
    ASSERT_FALSE(s.has_value());
    EXPECT_EQ(s.error().Metin(), o.hata);
  }
}

}  // namespace
}  // namespace tablo
