/*
 * Checks that rows with an unreadable or empty date stay in the result. An order takes its date
 * from any of its rows whose date reads, and an order with no readable date at all becomes an
 * error instead of an expected payment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "donustur/dosya_test.h"
#include "donustur/pazar/pazar_test.h"
#include "donustur/pazar/pazaryeri.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

TEST(PazaryeriTarih, ARowWithoutDateStaysAndItsOrderTakesTheDateOfOtherRows) {
  const std::string icerik =
      "Tarih;Tür;Borç;Alacak;Ödeme Emri No;Ödeme Tarihi\n"
      "31.02.2026;Satış;0;10,00;1;\n"
      "02.10.2026;Satış;0;20,00;1;\n"
      "31.02.2026;Satış;0;30,00;2;\n"
      "03.10.2026;Satış;0;40,00;3;99.99.2026\n"
      ";Satış;0;5,00;4;\n";
  std::vector<Dosya> dosyalar{pazarDosyasi("x.csv", icerik)};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");

  // Order 1 has one readable row, so it keeps both rows (1000 + 2000) and takes 2 October. Orders
  // 2 and 4 have none and are left out.
  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"1", 3000}, {"3", 4000}}));
  EXPECT_EQ(sonuc.Beklenen.at(0).Tarih, testGunu(2026, 10, 2));
  EXPECT_EQ(sonuc.Beklenen.at(1).Tarih, testGunu(2026, 10, 3));
  // Only a date cell that holds something is worth a warning of its own.
  EXPECT_EQ(sonuc.Uyarilar, (std::vector<std::string>{
                                "x.csv satır 2: tarih okunamadı: \"31.02.2026\"",
                                "x.csv satır 4: tarih okunamadı: \"31.02.2026\"",
                                "x.csv satır 5, ödeme tarihi: tarih okunamadı: \"99.99.2026\"",
                            }));
  Dosya& dosya = dosyalar[0];
  EXPECT_EQ(
      sonuc.Hatalar,
      (std::vector<std::string>{
          "ödeme emri 2: hiçbir satırda okunabilen tarih yok (ilki x.csv satır 4: tarih "
          "okunamadı: \"31.02.2026\"; " +
              dosya.tarihIpucu(2, "tarih") + ")",
          "ödeme emri 4: hiçbir satırda okunabilen tarih yok (ilki x.csv satır 6: " +
              dosya.gun(4, "tarih").error().Metin() + "; " + dosya.tarihIpucu(4, "tarih") + ")",
      }));
  // The rows of an order without date stay in the rows and their check totals.
  EXPECT_EQ(sonuc.Satirlar.size(), 5u);
}

}  // namespace
}  // namespace donustur
