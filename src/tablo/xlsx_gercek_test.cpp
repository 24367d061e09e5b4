/*
 * Reads workbooks saved by a spreadsheet program and checks the table OkuSayfa builds from each
 * one: the chosen sheet, headers, cell texts, source rows and per-cell number and date flags. It
 * also covers xlsxOku on a sheet without a table, the 1904 date system, and inline and escaped
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tablo/deneme_dosyasi_test.h"
#include "tablo/isaret_test.h"
#include "tablo/okuyucu_ic.h"
#include "tablo/tablo.h"

// Workbooks saved by LibreOffice Calc; satir_ici_metin.xlsx was saved the same way and then
// had one cell rewritten as an inline string with runs, as report generators write them.
namespace tablo {
namespace {

using deneme::DosyaOku;
using Satirlar = std::vector<std::vector<std::string>>;
using Bayraklar = deneme::IsaretSatirlari;

TEST(XlsxGercek, EkstreTarihlerZenginMetinlerVeFormullerleOkunur) {
  const auto tablo = OkuSayfa("ekstre.xlsx", DosyaOku("ekstre.xlsx"), "");
  ASSERT_TRUE(tablo) << tablo.error().Metin();
  EXPECT_EQ(tablo->Sayfa, "Hareketler");
  // The notes sheet holds no table.
  EXPECT_TRUE(tablo->DigerSayfalar.empty());
  EXPECT_FALSE(tablo->Tarih1904);
  EXPECT_EQ(tablo->Basliklar,
            (std::vector<std::string>{"İşlem Tarihi", "Açıklama", "Tutar", "Bakiye"}));
  // Cells come back as text. Dates are ISO dates, a date with a time gets both, and numbers keep
  // their stored form, as "1.5E-005" shows.
  EXPECT_EQ(tablo->Satirlar,
            (Satirlar{{"2024-01-05", "Havale TRENDYOL hakediş", "1234.5", "10234.5"},
                      {"2024-01-06 14:30:00", "Kart ödemesi", "-99.9", "10134.6"},
                      {"2024-02-29", "EFT gelen", "1.5E-005", "1"}}));
  EXPECT_EQ(tablo->Kaynak, (std::vector<std::int64_t>{5, 6, 7}));
  // In every row, only Tutar and Bakiye are flagged as numbers, and only the first column as a
  // date.
  EXPECT_EQ(deneme::SayiBayraklari(*tablo), (Bayraklar{{false, false, true, true},
                                                       {false, false, true, true},
                                                       {false, false, true, true}}));
  EXPECT_EQ(deneme::TarihBayraklari(*tablo), (Bayraklar{{true, false, false, false},
                                                        {true, false, false, false},
                                                        {true, false, false, false}}));

  // xlsxOku reads a named sheet without looking for a table, so the notes sheet can be read too;
  // satirlar[1] is its second row.
  const auto notlar = xlsxOku(DosyaOku("ekstre.xlsx"), "Notlar");
  ASSERT_TRUE(notlar) << notlar.error().Metin();
  EXPECT_EQ(notlar->sayfa, "Notlar");
  ASSERT_EQ(notlar->satirlar.size(), 2U);
  EXPECT_EQ(notlar->satirlar[1][0].v, "Havale TRENDYOL hakediş");
}

TEST(XlsxGercek, Tarih1904VeIkiTabloluKitap) {
  const auto tablo = OkuSayfa("donemler_1904.xlsx", DosyaOku("donemler_1904.xlsx"), "");
  ASSERT_TRUE(tablo) << tablo.error().Metin();
  EXPECT_TRUE(tablo->Tarih1904);
  EXPECT_EQ(tablo->Sayfa, "Şubat");
  // Naming no sheet chose Şubat, and DigerSayfalar listed the other sheet; naming Ocak swaps the
  // two.
  EXPECT_EQ(tablo->DigerSayfalar, std::vector<std::string>{"Ocak"});
  EXPECT_EQ(tablo->Satirlar, (Satirlar{{"2024-02-01", "250.75"}, {"2024-02-29", "-3"}}));

  const auto ocak = OkuSayfa("donemler_1904.xlsx", DosyaOku("donemler_1904.xlsx"), "Ocak");
  ASSERT_TRUE(ocak) << ocak.error().Metin();
  EXPECT_EQ(ocak->DigerSayfalar, std::vector<std::string>{"Şubat"});
  EXPECT_EQ(ocak->Satirlar, (Satirlar{{"2024-01-15", "100"}}));
}

TEST(XlsxGercek, SatirIciMetin) {
  const auto tablo = OkuSayfa("satir_ici_metin.xlsx", DosyaOku("satir_ici_metin.xlsx"), "");
  ASSERT_TRUE(tablo) << tablo.error().Metin();
  EXPECT_EQ(tablo->Basliklar, (std::vector<std::string>{"Sipariş No", "Ürün", "Komisyon"}));
  // The inline string's runs are joined into one cell text, and "9001" counts as a number.
  EXPECT_EQ(tablo->Satirlar, (Satirlar{{"9001", "ürün yeri", "12.5"}}));
  EXPECT_EQ(deneme::SayiBayraklari(*tablo), (Bayraklar{{true, false, true}}));
}

// Characters that XML cannot hold, escaped as Excel stores them, in shared strings, the
// runs of a rich string and an inline string; a literal "_x" sequence stays as written.
TEST(XlsxGercek, KacisliKarakterler) {
  const auto tablo = OkuSayfa("kacisli_metin.xlsx", DosyaOku("kacisli_metin.xlsx"), "");
  ASSERT_TRUE(tablo) << tablo.error().Metin();
  EXPECT_EQ(tablo->Basliklar, (std::vector<std::string>{"Açıklama", "Tutar"}));
  // The literal is split after \x01 because a hex escape would otherwise take the following "a" as
  // another hex digit.
  EXPECT_EQ(tablo->Satirlar, (Satirlar{{"İade satır 1\r\nsatır 2", "20.5"},
                                       {"Kod\x01"
                                        "ayraç",
                                        "30.5"},
                                       {"_x0041_ yazıldığı gibi", "40.5"},
                                       {"Kargo ücreti\tdüzeltme", "50.5"},
                                       {"Satır içi\r\nmetin", "60.5"}}));
}

}  // namespace
}  // namespace tablo
