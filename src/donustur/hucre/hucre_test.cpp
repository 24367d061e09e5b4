/*
 * Tests how a Dosya reads a row's kuruş and day, the hint it gives for an unreadable date, and how
 * turkceBicim writes a layout. Each case builds a one-column file through testDosyasi and may
 * re-mark its cells as a workbook's number or date cells. It then sets the user's choices on
 * Esleme, reads every row, and compares the results as strings, so values and error texts share
 * one expected vector.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya.h"
#include "donustur/dosya_test.h"
#include "donustur/hucre/hucre_ic.h"
#include "temel/zaman.h"

namespace donustur {
namespace {

// The kuruş, or the error's text.
std::string sonuc(const temel::HataVeya<std::int64_t>& kurus) {
  // Folds a success and a failure into one string, so a whole column compares in one EXPECT_EQ.
  return kurus ? std::to_string(*kurus) : kurus.error().Metin();
}

// The day as YYYY-MM-DD, or the error's text.
std::string sonuc(const temel::HataVeya<temel::Zaman>& gun) {
  // The layout carries the time too, so a day that is not at midnight shows its hour and fails the
  // comparison.
  return gun ? gun->Bicimle("2006-01-02 15:04:05") : gun.error().Metin();
}

// A file of one "Tutar" column chosen for "tutar".
// The one column's cells again, each with the marks a workbook gives it.
void isaretle(Dosya& dosya, const std::vector<bool>& sayi, const std::vector<bool>& tarih = {}) {
  tablo::Hucreler h;
  h.Isaretle(true);
  for (std::size_t i = 0; i < dosya.Tablo.Satirlar.size(); ++i) {
    h.SatirAc();
    // Rows past the end of sayi or tarih are marked false, so a short vector, or the empty default
    // for tarih, leaves the rest as plain text cells; only column 0 is copied.
    h.Ekle(dosya.Tablo.Hucre(i, 0), i < sayi.size() && sayi[i], i < tarih.size() && tarih[i]);
  }
  // The new cells replace the whole table, and one SatirAc per row keeps the row indices the
  // readers use.
  dosya.Tablo.Satirlar = std::move(h);
}

Dosya tutarDosyasi(const std::vector<std::string>& hucreler) {
  std::vector<std::vector<std::string>> satirlar;
  for (const std::string& h : hucreler) satirlar.push_back({h});
  return testDosyasi({"Tutar"}, satirlar, {{"tutar", "Tutar"}});
}

// A file of one "Tarih" column chosen for "tarih" and "odemeTarihi".
Dosya tarihDosyasi(const std::vector<std::string>& hucreler) {
  std::vector<std::vector<std::string>> satirlar;
  for (const std::string& h : hucreler) satirlar.push_back({h});
  return testDosyasi({"Tarih"}, satirlar, {{"tarih", "Tarih"}, {"odemeTarihi", "Tarih"}});
}

std::vector<std::string> paralar(Dosya& dosya) {
  std::vector<std::string> sonuclar;
  for (std::size_t i = 0; i < dosya.Tablo.Satirlar.size(); ++i)
    sonuclar.push_back(sonuc(dosya.para(i, "tutar")));
  return sonuclar;
}

std::vector<std::string> gunler(Dosya& dosya, std::string_view alan = "tarih") {
  std::vector<std::string> sonuclar;
  for (std::size_t i = 0; i < dosya.Tablo.Satirlar.size(); ++i)
    sonuclar.push_back(sonuc(dosya.gun(i, alan)));
  return sonuclar;
}

// The error a text cell like "1,234" gets when no decimal mark decides whether its comma splits
// thousands or kuruş.
constexpr std::string_view kBelirsiz =
    R"(tutar belirsiz: "1,234" (binlik mi, kuruş mu belli değil); sayfadaki ondalık işaretini seçin)";

TEST(Para, TheColumnDecidesAMissingDecimalMark) {
  Dosya tahminli = tutarDosyasi({"1.234,56", "1.234,56", "1,234", "12,5"});
  // With no mark chosen, "12,5" reads as 12.50 lira, which is 1250 kuruş, while "1,234" stays an
  // error.
  EXPECT_EQ(paralar(tahminli),
            (std::vector<std::string>{"123456", "123456", std::string(kBelirsiz), "1250"}));

  Dosya secili = tutarDosyasi({"1.234,56", "1.234,56", "1,234", "12,5"});
  secili.Esleme.Ondalik = ",";
  // With the comma chosen as the decimal mark, "1,234" is 1.234 lira and comes out as 123 kuruş.
  EXPECT_EQ(paralar(secili), (std::vector<std::string>{"123456", "123456", "123", "1250"}));

  // The column does not tell: each cell decides alone.
  Dosya belirsiz = tutarDosyasi({"12,5", "12.5", "100", "1.234"});
  // "100" has no mark and is whole lira, giving 10000 kuruş; "1.234" is 1234 lira, giving 123400
  // kuruş.
  EXPECT_EQ(paralar(belirsiz), (std::vector<std::string>{"1250", "1250", "10000", "123400"}));
}

// A number cell is read as the source stored it, and its look does not sway the guess
// for the text cells.
TEST(Para, NumberCellsAreReadExactly) {
  Dosya dosya = tutarDosyasi({"1234.5", "1234.56", "12,50", "1.234"});
  isaretle(dosya, {true, true, false, false});
  // The number cells keep their point as a decimal point, so 1234.5 gives 123450; the text cells
  // still give 1250 and 123400.
  EXPECT_EQ(paralar(dosya), (std::vector<std::string>{"123450", "123456", "1250", "123400"}));

  Dosya secili = tutarDosyasi({"1234.5"});
  isaretle(secili, {true});
  // A comma chosen as the decimal mark leaves a number cell's point alone.
  secili.Esleme.Ondalik = ",";
  EXPECT_EQ(paralar(secili), (std::vector<std::string>{"123450"}));
}

TEST(Para, AFieldWithoutColumnIsZero) {
  Dosya dosya = tutarDosyasi({"abc"});
  EXPECT_EQ(sonuc(dosya.para(0, "borc")), "0");
  dosya.Esleme.Alanlar["borc"] = "Borç";
  EXPECT_EQ(sonuc(dosya.para(0, "borc")), "0");
}

TEST(GunOku, DateAndNumberCellsOfWorkbooks) {
  Dosya dosya = tarihDosyasi({"2024-01-05 14:30:00", "45292", "20240105", "1704490200", "19999",
                              "20000", "79999.5", "80000", "45292.75"});
  isaretle(dosya, {false, true, true, true, true, true, true, true, true},
           {true, false, false, false, false, false, false, false, false});
  // Number cells from 20000 to 79999.5 read as Excel serials, while 19999 and 80000 are refused. A
  // fraction of a day is dropped, so 45292.75 gives 2024-01-01. A ten-digit number is a Unix time.
  EXPECT_EQ(gunler(dosya), (std::vector<std::string>{
                               "2024-01-05 00:00:00",
                               "2024-01-01 00:00:00",  // an Excel serial
                               R"(tarih okunamadı: "20240105")",
                               "2024-01-06 00:00:00",  // a Unix time, 21:30 UTC
                               R"(tarih okunamadı: "19999")",
                               "1954-10-03 00:00:00",
                               "2119-01-10 00:00:00",
                               R"(tarih okunamadı: "80000")",
                               "2024-01-01 00:00:00",
                           }));

  Dosya dort = tarihDosyasi({"45292"});
  isaretle(dort, {true});
  // With the 1904 date system the same serial lands 1462 days later, on 2028-01-02.
  dort.Tablo.Tarih1904 = true;
  EXPECT_EQ(gunler(dort), (std::vector<std::string>{"2028-01-02 00:00:00"}));
}

TEST(GunOku, TheColumnDecidesWhetherSlashDatesAreMonthFirst) {
  Dosya ayOnce = tarihDosyasi({"01/13/2024", "02/05/2024"});
  // 13 stands second and no first number exceeds 12, so the column is month-first and 02/05 is the
  // fifth of February.
  EXPECT_EQ(gunler(ayOnce),
            (std::vector<std::string>{"2024-01-13 00:00:00", "2024-02-05 00:00:00"}));

  Dosya gunOnce = tarihDosyasi({"01/13/2024", "02/05/2024", "13/01/2024"});
  // "13/01/2024" puts 13 first, so the column is day-first: "01/13/2024" is refused and 02/05 is
  // the second of May.
  EXPECT_EQ(gunler(gunOnce),
            (std::vector<std::string>{R"(tarih okunamadı: "01/13/2024")", "2024-05-02 00:00:00",
                                      "2024-01-13 00:00:00"}));
}

TEST(GunOku, TheUsersLayoutOfTheField) {
  Dosya dosya = tarihDosyasi({"05.01.2024", "01/13/2024"});
  dosya.Esleme.TarihBicimi = "02.01.2006";
  dosya.Esleme.OdemeTarihiBicimi = "ABD";
  EXPECT_EQ(gunler(dosya, "tarih"),
            (std::vector<std::string>{"2024-01-05 00:00:00", R"(tarih okunamadı: "01/13/2024")"}));
  EXPECT_EQ(gunler(dosya, "odemeTarihi"),
            (std::vector<std::string>{R"(tarih okunamadı: "05.01.2024")", "2024-01-13 00:00:00"}));
}

TEST(GunOku, AFieldWithoutColumn) {
  Dosya dosya = tarihDosyasi({"05.01.2024"});
  EXPECT_EQ(sonuc(dosya.gun(0, "odemeTarihi")), "2024-01-05 00:00:00");
  // Without the mapping the field has no column, and gun returns an error instead of a day.
  dosya.Esleme.Alanlar.erase("odemeTarihi");
  EXPECT_EQ(sonuc(dosya.gun(0, "odemeTarihi")), "tarih sütunu seçilmedi");
}

TEST(TarihIpucu, NamesOnlyTheUsersChoice) {
  const struct {
    std::string_view alan, tarihBicimi, odemeTarihiBicimi, hucre;
    std::string_view beklenen;
  } durumlar[] = {
      {"tarih", "", "", "  ", "satırın tarihini dosyada yazın ya da satırı silin"},
      {"tarih", "", "", "31.02.2024",
       "sayfadaki Tarih biçimi kutusuna dosyanın biçimini yazın, ör. GG.AA.YYYY SS:DK"},
      {"tarih", "ABD", "", "31.02.2024",
       "sayfadaki Tarih biçimi kutusuna dosyanın biçimini yazın, ör. GG.AA.YYYY SS:DK"},
      {"tarih", "02.01.2006", "", "31.02.2024",
       "Tarih biçimi kutusundaki GG.AA.YYYY bu değere uymuyor; kutuyu düzeltin ya da boşaltın"},
      {"odemeTarihi", "02.01.2006", "", "31.02.2024",
       "sayfadaki Ödeme tarihi biçimi kutusuna dosyanın biçimini yazın, ör. GG.AA.YYYY SS:DK"},
      {"odemeTarihi", "", "02.01.2006 15:04", "31.02.2024",
       "Ödeme tarihi biçimi kutusundaki GG.AA.YYYY SS:DK bu değere uymuyor; kutuyu düzeltin ya "
       "da boşaltın"},
      {"odemeTarihi", "", "02.01.2006 15:04", "",
       "satırın tarihini dosyada yazın ya da satırı silin"},
  };
  for (const auto& d : durumlar) {
    Dosya dosya = tarihDosyasi({std::string(d.hucre)});
    dosya.Esleme.TarihBicimi = d.tarihBicimi;
    dosya.Esleme.OdemeTarihiBicimi = d.odemeTarihiBicimi;
    // The hint names a layout box only when that field's own box holds a layout. "ABD", or a
    // layout in the other field's box, gets the plain request to type one.
    EXPECT_EQ(dosya.tarihIpucu(0, d.alan), d.beklenen) << d.alan << " " << d.hucre;
  }
  // Without a column the cell reads as blank.
  EXPECT_EQ(tarihDosyasi({"x"}).tarihIpucu(0, "satirNo"),
            "satırın tarihini dosyada yazın ya da satırı silin");
}

// The user's text goes from Turkish tokens to a layout and comes back unchanged.
TEST(TurkceBicim, WritesALayoutAsTheUserTypesIt) {
  const struct {
    std::string_view duzen, turkce;
  } durumlar[] = {
      {"02.01.2006 15:04", "GG.AA.YYYY SS:DK"},
      {"2006-01-02", "YYYY-AA-GG"},
      {"02/01/06", "GG/AA/YY"},
      {"2006-01-02T15:04:05", "YYYY-AA-GGTSS:DK:SN"},
      {"2.1.2006", "GG.AA.YYYY"},
      {"Tarih: 02.01.2006", "Tarih: GG.AA.YYYY"},
  };
  // Single-digit fields come back as two-letter tokens, so "2.1.2006" gives "GG.AA.YYYY". Text
  // that is no field, such as "Tarih: " or the "T" before the time, stays as written.
  for (const auto& d : durumlar) EXPECT_EQ(turkceBicim(d.duzen), d.turkce) << d.duzen;
}

}  // namespace
}  // namespace donustur
