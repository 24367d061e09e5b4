/*
 * Checks sutunOkumalari on hand-built rows. satisSatiri makes a known sale with 10000 credit and a
 * column commission, and komisyonSatiri makes a commission row with a debit. Each test passes
 * per-order differences and declared amounts, then reads the rows' Sutun, SutunBelirsiz,
 * SutunBeklenen and the notes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/pazar/sutun_okumasi_ic.h"
#include "donustur/pazar/tur.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

Satir satisSatiri(std::string_view emir, std::int64_t komisyon) {
  Satir s;
  s.Kanal = "trendyol";
  s.Tur = "Sale";
  s.Sinif = SinifSatis;
  s.Bilinen = true;
  s.Alacak = 10000;
  s.OdemeEmri = emir;
  s.KomisyonTutari = komisyon;
  s.KomisyonTutariVar = true;
  return s;
}

Satir komisyonSatiri(std::string_view emir, std::int64_t borc) {
  Satir s;
  s.Kanal = "trendyol";
  s.Tur = "CommissionPositive";
  s.Sinif = SinifKomisyon;
  s.Bilinen = true;
  s.Borc = borc;
  s.OdemeEmri = emir;
  return s;
}

TEST(SutunOkumalari, ReadsEachOrderFromItsDifference) {
  // Two rows of 2500 give a column of 5000 with a tolerance of 2, so 5001 is near the column only
  // and 2 is near zero only. A column of 1 with difference 0 is near both and stays unclear, while
  // a lone row of 0 is near both but reads as not deducted.
  const struct {
    std::string_view ad;
    std::vector<Satir> satirlar;
    EmirTutarlari farklar;
    SutunOkumasi okuma;
  } durumlar[] = {
      {"close to the column",
       {satisSatiri("1", 2500), satisSatiri("1", 2500)},
       {{"1", 5001}},
       SutunOkumasi::Sayilir},
      {"close to zero",
       {satisSatiri("1", 2500), satisSatiri("1", 2500)},
       {{"1", 2}},
       SutunOkumasi::Sayilmaz},
      {"close to both",
       {satisSatiri("1", 1), satisSatiri("1", 0)},
       {{"1", 0}},
       SutunOkumasi::Belirsiz},
      {"close to both with no column amount",
       {satisSatiri("1", 0)},
       {{"1", 1}},
       SutunOkumasi::Sayilmaz},
      {"close to neither", {satisSatiri("1", 2500)}, {{"1", 1000}}, SutunOkumasi::Belirsiz},
      {"no payment row", {satisSatiri("1", 2500)}, {}, SutunOkumasi::Belirsiz},
  };
  for (const auto& d : durumlar) {
    Sonuc sonuc;
    sonuc.Satirlar = d.satirlar;
    sutunOkumalari(sonuc, 0, "trendyol", d.farklar, {});
    for (const Satir& s : sonuc.Satirlar) EXPECT_EQ(s.Sutun, d.okuma) << d.ad;
    // An order lands in SutunBelirsiz exactly when its reading is unclear.
    EXPECT_EQ(sonuc.SutunBelirsiz.empty(), d.okuma != SutunOkumasi::Belirsiz) << d.ad;
  }
}

TEST(SutunOkumalari, NamesOrdersWhoseCommissionRowsRepeatTheColumn) {
  Sonuc sonuc;
  // Order 1: reading 1 although its commission rows add up to the column.
  // Order 2: reading 0, rows agree and the payment is short by more than the tolerance.
  // Order 3: rows agree but there is no payment row to tell: unclear.
  // Order 4: rows agree but the payment is more than the rows leave: unclear.
  sonuc.Satirlar = {satisSatiri("1", 3000),    komisyonSatiri("1", 3000), satisSatiri("2", 3000),
                    komisyonSatiri("2", 3000), satisSatiri("3", 3000),    komisyonSatiri("3", 3000),
                    satisSatiri("4", 3000),    komisyonSatiri("4", 3000)};
  // Each order has column 3000, rows 3000 and tolerance 1. Order 1's difference of 3000 reads as
  // deducted, but its rows match, so it becomes unclear and is named with the double deductions.
  // Order 2's 9000 is near neither reading and exceeds 1, so it joins the same list. Order 3 has
  // no difference and order 4's -9000 is not above 1, so both are merely unclear.
  sutunOkumalari(sonuc, 0, "trendyol", {{"1", 3000}, {"2", 9000}, {"4", -9000}}, {});
  for (const Satir& s : sonuc.Satirlar) EXPECT_EQ(s.Sutun, SutunOkumasi::Belirsiz);
  EXPECT_EQ(sonuc.SutunBelirsiz,
            (std::vector<std::string>{"Trendyol 1", "Trendyol 2", "Trendyol 3", "Trendyol 4"}));
  ASSERT_EQ(sonuc.Dikkat.size(), 2U);
  EXPECT_EQ(sonuc.Dikkat[0],
            "Trendyol: 2 ödeme emrinde (3, 4) satış ve iade satırlarının komisyon sütunundaki "
            "tutarın ödemeden ayrıca kesilip kesilmediği anlaşılamadı, çünkü ödeme satırı yok ya "
            "da ödeme tutarı bunu açıkça göstermiyor. Komisyon toplamında siparişin kendi komisyon "
            "satırı varsa o satır, yoksa sütundaki tutar sayıldı. İki okumanın toplamları Sağlama "
            "bölümünde.");
  EXPECT_EQ(sonuc.Dikkat[1],
            "Trendyol: 2 ödeme emrinde (1, 2) komisyon satırlarının toplamı satış satırlarının "
            "komisyon sütunundaki tutarla aynı, ama ödeme bu satırların bıraktığından daha az: "
            "komisyon iki kez kesilmiş ya da dosyalarda olmayan bir kesinti yapılmış olabilir. "
            "Komisyon toplamında komisyon satırları sayıldı. Ödemeden neyin kesildiğini pazar "
            "yerine sorun.");
  // No declared amounts were passed, so the note carries no sentence about the expected payment.
  EXPECT_FALSE(sonuc.SutunBeklenen);
}

TEST(SutunOkumalari, ListsUnclearOrdersAndTheDeclaredDeduction) {
  Sonuc sonuc;
  Satir onceki = satisSatiri("9", 100);  // an earlier call's row stays as it was
  onceki.Sutun = SutunOkumasi::Sayilir;
  sonuc.Satirlar.push_back(onceki);
  for (const char* emir : {"", "2", "3", "4", "5", "6", "7"})
    sonuc.Satirlar.push_back(satisSatiri(emir, 1200));
  sonuc.Satirlar.push_back(komisyonSatiri("8", 500));  // an order without column rows
  // Starting at 1 leaves the earlier call's row alone. With no differences every order with a
  // column row is unclear. Only order 3's declared 1200 is nonzero, so SutunBeklenen is set,
  // whereas order 4's 0 would not set it.
  sutunOkumalari(sonuc, 1, "hepsiburada", {}, {{"3", 1200}, {"4", 0}});
  EXPECT_EQ(sonuc.Satirlar[0].Sutun, SutunOkumasi::Sayilir);
  EXPECT_EQ(sonuc.SutunBelirsiz.front(), "Hepsiburada ödeme emri olmayan satırlar");
  // Seven orders: the empty one and 2 to 7. Order 8 has no column commission and is not examined.
  EXPECT_EQ(sonuc.SutunBelirsiz.size(), 7U);
  EXPECT_TRUE(sonuc.SutunBeklenen);
  ASSERT_EQ(sonuc.Dikkat.size(), 1U);
  // The note names the first five orders and counts the other two.
  EXPECT_EQ(sonuc.Dikkat[0],
            "Hepsiburada: 7 ödeme emrinde (ödeme emri olmayan satırlar, 2, 3, 4, 5 ve 2 emir "
            "daha) satış ve iade satırlarının komisyon sütunundaki tutarın ödemeden ayrıca "
            "kesilip kesilmediği anlaşılamadı, çünkü ödeme satırı yok ya da ödeme tutarı bunu "
            "açıkça göstermiyor. Komisyon toplamında siparişin kendi komisyon satırı varsa o "
            "satır, yoksa sütundaki tutar sayıldı. Ödeme satırı olmayan emirlerde bu tutar "
            "beklenen ödemeden de düşüldü. İki okumanın toplamları Sağlama bölümünde.");
}

}  // namespace
}  // namespace donustur
