/*
 * Tests the value counter's naming of distinct values and the currency counter's note on a file's
 * foreign-currency rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "donustur/sayaclar_ic.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

TEST(DegerSayaci, NamesTheFirstFiveDistinctValues) {
  degerSayaci sayac;
  for (std::string_view d : {"USD", "EUR", "USD", "a\"b", "GBP", "JPY", "CHF", "NOK"})
    sayac.ekle(d);
  // The repeated USD counts once: 8 values give 7 distinct, of which 5 are named and 2 are left.
  EXPECT_EQ(sayac.farkli(), 7u);
  EXPECT_EQ(sayac.metin(false, "birim"), "USD, EUR, a\"b, GBP, JPY ve 2 başka birim");
  // With quoting the inner quote is escaped; without it the text is left as it is.
  EXPECT_EQ(sayac.metin(true, "değer"), R"("USD", "EUR", "a\"b", "GBP", "JPY" ve 2 başka değer)");

  degerSayaci az;
  az.ekle("x");
  az.ekle("x");
  // A single distinct value gets no " ve N başka" tail.
  EXPECT_EQ(az.metin(true, "değer"), R"("x")");
}

TEST(DovizSayaci, NotesTheForeignCurrencyRowsOfAFile) {
  Sonuc sonuc;
  dovizSayaci bos;
  // A counter that counted nothing adds no note to the Sonuc.
  bos.bildir(sonuc, "a.csv");
  EXPECT_TRUE(sonuc.Dikkat.empty());

  dovizSayaci sayac;
  sayac.ekle("USD", "satır 4", "R1");
  sayac.ekle("EUR", "satır 7", "R2");
  sayac.ekle("USD", "satır 9", "R1");
  // All four rows count even though USD repeats. The units and the payouts R1, R2 are listed once
  // each, and the empty payout is skipped.
  sayac.ekle("USD", "satır 12", "");
  sayac.bildir(sonuc, "a.csv");

  dovizSayaci hakedissiz;
  // The first row's empty place is not kept, so the note names kayıt 2. With no payouts, the
  // hakedişler part is left out.
  hakedissiz.ekle("usd", "", "");
  hakedissiz.ekle("usd", "kayıt 2", "");
  hakedissiz.bildir(sonuc, "b.json");

  EXPECT_EQ(sonuc.Dikkat,
            (std::vector<std::string>{
                "a.csv dosyasında 4 satır TL dışında (USD, EUR, ilki satır 4; hakedişler: R1, R2). "
                "Program yalnız TL tutarları karşılaştırır; bu satırlar rapora alınmadı.",
                "b.json dosyasında 2 satır TL dışında (usd, ilki kayıt 2). Program yalnız TL "
                "tutarları karşılaştırır; bu satırlar rapora alınmadı.",
            }));
}

TEST(DovizSayaci, SevenCurrenciesAndSevenPayouts) {
  Sonuc sonuc;
  dovizSayaci sayac;
  for (std::string_view b : {"USD", "EUR", "GBP", "JPY", "CHF", "NOK", "SEK"})
    sayac.ekle(b, "satır 2", std::string("R") + std::string(b));
  sayac.bildir(sonuc, "a.csv");
  EXPECT_EQ(sonuc.Dikkat,
            std::vector<std::string>{
                "a.csv dosyasında 7 satır TL dışında (USD, EUR, GBP, JPY, CHF ve 2 başka birim, "
                "ilki satır 2; hakedişler: RUSD, REUR, RGBP, RJPY, RCHF). Program yalnız TL "
                "tutarları karşılaştırır; bu satırlar rapora alınmadı."});
}

}  // namespace
}  // namespace donustur
