/*
 * Checks satir, which builds a Satir from one table row and a satirOku reading. The tests show
 * which fields come from the trimmed cells, which come from the reading, and which stay unset when
 * a cell cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "donustur/dosya_test.h"
#include "donustur/pazar/pazar_ic.h"

namespace donustur {
namespace {

const std::vector<std::string> kBasliklar = {
    "No",    "Tür",  "Sipariş", "Barkod",  "Fatura", "Komisyon Faturası",
    "Paket", "Ceza", "Oran",    "Komisyon"};
// Maps field names to the headers above, so each cell is read through its field.
const AlanBasliklari kAlanlar = {
    {"satirNo", "No"},         {"tur", "Tür"},
    {"siparisNo", "Sipariş"},  {"barkod", "Barkod"},
    {"faturaNo", "Fatura"},    {"komisyonFaturaNo", "Komisyon Faturası"},
    {"paketNo", "Paket"},      {"cezaTipi", "Ceza"},
    {"komisyonOrani", "Oran"}, {"komisyonTutari", "Komisyon"}};

TEST(SatirKur, TakesTrimmedCellsAndTheReadingAsRead) {
  Dosya dosya = testDosyasi(
      kBasliklar,
      {{" 11 ", " Satış ", " S1 ", " B1 ", " F1 ", " KF1 ", " P1 ", " C1 ", "12,5", " 30,00 "}},
      kAlanlar);
  satirOku okuma;
  okuma.tur = "Satış";
  okuma.odeme = true;
  okuma.alacak = 8800;
  okuma.hamAlacak = 10000;
  okuma.hamBorc = 5;
  okuma.komisyon = 1200;
  okuma.komisyonVar = true;
  okuma.tarih = testGunu(2026, 10, 5);
  const Satir s = satir(dosya, 0, "trendyol", okuma, "25");
  Satir beklenen;
  beklenen.Kanal = "trendyol";
  beklenen.Dosya = "ekstre.csv";
  beklenen.Yer = "satır 2";
  beklenen.SatirNo = "11";
  beklenen.Tur = "Satış";
  // The row keeps the reading's raw credit and debit, 10000 and 5, not its adjusted credit of
  // 8800. The rate 12,5 becomes 1250 and 30,00 becomes 3000 kuruş.
  beklenen.Alacak = 10000;
  beklenen.Borc = 5;
  beklenen.Tarih = testGunu(2026, 10, 5);
  beklenen.OdemeEmri = "25";
  beklenen.SiparisNo = "S1";
  beklenen.Barkod = "B1";
  beklenen.FaturaNo = "F1";
  beklenen.KomisyonFaturaNo = "KF1";
  beklenen.PaketNo = "P1";
  beklenen.CezaTipi = "C1";
  beklenen.KomisyonOrani = 1250;
  beklenen.OranVar = true;
  beklenen.KomisyonTutari = 3000;
  beklenen.KomisyonTutariVar = true;
  beklenen.SatirIci = 1200;
  beklenen.SatirIciVar = true;
  beklenen.Odeme = true;
  EXPECT_EQ(s, beklenen);
}

TEST(SatirKur, LeavesUnreadableFiguresAndDatesUnset) {
  Dosya dosya =
      testDosyasi(kBasliklar, {{"", "", "", "", "", "", "", "", "yüzde", "  "}}, kAlanlar);
  satirOku kopya;
  // The reading's kopya of -1201 is expected to set KomisyonKopyasi.
  kopya.kopya = -1201;
  const Satir s = satir(dosya, 0, "hepsiburada", kopya, "");
  EXPECT_TRUE(s.Tarih.SifirMi());
  EXPECT_FALSE(s.OranVar);
  EXPECT_FALSE(s.KomisyonTutariVar);
  EXPECT_TRUE(s.KomisyonKopyasi);
  EXPECT_EQ(s.Sutun, SutunOkumasi::Belirsiz);
  EXPECT_FALSE(s.Bilinen);
}

}  // namespace
}  // namespace donustur
