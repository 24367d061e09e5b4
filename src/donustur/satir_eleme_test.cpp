/*
 * Tests a file's row filters. It checks which date or type cells read as totals, balances or page
 * lines, and when a date cell repeats its chosen header. It also checks when the row identities of
 * a file are unique.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/dosya_test.h"
#include "donustur/satir_eleme_ic.h"

namespace donustur {
namespace {

TEST(OzetHucresi, TotalsCarriedBalancesAndPageLines) {
  const struct {
    std::string_view hucre;
    bool ozet;
  } durumlar[] = {
      {"Genel Toplam", true},        {"Ara toplam:", true},    {"TOPLAM", true},
      {"Sipariş Toplam", true},      {"Devir Bakiyesi", true}, {"Sayfa 2", true},
      {"Dönem Sonu Bakiyesi", true}, {"  nakli yekün ", true}, {"Açılış", true},
      {"Kapanış bakiyesi", true},    {"Önceki Bakiye", true},  {"Bakiye", true},
      {"Toplamlar", false},          {"Aratoplam", false},     {"Devirler", false},
      {"Genel  Toplam", true},       {"Satış", false},         {"", false},
      {"05.01.2024", false},         {"Toplam Tutar", true},   {"Ara-Toplam", true},
  };
  for (const auto& d : durumlar) {
    // The date cell is always "x", which is no summary, so the first check turns on the type cell
    // alone.
    const Dosya dosya = testDosyasi({"Tarih", "Tür"}, {{"x", std::string(d.hucre)}},
                                    {{"tarih", "Tarih"}, {"tur", "Tür"}});
    EXPECT_EQ(dosya.ozetHucresi(0, {"tarih", "tur"}), d.ozet) << d.hucre;
    // The type field is swapped for one with no chosen column here, so no case may read as a
    // summary.
    EXPECT_FALSE(dosya.ozetHucresi(0, {"tarih", "odemeEmri"})) << d.hucre;
  }
}

TEST(BaslikTekrari, TheDateCellRepeatsItsHeader) {
  const Dosya dosya = testDosyasi({"Tarih", "Tutar"},
                                  {{"Tarih", "Tutar"}, {" Tarih ", ""}, {"TARIH", ""}, {"", ""}},
                                  {{"tarih", "Tarih"}});
  EXPECT_TRUE(dosya.baslikTekrari(0));
  // The trimmed cell must equal the chosen header exactly: " Tarih " matches, but "TARIH" does
  // not.
  EXPECT_TRUE(dosya.baslikTekrari(1));
  EXPECT_FALSE(dosya.baslikTekrari(2));
  EXPECT_FALSE(dosya.baslikTekrari(3));

  // Without a chosen date header no row counts as a repeat, not even the header's own text.
  Dosya secimsiz = dosya;
  secimsiz.Esleme.Alanlar.clear();
  EXPECT_FALSE(secimsiz.baslikTekrari(0));
}

TEST(KimlikTekil, RowIdentitiesTellRowsApart) {
  const AlanBasliklari secim{{"satirNo", "No"}};
  // Empty and blank identities are skipped, so repeated blanks still leave the file unique.
  EXPECT_TRUE(kimlikTekil(testDosyasi({"No"}, {{"11"}, {"12"}, {""}, {" "}, {""}}, secim)));
  // " 12 " trims to 12 and repeats the first row.
  EXPECT_FALSE(kimlikTekil(testDosyasi({"No"}, {{"12"}, {"11"}, {" 12 "}}, secim)));
  // With no satirNo column chosen, the file counts as unique even though 12 appears twice.
  EXPECT_TRUE(kimlikTekil(testDosyasi({"No"}, {{"12"}, {"12"}})));
}

}  // namespace
}  // namespace donustur
