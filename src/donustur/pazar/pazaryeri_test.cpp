/*
 * Runs Pazaryeri end to end on one or more parsed marketplace files. The tests cover how an
 * order's expected payment is derived with and without payment rows, and how check totals keep
 * figures as written. They also cover which mapping conflicts stop the call and which rows are
 * skipped, set apart or turned into errors. Rows without an order are grouped by payment day, and
 * a chosen payment type missing from the file produces a note. Each test reads payments, waiting
 * rows, totals and messages from the Sonuc it passes.
 */
#include "donustur/pazar/pazaryeri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "donustur/dosya_test.h"
#include "donustur/pazar/pazar_test.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

TEST(Pazaryeri, WithoutPaymentRowsEachOrderIsCreditMinusDebitWhateverTheDebitSign) {
  const std::string arti = testMetni("trendyol_odemesiz.csv");
  std::string eksi = arti;
  // For the second pass the commission debit is written as -15,00. Order 501 is 8500 either way
  // (10000 of sale minus 1500), so the debit's sign plays no part in the order amount.
  eksi.replace(eksi.find(";15,00;"), 7, ";-15,00;");
  for (const std::string& icerik : {arti, eksi}) {
    std::vector<Dosya> dosyalar{pazarDosyasi("trendyol_odemesiz.csv", icerik)};
    Sonuc sonuc;
    Pazaryeri(sonuc, dosyalar, "trendyol");
    EXPECT_TRUE(sonuc.Hatalar.empty());
    EXPECT_EQ(odemeler(sonuc), (Odemeler{{"501", 8500}, {"502", 5000}}));
    ASSERT_EQ(sonuc.Beklenen.size(), 2u);
    EXPECT_EQ(sonuc.Beklenen[0].Tarih, testGunu(2026, 10, 1));
    EXPECT_TRUE(sonuc.Beklenen[0].Satirlardan);
    // The commission row's 1500 debit is reported as -1500 against the order.
    EXPECT_EQ(sonuc.Beklenen[0].KomisyonSatirlari, -1500);
    EXPECT_EQ(sonuc.Dikkat,
              (std::vector<std::string>{
                  "Trendyol: dosyalarda ödeme satırı yok; 2 ödeme emri, satırlarının alacak eksi "
                  "borcundan hesaplandı, tarihi ödeme tarihi sütunundaki en geç tarihten, o yoksa "
                  "emrin son satırından alındı. Dosyada ödeme satırı varsa ve türü seçilmediyse "
                  "kartta (komut satırında -odeme-turu ile) seçin."}));
    ASSERT_EQ(sonuc.Satirlar.size(), 3u);
    EXPECT_TRUE(sonuc.Satirlar[1].Bilinen);
  }
}

TEST(Pazaryeri, CheckTotalsKeepTheDebitAsWritten) {
  std::string icerik = testMetni("trendyol_odemesiz.csv");
  icerik.replace(icerik.find(";15,00;"), 7, ";-15,00;");
  std::vector<Dosya> dosyalar{pazarDosyasi("trendyol_odemesiz.csv", icerik)};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");
  // Unlike the order amount, the check totals keep the -15,00 debit as written: the commission
  // type shows -1500 and the two sales show 15000 of credit.
  EXPECT_EQ(sonuc.Saglama, (std::vector<TurSaglama>{
                               {"pazaryeri", "trendyol", "Komisyon Pozitif Düzeltme", 1, 0, -1500},
                               {"pazaryeri", "trendyol", "Satış", 2, 15000, 0}}));
}

TEST(Pazaryeri, WithPaymentRowsAnOrderIsItsPaidAmountAndOneWithoutWaits) {
  std::vector<Dosya> dosyalar{
      pazarDosyasi("trendyol_odemeli.csv", testMetni("trendyol_odemeli.csv"), "Ödeme")};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");
  EXPECT_TRUE(sonuc.Hatalar.empty());
  ASSERT_EQ(sonuc.Beklenen.size(), 1u);
  EXPECT_EQ(sonuc.Beklenen[0].Ref, "601");
  // With payment rows the order takes what its payment row says, 48000, while its rows add up to
  // 50000; the summary keeps both figures.
  EXPECT_EQ(sonuc.Beklenen[0].Kurus, 48000);
  EXPECT_EQ(sonuc.Beklenen[0].Tarih, testGunu(2026, 10, 6));
  ASSERT_EQ(sonuc.Ozetler.size(), 1u);
  EXPECT_EQ(sonuc.Ozetler[0].Hesaplanan, 50000);
  EXPECT_EQ(sonuc.Ozetler[0].Odenen, 48000);
  // Order 602 has no payment row, so its 7000 sale waits instead of becoming an expected payment.
  EXPECT_EQ(sonuc.Bekleyen, (std::vector<TurToplam>{{"Satış", 1, 7000, 0}}));
  EXPECT_EQ(
      sonuc.Dikkat,
      (std::vector<std::string>{
          "Trendyol: 1 ödeme emrinin ödeme satırı yüklenen dosyalarda yok (602). Bu emirler "
          "beklenen ödeme sayılmadı; satırları \"Bu dosyalarda ödemesi görünmeyen pazar yeri "
          "satırları\" bölümünde. Ödeme sonraki döneme düşmüş olabilir; o dönemin ekstresiyle "
          "kontrol edin."}));
}

TEST(Pazaryeri, MappingConflictsStopTheCallBeforeAnyRow) {
  const std::string icerik = testMetni("trendyol_odemesiz.csv");
  Dosya emirli = pazarDosyasi("a.csv", icerik);
  Dosya emirsiz = pazarDosyasi("b.csv", icerik);
  // Drops the payment order column from one file only, so the files disagree on whether orders are
  // read.
  emirsiz.Esleme.Alanlar.erase("odemeEmri");
  Dosya tutarli = pazarDosyasi("c.csv", icerik);
  // Maps an amount column on top of the debit and credit columns, which is a conflict of its own.
  tutarli.Esleme.Alanlar["tutar"] = "Alacak";
  // A second conflicting file lets the test show that only the first one, c.csv, is named.
  Dosya sonrakiTutarli = tutarli;
  sonrakiTutarli.Tablo.Ad = "d.csv";
  struct {
    const char* ad;
    std::vector<Dosya> dosyalar;
    std::string hata;
  } durumlar[] = {
      {"payment order in some files",
       {emirli, emirsiz},
       "pazar yeri dosyalarının bazısında ödeme emri numarası seçili, bazısında değil. Dosyalar "
       "aynı pazar "
       "yerindense hepsinde aynı sütunu seçin; farklı pazar yerlerindense her dosyanın kartında "
       "\"Dosya kimden\" "
       "seçimini yapın (komut satırında hepsiburada=dosya.xlsx)"},
      {"amount and debit both, first such file named",
       {emirli, tutarli, sonrakiTutarli},
       "c.csv: hem Tutar hem Borç/Alacak sütunu seçilmiş; birini bırakın"},
  };
  for (auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Sonuc sonuc;
    Pazaryeri(sonuc, d.dosyalar, "trendyol");
    Sonuc beklenen;
    beklenen.EslemeHatalari = {d.hata};
    // The whole result must equal an empty Sonuc holding only the mapping error, so no row, total
    // or note may be written once a conflict is found.
    EXPECT_EQ(sonuc, beklenen);
  }
}

TEST(Pazaryeri, RowsThatAreNotMovementsAreSkippedOrSetApart) {
  const std::string icerik =
      "Tarih;Tür;Borç;Alacak;Ödeme Emri No;Para Birimi\n"
      "01.10.2026;Satış;0;10,00;25.0;TL\n"
      "Tarih;Tür;Borç;Alacak;Ödeme Emri No;Para Birimi\n"
      "TOPLAM;;0;10,00;;TL\n"
      "01.10.2026;Satış;0;20,00;0;TL\n"
      "01.10.2026;Satış;0;30,00;None;TL\n"
      "01.10.2026;Satış;0;1,00;null;TL\n"
      "01.10.2026;Satış;0;2,00;0.0;TL\n"
      "05.10.2026;Toplam;0;3,00;25;TL\n"
      "01.10.2026;Satış;0;40,00;7;USD\n"
      ";;0;0;;\n"
      ";;0;5,00;;\n"
      "02.10.2026;totalpayment;0;99,00;25;TL\n";
  std::vector<Dosya> dosyalar{pazarDosyasi("x.csv", icerik)};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");
  // The order number 25.0 reads as 25. The dated row of the unknown type Toplam still adds its
  // 3,00 to that order, giving 1000 + 300, while the totalpayment row's 99,00 does not count.
  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"25", 1300}}));
  EXPECT_EQ(sonuc.Satirlar.size(), 7u);
  EXPECT_EQ(
      sonuc.Uyarilar,
      (std::vector<std::string>{
          "pazar yeri dosyalarında 2 toplam, devir ya da tekrar eden başlık satırı atlandı"}));
  EXPECT_EQ(sonuc.Hatalar,
            (std::vector<std::string>{
                "x.csv satır 12: tarihi ve türü olmayan bir satırda 5,00 TL var; ara toplam ya da "
                "toplam satırıysa dosyadan silin, değilse tarihini ve türünü yazın"}));
  EXPECT_EQ(sonuc.Bekleyen, (std::vector<TurToplam>{{"?", 1, 0, 0}, {"Satış", 4, 5300, 0}}));
  EXPECT_EQ(sonuc.BilinmeyenTurler,
            (std::vector<TurSaglama>{{"pazaryeri", "trendyol", "(türsüz)", 1, 0, 0},
                                     {"pazaryeri", "trendyol", "Toplam", 1, 300, 0}}));
  EXPECT_TRUE(notVar(
      sonuc,
      "x.csv dosyasında 1 satır TL dışında (USD, ilki satır 10). Program yalnız TL tutarları "
      "karşılaştırır; bu satırlar rapora alınmadı."));
  EXPECT_TRUE(notVar(
      sonuc,
      "x.csv: 1 TotalPayment satırı (toplam 99,00 TL) hesaba katılmadı (ilki satır 13); "
      "Hepsiburada bu türün ne tuttuğunu belgelemiyor. Bankadaki tutar bu satırlardan biriyle "
      "aynıysa ödemenin kendisi olabilir."));
}

TEST(Pazaryeri, GroupingByPaymentDay) {
  const std::string icerik =
      "Tarih;Tür;Borç;Alacak;Ödeme Tarihi\n"
      "01.10.2026;Satış;0;10,00;05.10.2026\n"
      "01.10.2026;Satış;0;20,00;\n"
      "01.10.2026;Satış;0;30,00;31.02.2026\n";
  std::vector<Dosya> dosyalar{pazarDosyasi("x.csv", icerik)};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");
  // Without an order column the payment date groups the rows. The row with no payment date waits,
  // and the unreadable one becomes an error that is neither waiting nor paid.
  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"05.10.2026 ödemesi", 1000}}));
  EXPECT_EQ(sonuc.Bekleyen, (std::vector<TurToplam>{{"Satış", 1, 2000, 0}}));
  ASSERT_EQ(sonuc.Hatalar.size(), 1u);
  EXPECT_TRUE(sonuc.Hatalar[0].starts_with(
      "x.csv satır 4, ödeme tarihi: tarih okunamadı: \"31.02.2026\" (satırlar "
      "ödeme gününe göre toplanıyor; "))
      << sonuc.Hatalar[0];
}

TEST(Pazaryeri, AChosenPaymentTypeMissingFromTheFileIsNamedWithTheTypesItHolds) {
  // The chosen type is written ÖDEME while the file holds Ödeme. The test expects no match, a note
  // listing the file's types and no warning.
  std::vector<Dosya> dosyalar{pazarDosyasi("x.csv", testMetni("trendyol_odemeli.csv"), "ÖDEME")};
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");
  EXPECT_TRUE(notVar(
      sonuc,
      "x.csv: ödeme satırı türü olarak \"ÖDEME\" seçildi ama dosyada bu türde satır yok "
      "(türler: Satış | Ödeme). Tür dosyada başka yazılmışsa -odeme-turu vermeden çalıştırın; "
      "program türü dosyadaki değerlerden seçmeyi dener."));
  EXPECT_TRUE(sonuc.Uyarilar.empty());
}

}  // namespace
}  // namespace donustur
