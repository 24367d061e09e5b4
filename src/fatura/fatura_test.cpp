/*
 * Tests Listele and turAdi. The rows are built through the row-type table, so each row's class and
 * known flag are set the way conversion sets them. Most tests flatten the result through ozet into
 * (number, source, type, amount, rows) in list order. Some also check the notes, the year and
 * month totals, Adet and Ilk. The last test starts from CSV text and runs conversion before
 * listing.
 */
#include "fatura/fatura.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "donustur/donustur.h"
#include "fatura/fatura_ic.h"
#include "tablo/tablo.h"

namespace fatura {
namespace {

// Midnight UTC on the given day.
temel::Zaman gun(int yil, int ay, int g) {
  return temel::Zaman::Tarih(yil, ay, g, 0, 0, 0, 0, temel::UTC);
}

// A listing time in 2025, so 2024 is the previous year in these tests.
const temel::Zaman kCalisma2025 = temel::Zaman::Tarih(2025, 6, 1, 12, 0, 0, 0, temel::TRT);

// A row of the channel and type, classed by the row-type table as conversion does.
donustur::Satir satir(std::string kanal, std::string tur, temel::Zaman tarih = gun(2025, 3, 5),
                      std::int64_t borc = 0, std::int64_t alacak = 0) {
  donustur::Satir s;
  // A type that is not in the table leaves the row with no class and not known, as the note test
  // needs for its unknown type.
  if (const auto bilgi = donustur::TurBul(kanal, tur)) {
    s.Sinif = bilgi->Sinif;
    s.Bilinen = true;
  }
  s.Kanal = std::move(kanal);
  s.Tur = std::move(tur);
  s.Dosya = "ekstre.csv";
  s.Yer = "satır 7";
  s.Tarih = tarih;
  s.Borc = borc;
  s.Alacak = alacak;
  return s;
}

donustur::Satir faturali(std::string kanal, std::string tur, std::string no, temel::Zaman tarih,
                         std::int64_t borc, std::int64_t alacak = 0) {
  donustur::Satir s = satir(std::move(kanal), std::move(tur), tarih, borc, alacak);
  s.FaturaNo = std::move(no);
  return s;
}

// A sale row whose in-row commission is given, carrying the commission invoice serial.
donustur::Satir seriNolu(std::string seri, std::int64_t komisyon, temel::Zaman tarih) {
  // The credit of 10'000 does not reach the list. The expected amount is the sum of the
  // commissions given.
  donustur::Satir s = satir("trendyol", "Satış", tarih, 0, 10'000);
  s.KomisyonFaturaNo = std::move(seri);
  s.SatirIci = komisyon;
  s.SatirIciVar = true;
  return s;
}

using Ozet = std::tuple<std::string, std::string, std::string, std::int64_t, std::int64_t>;

// Every listed invoice as (number, source, type, amount, rows), in the list's order.
std::vector<Ozet> ozet(const Dokum& d) {
  std::vector<Ozet> liste;
  for (const Yil& y : d.Yillar)
    for (const Ay& a : y.Aylar)
      for (const Fatura& f : a.Faturalar)
        liste.emplace_back(f.No, f.NoKaynagi, f.Tur, f.Tutar, f.Satir);
  return liste;
}

// With no rows, the result equals a default Dokum and Ilk returns nullptr.
TEST(Listele, NoRows) {
  const Dokum d = Listele({}, kCalisma2025);
  EXPECT_EQ(d, Dokum{});
  EXPECT_EQ(d.Ilk(), nullptr);
}

// The two rows share serial KMS1, so they merge into one invoice: 1'000 + 500 = 1'500 over 2 rows.
// The date is March 9, the later one, even though the row listed second is earlier.
TEST(Listele, CommissionInvoiceFromTheSerialNumberOfOrderRows) {
  const std::vector<donustur::Satir> satirlar = {
      seriNolu("KMS1", 1'000, gun(2025, 3, 9)),
      seriNolu("KMS1", 500, gun(2025, 3, 4)),
  };
  const Dokum d = Listele(satirlar, kCalisma2025);
  EXPECT_EQ(
      ozet(d),
      (std::vector<Ozet>{{"KMS1", "sipariş satırlarındaki seri no; tutar satırlardan toplandı",
                          "Komisyon faturası", 1'500, 2}}));
  ASSERT_NE(d.Ilk(), nullptr);
  EXPECT_EQ(d.Ilk()->Tarih, gun(2025, 3, 9));
  EXPECT_EQ(d.Adet, 1);
  EXPECT_TRUE(d.Notlar.empty());
}

// Each row traced: R-77 has no invoice number, so it is listed under its record ID. The numberless
// row of the other channel becomes a note at "satır 12". KMS9 has no commission and is not listed.
// M1 keeps its label. M2, the code name, gets its label in front. K1 and the sale S1 are left out.
// C1 is a credit, so its amount is negative. The listed rows are ordered by date from March 1 to
// March 4.
TEST(Listele, WhichRowsAreListed) {
  donustur::Satir kayitli = satir("trendyol", "Kesinti Faturaları", gun(2025, 3, 1), 700);
  kayitli.SatirNo = "R-77";
  donustur::Satir hbNumarasiz = satir("hepsiburada", "Kargo marj", gun(2025, 3, 1), 300);
  hbNumarasiz.Yer = "satır 12";
  donustur::Satir sifirKomisyon = satir("trendyol", "Komisyon Pozitif Düzeltme");
  sifirKomisyon.KomisyonFaturaNo = "KMS9";
  const std::vector<donustur::Satir> satirlar = {
      kayitli,
      hbNumarasiz,
      sifirKomisyon,
      faturali("trendyol", "Komisyon Mutabakat Faturası", "M1", gun(2025, 3, 2), 400),
      faturali("trendyol", "CommissionAgreementInvoice", "M2", gun(2025, 3, 3), 500),
      faturali("trendyol", "Komisyon Pozitif Düzeltme", "K1", gun(2025, 3, 3), 900),
      faturali("trendyol", "Kargo Faturası", "C1", gun(2025, 3, 4), 0, 2'000),
      faturali("trendyol", "Satış", "S1", gun(2025, 3, 4), 0, 9'000),
  };
  const Dokum d = Listele(satirlar, kCalisma2025);
  EXPECT_EQ(
      ozet(d),
      (std::vector<Ozet>{
          {"R-77", "kayıt kimliği", "Kesinti Faturaları", 700, 1},
          {"M1", "fatura no", "Komisyon Mutabakat Faturası", 400, 1},
          {"M2", "fatura no", "Komisyon Mutabakat Faturası (CommissionAgreementInvoice)", 500, 1},
          {"C1", "fatura no", "Kargo Faturası", -2'000, 1},
      }));
  EXPECT_EQ(
      d.Notlar,
      (std::vector<std::string>{
          "1 fatura satırında fatura numarası yok; listeye girmedi (ilki ekstre.csv satır 12)."}));
}

// No invoice is listed, so Adet is 0. The note for the two numberless rows names the default
// place, "satır 7". H1 is expected to count as seller-issued, and U1's type is not in the table.
TEST(Listele, NotesOnRowsLeftOut) {
  const std::vector<donustur::Satir> satirlar = {
      satir("hepsiburada", "Kargo marj"),
      satir("hepsiburada", "Kargo marj"),
      faturali("hepsiburada", "Kargo iade", "H1", gun(2025, 3, 1), 100),
      faturali("trendyol", "Bilinmeyen Kesinti", "U1", gun(2025, 3, 1), 100),
  };
  const Dokum d = Listele(satirlar, kCalisma2025);
  EXPECT_EQ(d.Adet, 0);
  EXPECT_EQ(
      d.Notlar,
      (std::vector<std::string>{
          "2 fatura satırında fatura numarası yok; listeye girmedi (ilki ekstre.csv satır 7).",
          "1 satır sizin kestiğiniz faturaya ait (ör. Hepsiburada'nın kargo iade faturası); "
          "bu dökümde değil, kesinti denetimindeki faturaya bağlı alacaklar listesinde.",
          "1 satırın türü tür tablosunda yok ama fatura numarası taşıyor; bu dökümde değil. "
          "Türü raporun üstündeki kutuda.",
      }));
}

TEST(Listele, YearsMonthsAndInvoiceOrder) {
  // Traced: April totals 10 + 20 + 30 = 60, and 2025 totals 50 + 60 = 110. The undated U forms
  // year 0 with the month key "", which is listed last. In April, "8" (April 1) comes first, then
  // "10" before "9" because numbers compare as text.
  const std::vector<donustur::Satir> satirlar = {
      faturali("trendyol", "Kargo Faturası", "9", gun(2025, 4, 2), 10),
      faturali("trendyol", "Kargo Faturası", "U", temel::Zaman(), 1),
      faturali("trendyol", "Kargo Faturası", "10", gun(2025, 4, 2), 20),
      faturali("trendyol", "Kargo Faturası", "8", gun(2025, 4, 1), 30),
      faturali("trendyol", "Kargo Faturası", "A", gun(2024, 12, 30), 40),
      faturali("trendyol", "Kargo Faturası", "B", gun(2025, 2, 28), 50),
  };
  const Dokum d = Listele(satirlar, kCalisma2025);
  std::vector<std::tuple<int, bool, std::string, std::string, std::int64_t>> aylar;
  for (const Yil& y : d.Yillar)
    for (const Ay& a : y.Aylar) aylar.emplace_back(y.Yil, y.OncekiYil, a.Ay, a.AyAdi, a.Toplam);
  EXPECT_EQ(aylar, (std::vector<std::tuple<int, bool, std::string, std::string, std::int64_t>>{
                       {2024, true, "2024-12", "Aralık 2024", 40},
                       {2025, false, "2025-02", "Şubat 2025", 50},
                       {2025, false, "2025-04", "Nisan 2025", 60},
                       {0, false, "", "tarihi okunamayan", 1},
                   }));
  std::vector<std::string> nisan;
  for (const Fatura& f : d.Yillar[1].Aylar[1].Faturalar) nisan.push_back(f.No);
  EXPECT_EQ(nisan, (std::vector<std::string>{"8", "10", "9"}));
  EXPECT_EQ(d.Yillar[1].Toplam, 110);
  EXPECT_EQ(d.Adet, 6);
  ASSERT_NE(d.Ilk(), nullptr);
  EXPECT_EQ(d.Ilk()->No, "A");

  // Listing in 2026 makes 2025 the previous year, so 2024 is no longer marked.
  const temel::Zaman calisma2026 = temel::Zaman::Tarih(2026, 1, 1, 0, 0, 0, 0, temel::UTC);
  EXPECT_FALSE(Listele(satirlar, calisma2026).Yillar[0].OncekiYil);
}

// The label form is used only for the table name with no space and at least one label. The label
// itself, a name with a space, and a name without labels are all returned as they are.
TEST(TurAdi, CodeNamesShowTheirLabelFirst) {
  const donustur::TurBilgisi bilgi{
      .Ad = "CommissionAgreementInvoice",
      .Etiketler = {"Komisyon Mutabakat Faturası"},
      .Sinif = donustur::SinifKomisyon,
      .SaticiKeser = false,
  };
  EXPECT_EQ(turAdi("CommissionAgreementInvoice", bilgi),
            "Komisyon Mutabakat Faturası (CommissionAgreementInvoice)");
  EXPECT_EQ(turAdi("Komisyon Mutabakat Faturası", bilgi), "Komisyon Mutabakat Faturası");
  const donustur::TurBilgisi bosluklu{
      .Ad = "Kargo Faturası", .Etiketler = {"Kargo Fatura"}, .Sinif = {}, .SaticiKeser = false};
  EXPECT_EQ(turAdi("Kargo Faturası", bosluklu), "Kargo Faturası");
  const donustur::TurBilgisi etiketsiz{
      .Ad = "WireTransfer", .Etiketler = {}, .Sinif = {}, .SaticiKeser = false};
  EXPECT_EQ(turAdi("WireTransfer", etiketsiz), "WireTransfer");
}

// The expected 3'000 kuruş equals the gaps between credit and seller payout on the two KF-1 rows,
// 20,00 + 10,00. CF-7's debit of 45,00 gives 4'500.
TEST(Listele, TrendyolStatementEndToEnd) {
  const std::string icerik =
      "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Ödeme Emri No;Sipariş No;Satıcı Hakediş Tutarı;"
      "commissionInvoiceSerialNumber;Fatura No\n"
      "03.03.2025;Satış;0;200,00;801;S1;180,00;KF-1;\n"
      "04.03.2025;Satış;0;100,00;801;S2;90,00;KF-1;\n"
      "05.03.2025;Kargo Faturası;45,00;0;801;;;;CF-7\n";
  auto tablo = tablo::Oku("trendyol.csv", icerik);
  ASSERT_TRUE(tablo.has_value()) << tablo.error().Metin();
  std::vector<donustur::Dosya> dosyalar(1);
  dosyalar[0].Tablo = std::move(*tablo);
  dosyalar[0].Esleme.Alanlar = donustur::Tahmin(donustur::PazaryeriAlanlari, dosyalar[0].Tablo);
  dosyalar[0].Taraf = "trendyol";
  donustur::Sonuc sonuc;
  donustur::Pazaryeri(sonuc, dosyalar, "trendyol");
  ASSERT_TRUE(sonuc.Hatalar.empty()) << sonuc.Hatalar.front();

  const Dokum d = Listele(sonuc.Satirlar, kCalisma2025);
  EXPECT_EQ(ozet(d), (std::vector<Ozet>{
                         {"KF-1", "sipariş satırlarındaki seri no; tutar satırlardan toplandı",
                          "Komisyon faturası", 3'000, 2},
                         {"CF-7", "fatura no", "Kargo Faturası", 4'500, 1},
                     }));
}

}  // namespace
}  // namespace fatura
