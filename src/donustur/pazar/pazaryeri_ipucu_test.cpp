/*
 * Checks the hints Pazaryeri gives when the chosen columns leave payment rows unrecognised or
 * group rows by day next to an unchosen payment number column. It runs whole conversions on small
 * CSV texts and compares the notes and warnings exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "donustur/pazar/pazar_test.h"
#include "donustur/pazar/pazaryeri.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

// No payment type is chosen, so the "Ödeme" row counts as an ordinary row. Order 11 is 100,00
// credit minus 100,00 debit, which is 0,00, and the second warning reports that. The
// paymentOrderId header makes only the trendyol case add the API hint.
TEST(PazaryeriIpucu, WithoutPaymentRowsThePaymentTypeIsGuessedAndTheNoteSaysWhereTheyAre) {
  const std::string icerik =
      "Tarih;Tür;Borç;Alacak;paymentOrderId\n"
      "01.10.2026;Satış;0;100,00;11\n"
      "05.10.2026;Ödeme;100,00;0;11\n";
  const struct {
    const char* kanal;
    std::string not_;
  } durumlar[] = {
      {"trendyol",
       "Trendyol: dosyalarda ödeme satırı yok; 1 ödeme emri, satırlarının alacak eksi borcundan "
       "hesaplandı, tarihi "
       "ödeme tarihi sütunundaki en geç tarihten, o yoksa emrin son satırından alındı. Trendyol "
       "API'sinde ödeme "
       "satırları otherfinancials yanıtındadır, onu da ekleyin; dosyada ödeme satırı varsa ve türü "
       "seçilmediyse "
       "kartta (komut satırında -odeme-turu ile) seçin."},
      {"hepsiburada",
       "Hepsiburada: dosyalarda ödeme satırı yok; 1 ödeme emri, satırlarının alacak eksi borcundan "
       "hesaplandı, "
       "tarihi ödeme tarihi sütunundaki en geç tarihten, o yoksa emrin son satırından alındı. "
       "Dosyada ödeme satırı "
       "varsa ve türü seçilmediyse kartta (komut satırında -odeme-turu ile) seçin."},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.kanal);
    std::vector<Dosya> dosyalar{pazarDosyasi("x.csv", icerik)};
    Sonuc sonuc;
    Pazaryeri(sonuc, dosyalar, d.kanal);
    EXPECT_EQ(sonuc.Dikkat, (std::vector<std::string>{d.not_}));
    EXPECT_EQ(sonuc.Uyarilar,
              (std::vector<std::string>{
                  "x.csv dosyasında \"Ödeme\" türünde satırlar var ama ödeme satırı türü "
                  "seçilmedi; ödemeler alacak eksi borçtan hesaplandı",
                  "ödeme emri 11: ödeme 0,00 TL çıktı; ödeme satırı türünü ve borç/alacak "
                  "sütunlarını kontrol edin"}));
  }
}

TEST(PazaryeriIpucu, RowsGroupedByDayNameAnUnchosenPaymentNumberColumn) {
  std::vector<Dosya> dosyalar{pazarDosyasi("x.csv",
                                           "Tarih;Tür;Borç;Alacak;Ödeme Tarihi;Ödeme No\n"
                                           "01.10.2026;Satış;0;10,00;05.10.2026;77\n")};
  // Dropping the payment order mapping makes rows group by payment date.
  dosyalar[0].Esleme.Alanlar.erase("odemeEmri");
  Sonuc sonuc;
  Pazaryeri(sonuc, dosyalar, "trendyol");
  // The single 10,00 row becomes the payout "05.10.2026 ödemesi" of 1000 kuruş, and the note
  // points to the "Ödeme No" column.
  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"05.10.2026 ödemesi", 1000}}));
  EXPECT_EQ(
      sonuc.Dikkat,
      (std::vector<std::string>{
          "x.csv: satırlar \"Ödeme Tarihi\" sütunundaki güne göre toplandı, ama dosyada \"Ödeme "
          "No\" sütunu da var. Ödeme emri numarası o sütundaysa onu \"Ödeme emri no\" olarak "
          "seçin."}));
}

}  // namespace
}  // namespace donustur
