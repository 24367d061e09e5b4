/*
 * Tests the helpers that look at a whole marketplace file or column: komisyonKopyalari,
 * brutVeBorc, hakedisUygula, FarkliDegerler, OdemeTuruTahmini and odemeNoBasligi. Each case builds
 * a small Dosya with testDosyasi from headers, cell rows and a field-to-header mapping, and
 * compares the helper's result with a table of expected values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya_test.h"
#include "donustur/pazar/odeme_turu.h"
#include "donustur/pazar/pazar_ic.h"

namespace donustur {
namespace {

// Field names are mapped to the headers of the five-column file used by the copy cases.
const AlanBasliklari kKopyaAlanlari = {{"tur", "Tür"},
                                       {"alacak", "Alacak"},
                                       {"borc", "Borç"},
                                       {"hakedis", "Hakediş"},
                                       {"odemeEmri", "Emir"}};

Dosya kopyaDosyasi(std::vector<std::vector<std::string>> satirlar) {
  return testDosyasi({"Tür", "Alacak", "Borç", "Hakediş", "Emir"}, std::move(satirlar),
                     kKopyaAlanlari);
}

// A sale of 100,00 with hakediş 88,00 implies a 12,00 commission. A commission debit within one
// kuruş of it is a copy, while two kuruş off either way is an unmatched adjustment. A sale serves
// only one commission row, even one that comes before it, and only within its payment order.
TEST(KomisyonKopyalari, TakesCommissionRowsThatRepeatASaleRowsHakedis) {
  const struct {
    std::string_view ad;
    std::vector<std::vector<std::string>> satirlar;
    std::set<std::size_t> kopyalar;
    std::int64_t eslesmeyen;
  } durumlar[] = {
      {"within one kuruş",
       {{"Satış", "100,00", "0", "88,00", "1"}, {"Komisyon", "0", "12,01", "", "1"}},
       {1},
       0},
      {"two kuruş over is an adjustment",
       {{"Satış", "100,00", "0", "88,00", "1"}, {"Komisyon", "0", "12,02", "", "1"}},
       {},
       1},
      {"two kuruş under is an adjustment",
       {{"Satış", "100,00", "0", "88,00", "1"}, {"Komisyon", "0", "11,98", "", "1"}},
       {},
       1},
      {"a candidate serves one commission row",
       {{"Komisyon", "0", "12,00", "", "1"},
        {"Satış", "100,00", "0", "88,00", "1"},
        {"Komisyon", "0", "12,00", "", "1"}},
       {0},
       1},
      {"another payment order",
       {{"Satış", "100,00", "0", "88,00", "1"}, {"Komisyon", "0", "12,00", "", "2"}},
       {},
       1},
      {"a sale without hakediş is no candidate",
       {{"Satış", "100,00", "0", "", "1"}, {"Komisyon", "0", "12,00", "", "1"}},
       {},
       1},
      {"commission rows without a debit or unreadable are neither",
       {{"Satış", "100,00", "0", "88,00", "1"},
        {"Komisyon", "12,00", "0", "", "1"},
        {"Komisyon", "0", "x", "", "1"}},
       {},
       0},
  };
  for (const auto& d : durumlar) {
    Dosya dosya = kopyaDosyasi(d.satirlar);
    const komisyonKopyalariSonucu k = komisyonKopyalari(dosya);
    EXPECT_EQ(k.kopyalar, d.kopyalar) << d.ad;
    EXPECT_EQ(k.eslesmeyen, d.eslesmeyen) << d.ad;
  }
  Dosya hakedissiz =
      kopyaDosyasi({{"Satış", "100,00", "0", "88,00", "1"}, {"Komisyon", "0", "12,00", "", "1"}});
  // Without a hakediş field there are no candidates, so nothing counts as a copy or as unmatched.
  hakedissiz.Esleme.Alanlar.erase("hakedis");
  const komisyonKopyalariSonucu k = komisyonKopyalari(hakedissiz);
  EXPECT_TRUE(k.kopyalar.empty());
  EXPECT_EQ(k.eslesmeyen, 0);
}

// Signed: -12,50 gives brut -1250 and debit 1250, 7,00 gives debit 0, and "x" fails. Separate
// columns: 10,00 - 3,00 gives brut 700 and debit 300.
TEST(BrutVeBorc, ReadsEitherTheSignedAmountOrCreditAndDebit) {
  Dosya tutarli = testDosyasi({"Tutar"}, {{"-12,50"}, {"7,00"}, {"x"}}, {{"tutar", "Tutar"}});
  EXPECT_EQ(brutVeBorc(tutarli, 0)->brut, -1250);
  EXPECT_EQ(brutVeBorc(tutarli, 0)->borc, 1250);
  EXPECT_EQ(brutVeBorc(tutarli, 1)->borc, 0);
  EXPECT_FALSE(brutVeBorc(tutarli, 2));

  Dosya ayri =
      testDosyasi({"Alacak", "Borç"}, {{"10,00", "3,00"}, {"x", "3,00"}, {"10,00", "-3,00"}},
                  {{"alacak", "Alacak"}, {"borc", "Borç"}});
  EXPECT_EQ(brutVeBorc(ayri, 0)->brut, 700);
  EXPECT_EQ(brutVeBorc(ayri, 0)->borc, 300);
  EXPECT_FALSE(brutVeBorc(ayri, 1));
  // A debit written with a minus sign is the same deduction.
  EXPECT_EQ(brutVeBorc(ayri, 2)->brut, 700);
  EXPECT_EQ(brutVeBorc(ayri, 2)->borc, 300);
}

// Columns: hakediş cell, credit, debit, whether the sign is checked, expected error, then the
// resulting credit, debit, commission and flag.
TEST(HakedisUygula, ReplacesTheAmountByTheSellersShare) {
  const struct {
    std::string_view hakedis;
    std::int64_t alacak, borc;
    bool isaretli;
    std::string_view hata;  // empty when it applies
    std::int64_t yeniAlacak, yeniBorc, komisyon;
    bool komisyonVar;
  } durumlar[] = {
      {"88,00", 10000, 0, false, "", 8800, 0, 1200, true},
      {"120,00", 10000, 0, false, "hakediş 120,00 satırın tutarından büyük", 10000, 0, 0, false},
      {"45,00", 0, 5000, false, "", 0, 4500, -500, true},
      {"45,00", 0, 5000, true, "hakediş 45,00 satırın yönüyle uyuşmuyor", 0, 5000, 0, false},
      {"-45,00", 0, 5000, true, "", 0, 4500, -500, true},
      {"-5,00", 0, 0, true, "hakediş -5,00 satırın yönüyle uyuşmuyor", 0, 0, 0, false},
      {"-60,00", 0, 5000, false, "hakediş 60,00 satırın tutarından büyük", 0, 5000, 0, false},
      {"60,00", 10000, 3000, false, "", 6000, 0, 1000, true},
      {"0", 10000, 0, true, "", 10000, 0, 0, false},
      {"  ", 10000, 0, false, "", 10000, 0, 0, false},
  };
  for (const auto& d : durumlar) {
    Dosya dosya = testDosyasi({"Hakediş"}, {{std::string(d.hakedis)}}, {{"hakedis", "Hakediş"}});
    satirOku okuma;
    okuma.alacak = d.alacak;
    okuma.borc = d.borc;
    const temel::Durum durum = hakedisUygula(dosya, 0, okuma, d.isaretli);
    EXPECT_EQ(durum ? "" : durum.error().Metin(), d.hata) << d.hakedis;
    EXPECT_EQ(okuma.alacak, d.yeniAlacak) << d.hakedis;
    EXPECT_EQ(okuma.borc, d.yeniBorc) << d.hakedis;
    EXPECT_EQ(okuma.komisyon, d.komisyon) << d.hakedis;
    EXPECT_EQ(okuma.komisyonVar, d.komisyonVar) << d.hakedis;
  }
  // An unreadable hakediş returns para's own error and leaves the credit at 100.
  Dosya okunmaz = testDosyasi({"Hakediş"}, {{"abc"}}, {{"hakedis", "Hakediş"}});
  satirOku okuma;
  okuma.alacak = 100;
  const temel::Durum durum = hakedisUygula(okunmaz, 0, okuma, false);
  ASSERT_FALSE(durum);
  EXPECT_EQ(durum.error().Metin(), okunmaz.para(0, "hakedis").error().Metin());
  EXPECT_EQ(okuma.alacak, 100);
}

// Satış appears twice, so it comes first. The others have one each and follow in byte order, where
// the multibyte İ sorts after ASCII. The empty cell is skipped.
TEST(FarkliDegerler, CountsTheDistinctTextsOfAColumn) {
  const Dosya dosya = testDosyasi(
      {"Tür", "Tutar"},
      {{"Satış", "1"}, {"İade", "1"}, {"Komisyon", "1"}, {"", "1"}, {"Satış", "1"}, {"Ceza", "1"}});
  EXPECT_EQ(FarkliDegerler(dosya.Tablo, "Tür", 10),
            (std::vector<std::string>{"Satış", "Ceza", "Komisyon", "İade"}));
  EXPECT_EQ(FarkliDegerler(dosya.Tablo, "Tür", 2), (std::vector<std::string>{"Satış", "Ceza"}));
  // The header must match exactly, so "tür" finds no column.
  EXPECT_TRUE(FarkliDegerler(dosya.Tablo, "tür", 10).empty());
  tablo::Tablo kisa;
  kisa.Basliklar = {"A", "Tür"};
  // The one-cell row {"x"} lacks the Tür column and is skipped.
  kisa.Satirlar = {{"x"}, {"y", "Satış"}};
  EXPECT_EQ(FarkliDegerler(kisa, "Tür", 10), (std::vector<std::string>{"Satış"}));
}

// "Ödeme Emri" outranks "Hakediş Ödemesi", and "Satıcı Ödemesi" outranks the bare "ödeme". "Ödeme
// İptali" folds to no listed word.
TEST(OdemeTuruTahmini, PrefersTheMoreSpecificPaymentWord) {
  const struct {
    std::vector<std::string> degerler;
    std::string_view tahmin;
  } durumlar[] = {
      {{"Satış", "Hakediş Ödemesi", "Ödeme Emri"}, "Ödeme Emri"},
      {{"ödeme", "Satıcı Ödemesi"}, "Satıcı Ödemesi"},
      {{"Satış", "ÖDEME"}, "ÖDEME"},
      {{"Satış", "Ödeme İptali"}, ""},
  };
  for (const auto& d : durumlar) EXPECT_EQ(OdemeTuruTahmini(d.degerler), d.tahmin);
}

// In case 2, "Ödeme No" is chosen as satirNo and skipped. Case 4 has no header carrying both a
// payment word and a number mark.
TEST(OdemeNoBasligi, NamesAnUnchosenPaymentNumberHeader) {
  const struct {
    std::vector<std::string> basliklar;
    AlanBasliklari alanlar;
    std::string_view baslik;
  } durumlar[] = {
      {{"Sipariş No", "Ödeme No", "Hakediş ID"}, {{"tarih", "Tarih"}}, "Ödeme No"},
      {{"Ödeme No", "Payment Number"}, {{"satirNo", "Ödeme No"}}, "Payment Number"},
      {{"Hakediş Numarası"}, {}, "Hakediş Numarası"},
      {{"Ödeme Tarihi", "Sipariş No"}, {}, ""},
  };
  for (const auto& d : durumlar) {
    const Dosya dosya = testDosyasi(d.basliklar, {}, d.alanlar);
    EXPECT_EQ(odemeNoBasligi(dosya), d.baslik);
  }
}

}  // namespace
}  // namespace donustur
