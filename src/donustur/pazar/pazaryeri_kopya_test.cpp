/*
 * Checks how the marketplace import treats the same rows arriving in two files. A payment row
 * found in both files counts its order once. Rows that share a record id count once when their
 * values match and twice when they differ. Each case leaves its own note or warning. Both tests
 * pass a list of Dosya to Pazaryeri and read the payments, waiting rows and messages from the
 * Sonuc.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "donustur/pazar/pazar_test.h"
#include "donustur/pazar/pazaryeri.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

TEST(PazaryeriKopya, AStatementDownloadedTwiceCountsItsPaidOrderOnce) {
  const std::string ilk = testMetni("trendyol_odemeli.csv");
  std::string eksiBorclu = ilk;
  // The second pass writes the copy's debit as -480,00 and keeps the same expectations, so the
  // repeated payment row must still be recognised when only its debit sign differs.
  eksiBorclu.replace(eksiBorclu.find(";480,00;"), 8, ";-480,00;");
  for (const std::string& ikinci : {ilk, eksiBorclu}) {
    std::vector<Dosya> dosyalar{pazarDosyasi("a.csv", ilk, "Ödeme"),
                                pazarDosyasi("b.csv", ikinci, "Ödeme")};
    Sonuc sonuc;
    Pazaryeri(sonuc, dosyalar, "trendyol");
    EXPECT_EQ(odemeler(sonuc), (Odemeler{{"601", 48000}}));
    // The order's rows are taken from one file only, so its summary counts 3 rows.
    EXPECT_EQ(sonuc.Ozetler.at(0).Satir, 3);
    EXPECT_TRUE(notVar(
        sonuc,
        "Trendyol: 1 ödeme emri (601) a.csv ve b.csv dosyalarında aynı ödeme satırıyla "
        "geçiyor; aynı dönem birden çok dosyada indirilmiş görünüyor. Bunların satırları bir "
        "dosyadan, bir kez sayıldı."));
    // Order 602 has no payment row to tell the copy, so both files' rows stay and are named.
    EXPECT_TRUE(
        notVar(sonuc,
               "pazar yeri dosyalarında 1 satır iki dosyada birebir aynı ve iki kez sayıldı (ilki "
               "b.csv satır 5). Aynı dönem iki kez yüklendiyse dosyalardan birini çıkarın; ayrı "
               "işlemlerse toplamlar doğrudur."));
    // Each file's copy of the 602 row waits, giving 2 rows and 14000 kuruş, twice the 7000 that a
    // single file gives.
    EXPECT_EQ(sonuc.Bekleyen, (std::vector<TurToplam>{{"Satış", 2, 14000, 0}}));
    EXPECT_TRUE(sonuc.Hatalar.empty());
  }
}

TEST(PazaryeriKopya, RowIdsTellTheSameRowInAnotherFile) {
  const std::string baslik = "Kayıt No;Tarih;Tür;Borç;Alacak;Ödeme Emri No\n";
  const std::string a = baslik +
                        "1;01.10.2026;Satış;0;100,00;701\n"
                        "2;01.10.2026;Komisyon Pozitif Düzeltme;15,00;0;701\n"
                        "3;02.10.2026;Satış;0;50,00;702\n";
  const std::string b = baslik +
                        "1;01.10.2026;Satış;0;100,00;701\n"
                        "2;01.10.2026;Komisyon Pozitif Düzeltme;15,00;0;701\n"
                        "3;02.10.2026;Satış;0;60,00;702\n"
                        "4;03.10.2026;Satış;0;10,00;703\n";
  std::vector<Dosya> dosyalar{pazarDosyasi("a.csv", a), pazarDosyasi("b.csv", b)};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");
  // Rows 1 and 2 match in both files and count once, so 701 is 10000 minus the 1500 debit, 8500.
  // Row 3 differs (50,00 and 60,00), so both copies count and 702 is 11000.
  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"701", 8500}, {"702", 11000}, {"703", 1000}}));
  // Three rows come from a.csv, plus b.csv's differing row 3 and its row 4.
  EXPECT_EQ(sonuc.Satirlar.size(), 5u);
  EXPECT_EQ(sonuc.Uyarilar,
            (std::vector<std::string>{
                "pazar yeri dosyalarında 2 satır iki dosyada aynı kimlik ve aynı değerlerle var; "
                "bir kez sayıldı",
                "pazar yeri dosyalarında 1 satırın kimliği başka bir dosyada değerleri farklı bir "
                "satırda da geçiyor "
                "(ilki b.csv satır 4); değerleri farklı olduğu için iki satır da sayıldı. "
                "Kimlikler dosyaya özel "
                "olabilir ya da sonraki dosyada aynı işlemin iadesi gelmiş olabilir"}));
}

}  // namespace
}  // namespace donustur
