/*
 * Runs Pazaryeri on small Trendyol-style CSV statements to check how commission is counted. The
 * cases cover a sale's in-row hakediş replacing its amount, and commission rows that repeat that
 * deduction being treated as copies. They also cover the sign of debits and hakediş, and when a
 * declared commission column is deducted. Each test compares payouts, summaries, check totals and
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "donustur/pazar/pazar_test.h"
#include "donustur/pazar/pazaryeri.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

TEST(PazaryeriKomisyon, HakedisReplacesTheAmountAndItsCommissionRowIsACopy) {
  const std::string icerik =
      "Tarih;Tür;Borç;Alacak;Satıcı Hakediş Tutarı;Ödeme Emri No\n"
      "01.10.2026;Satış;0;100,00;88,00;801\n"
      "01.10.2026;Komisyon Pozitif Düzeltme;12,01;0;;801\n"
      "02.10.2026;Satış;0;100,00;120,00;802\n"
      "02.10.2026;Komisyon Pozitif Düzeltme;5,00;0;;802\n";
  std::vector<Dosya> dosyalar{pazarDosyasi("x.csv", icerik)};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");

  // Order 801: hakediş 88,00 replaces the 100,00 sale, giving 8800, and its 12,01 commission row
  // counts as a copy, not deducted again. Order 802: hakediş 120,00 exceeds 100,00, so the row
  // stays 100,00, and the 5,00 commission row is deducted: 10000 - 500 = 9500.
  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"801", 8800}, {"802", 9500}}));
  ASSERT_EQ(sonuc.Beklenen.size(), 2u);
  EXPECT_FALSE(sonuc.Beklenen[0].Satirlardan);
  EXPECT_EQ(sonuc.Beklenen[0].KomisyonSatirlari, 0);
  // The hakediş that does not fit leaves the row at credit minus debit, without commission.
  EXPECT_TRUE(sonuc.Beklenen[1].Satirlardan);
  EXPECT_EQ(sonuc.Beklenen[1].KomisyonSatirlari, -500);
  // 1200 is the sale's in-row commission, 100,00 minus 88,00; 1201 is the copy row's own amount.
  EXPECT_EQ(sonuc.Ozetler.at(0).Komisyon, 1200);
  EXPECT_EQ(sonuc.Ozetler.at(0).KomisyonKopyasi, 1201);
  EXPECT_EQ(sonuc.Ozetler.at(1).Komisyon, std::nullopt);
  EXPECT_EQ(sonuc.KomisyonKopya, (KomisyonKopya{.Adet = 1, .Tutar = 1201, .Bekleyen = 0}));
  // Check totals use raw amounts whatever hakediş did. Commission rows give 1201 + 500 = 1701
  // debit over 2 rows, and sales give 20000 credit.
  EXPECT_EQ(sonuc.Saglama, (std::vector<TurSaglama>{
                               {"pazaryeri", "trendyol", "Komisyon Pozitif Düzeltme", 2, 0, 1701},
                               {"pazaryeri", "trendyol", "Satış", 2, 20000, 0}}));
  EXPECT_TRUE(notVar(
      sonuc,
      "x.csv: 1 komisyon satırı satış satırlarının içindeki komisyonla aynı tutarda: program "
      "bunları kopya, yani aynı komisyonun ikinci kaydı saydı ve komisyonu bir kez düştü (bu "
      "bir varsayım; bu satırlar ayrı kesinti sayılsaydı toplamların ne olacağı Sağlama "
      "bölümünde); 1 komisyon satırı düzeltme sayıldı ve düşüldü."));
  EXPECT_EQ(sonuc.Uyarilar,
            (std::vector<std::string>{
                "pazar yeri dosyalarında 1 satırın satır içi hakedişi okunmadı ya da tutarıyla "
                "uyuşmuyor; o satırlarda alacak eksi borç alındı (ilki x.csv satır 4: hakediş "
                "120,00 satırın tutarından büyük)"}));
}

// Borç written with a minus sign: the same copies, adjustments and payouts.
TEST(PazaryeriKomisyon, ANegativeDebitIsTheSameCommission) {
  // The same statement with minus-signed debits must give the same payouts and copy count.
  const std::string icerik =
      "Tarih;Tür;Borç;Alacak;Satıcı Hakediş Tutarı;Ödeme Emri No\n"
      "01.10.2026;Satış;0;100,00;88,00;801\n"
      "01.10.2026;Komisyon Pozitif Düzeltme;-12,01;0;;801\n"
      "02.10.2026;Satış;0;100,00;120,00;802\n"
      "02.10.2026;Komisyon Pozitif Düzeltme;-5,00;0;;802\n";
  std::vector<Dosya> dosyalar{pazarDosyasi("x.csv", icerik)};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");

  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"801", 8800}, {"802", 9500}}));
  EXPECT_EQ(sonuc.KomisyonKopya, (KomisyonKopya{.Adet = 1, .Tutar = 1201, .Bekleyen = 0}));
}

// A negative hakediş in any file makes signs count for every file of the side. Alone, x.csv's
// return of 50,00 with hakediş 45,00 gives -4500. Beside y.csv's -45,00, the unsigned 45,00 no
// longer matches the debit's direction, so order 1 falls back to -5000.
TEST(PazaryeriKomisyon, ANegativeHakedisInAnyFileOfTheSideMakesItsSignCount) {
  const std::string baslik = "Tarih;Tür;Borç;Alacak;Satıcı Hakediş Tutarı;Ödeme Emri No\n";
  const std::string iade = baslik + "01.10.2026;İade;50,00;0;45,00;1\n";
  const std::string isaretli = baslik + "01.10.2026;İade;50,00;0;-45,00;2\n";
  const struct {
    const char* ad;
    std::vector<std::string> icerikler;
    Odemeler odemeler;
    bool yonHatasi;
  } durumlar[] = {
      {"unsigned side", {iade}, {{"1", -4500}}, false},
      {"signed side", {iade, isaretli}, {{"1", -5000}, {"2", -4500}}, true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    std::vector<Dosya> dosyalar;
    for (const std::string& icerik : d.icerikler)
      dosyalar.push_back(pazarDosyasi(dosyalar.empty() ? "x.csv" : "y.csv", icerik));
    Sonuc sonuc;
    Pazaryeri(sonuc, dosyalar, "trendyol");
    EXPECT_EQ(odemeler(sonuc), d.odemeler);
    const std::string uyari =
        "pazar yeri dosyalarında 1 satırın satır içi hakedişi okunmadı ya da tutarıyla uyuşmuyor; "
        "o satırlarda "
        "alacak eksi borç alındı (ilki x.csv satır 2: hakediş 45,00 satırın yönüyle uyuşmuyor)";
    EXPECT_EQ(std::ranges::find(sonuc.Uyarilar, uyari) != sonuc.Uyarilar.end(), d.yonHatasi);
  }
}

// A declared commission of 12,00 on a 100,00 sale: without payment rows, the payout of 8800 comes
// from the rows and the summary reports commission 1200. With an 88,00 payment row, the paid 8800
// is the payout, Hesaplanan stays 10000, and Komisyon is unset.
TEST(PazaryeriKomisyon, TheDeclaredCommissionIsDeductedOnlyWithoutPaymentRows) {
  const std::string baslik = "Tarih;Tür;Borç;Alacak;Komisyon Tutarı;Ödeme Emri No\n";
  const std::string satis = "01.10.2026;Satış;0;100,00;12,00;901\n";
  const struct {
    const char* ad;
    std::string icerik;
    std::string odemeTuru;
    std::int64_t odeme, hesaplanan;
    std::optional<std::int64_t> odenen, komisyon;
  } durumlar[] = {
      {"no payment row", baslik + satis, "", 8800, 8800, std::nullopt, 1200},
      {"paid", baslik + satis + "03.10.2026;Ödeme;88,00;0;;901\n", "Ödeme", 8800, 10000, 8800,
       std::nullopt},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    std::vector<Dosya> dosyalar{pazarDosyasi("x.csv", d.icerik, d.odemeTuru)};
    Sonuc sonuc;
    Pazaryeri(sonuc, dosyalar, "trendyol");
    EXPECT_EQ(odemeler(sonuc), (Odemeler{{"901", d.odeme}}));
    ASSERT_EQ(sonuc.Ozetler.size(), 1u);
    EXPECT_EQ(sonuc.Ozetler[0].Hesaplanan, d.hesaplanan);
    EXPECT_EQ(sonuc.Ozetler[0].Odenen, d.odenen);
    EXPECT_EQ(sonuc.Ozetler[0].Komisyon, d.komisyon);
    EXPECT_FALSE(sonuc.Beklenen[0].Satirlardan);
  }
}

}  // namespace
}  // namespace donustur
