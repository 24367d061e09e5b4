/*
 * Tests Banka end to end on fixture files and on tables built in place. It covers mapping
 * conflicts and which rows are kept for a party, kept as nameless incoming, only counted, skipped
 * or reported. It also covers foreign currency with and without its column, debit and credit
 * amounts, balance and summary rows, and how counts, dates and scopes add up over several files of
 * one run.
 */
#include "donustur/banka/banka.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "donustur/banka/banka_test.h"

namespace donustur {
namespace {

using Hareketler = std::vector<BankaSatiri>;

// The warning ikinciGecis::bitir writes for unreadable rows of no party.
std::string okunamadi(const std::string& ad, int adet, const std::string& ilki) {
  return ad + ": pazar yeri ya da ödeme kuruluşu adı geçmeyen " + std::to_string(adet) +
         " satır okunamadığı için atlandı (ilki " + ilki + ")";
}

// The mapping is taken by value, so the shared mapping such as kTutarSutunu is left unchanged.
AlanBasliklari ile(AlanBasliklari alanlar, const std::string& alan, const std::string& baslik) {
  alanlar[alan] = baslik;
  return alanlar;
}

// The conflict stops before either pass, so unlike a file without dates there is no scope entry
// either.
TEST(Banka, AmountAndDebitCreditColumnsTogetherStopTheFile) {
  const Sonuc sonuc = bankaCevir("iki_tutar.csv", ile(kTutarSutunu, "alacak", "Alacak"));
  EXPECT_EQ(sonuc.EslemeHatalari,
            Metinler{"iki_tutar.csv: hem Tutar hem Borç/Alacak sütunu seçilmiş; birini bırakın"});
  EXPECT_TRUE(sonuc.Banka.empty());
  EXPECT_EQ(sonuc.BankaHareket, 0);
  EXPECT_TRUE(sonuc.Kapsam.empty());
  EXPECT_TRUE(sonuc.Hatalar.empty());
  EXPECT_TRUE(sonuc.Dikkat.empty());
}

TEST(Banka, KeepsTheMovementsOfKnownPartiesWithTheirReferences) {
  // Maps the counterparty field to the "Gönderen" column, which is appended to each description
  // before the search.
  const Sonuc sonuc = bankaCevir("karsi_taraf.csv", ile(kTutarSutunu, "karsiTaraf", "Gönderen"));
  EXPECT_EQ(
      sonuc.Banka,
      (Hareketler{
          // Named only in the counterparty cell, which the description then ends with.
          hareket("", "trendyol", "GELEN EFT DSM Grup Danışmanlık", 100000, 3, 1, "karsi_taraf.csv",
                  2),
          // Folded before the pattern reads the payment order.
          hareket("45", "trendyol", "Trendyol Ödeme Emri 45", 200000, 3, 2, "karsi_taraf.csv", 3),
      }));
  // XTRENDYOL names nobody.
  EXPECT_EQ(sonuc.BankaTanimsiz, (Hareketler{tanimsiz(30000, 3, 3, "karsi_taraf.csv", 4)}));
  // Only the XTRENDYOL row has no party; it is incoming, so it is also kept in BankaTanimsiz.
  EXPECT_EQ(sonuc.BankaDiger, 1);
  EXPECT_EQ(sonuc.BankaHareket, 3);
  EXPECT_EQ(sonuc.BankaSon, testGunu(2026, 3, 3));
  // Fields of the scope entry: file, kind, an empty third field, first and last date, and the
  // count of dated rows.
  EXPECT_EQ(sonuc.Kapsam,
            (std::vector<DosyaKapsami>{
                {"karsi_taraf.csv", "banka", "", testGunu(2026, 3, 1), testGunu(2026, 3, 3), 3}}));
  EXPECT_TRUE(sonuc.Hatalar.empty());
  EXPECT_TRUE(sonuc.Uyarilar.empty());
  EXPECT_TRUE(sonuc.Dikkat.empty());
}

TEST(Banka, SeeksTheWordsOfTheGivenList) {
  // The parsed list replaces the defaults, so only "GELEN EFT" names a party and the other two
  // incoming rows become nameless.
  const auto taraflar = TaraflariOku("amazon: GELEN EFT");
  ASSERT_TRUE(taraflar);
  Sonuc sonuc;
  Dosya dosya = bankaDosyasiOku("karsi_taraf.csv");
  Banka(sonuc, *taraflar, dosya);
  EXPECT_EQ(sonuc.Banka,
            (Hareketler{hareket("", "amazon", "GELEN EFT", 100000, 3, 1, "karsi_taraf.csv", 2)}));
  EXPECT_EQ(sonuc.BankaTanimsiz.size(), 2u);
}

// With the currency column mapped, foreign rows are never kept. A party's foreign row still counts
// as a movement, and a nameless one only counts.
TEST(Banka, LeavesForeignCurrencyRowsOut) {
  const Sonuc secili = bankaCevir("doviz.csv", ile(kTutarSutunu, "paraBirimi", "Döviz Cinsi"));
  EXPECT_TRUE(secili.Banka.empty());
  // The USD row of a party still counts as a movement and sets the latest date; the EUR
  // row of nobody counts apart but is not kept.
  EXPECT_EQ(secili.BankaHareket, 3);
  EXPECT_EQ(secili.BankaSon, testGunu(2026, 3, 10));
  EXPECT_EQ(secili.BankaDiger, 2);
  EXPECT_EQ(secili.BankaTanimsiz, (Hareketler{tanimsiz(5000, 3, 2, "doviz.csv", 4)}));
  // A file whose only party row is foreign is no file without party rows.
  EXPECT_EQ(secili.Dikkat,
            Metinler{"doviz.csv dosyasında 1 satır TL dışında (USD, ilki satır 2). Program yalnız "
                     "TL tutarları karşılaştırır; bu satırlar rapora alınmadı."});

  // Without the mapping every row reads as TL, so the party row and both nameless incoming rows
  // are kept. A note points at the column that looks like a currency.
  const Sonuc secilmemis = bankaCevir("doviz.csv");
  EXPECT_EQ(secilmemis.Banka,
            (Hareketler{hareket("", "trendyol", "TRENDYOL", 10000, 3, 10, "doviz.csv", 2)}));
  EXPECT_EQ(secilmemis.BankaTanimsiz, (Hareketler{tanimsiz(30000, 3, 5, "doviz.csv", 3),
                                                  tanimsiz(5000, 3, 2, "doviz.csv", 4)}));
  EXPECT_EQ(secilmemis.Dikkat,
            Metinler{"doviz.csv: para birimi sütunu seçilmedi, ama \"Döviz Cinsi\" sütununda 1 "
                     "satır TL dışında görünüyor (USD, ilki satır 2). Program bu satırları TL "
                     "saydı; o sütunu kartta (komut satırında -sutun ile) para birimi olarak "
                     "seçip yeniden çalıştırın."});
}

TEST(Banka, RowsOfNoKnownPartyOnlyCount) {
  const Sonuc sonuc = bankaCevir("adsiz.csv");
  // A party row with a blank amount is a row error. A nameless row with an unreadable amount is
  // only a warning.
  EXPECT_EQ(sonuc.Hatalar,
            Metinler{"adsiz.csv satır 2: trendyol satırında tutar boş. Açıklama alt satıra "
                     "taşınmış ve o satır tarihi tekrar ediyorsa iki satırı dosyada birleştirin; "
                     "değilse tutarı yazın"});
  // The empty amount of nobody reads as 0, the outgoing one is counted, the smallest
  // incoming one kept.
  EXPECT_EQ(sonuc.BankaTanimsiz,
            (Hareketler{tanimsiz(1, 3, 4, "adsiz.csv", 5), tanimsiz(500, 3, 5, "adsiz.csv", 6)}));
  EXPECT_EQ(sonuc.BankaDiger, 4);
  EXPECT_TRUE(sonuc.Banka.empty());
  // Dated rows count before their amount is read.
  EXPECT_EQ(sonuc.BankaHareket, 6);
  EXPECT_EQ(sonuc.Kapsam.at(0).Satir, 6);
  EXPECT_EQ(sonuc.Uyarilar,
            Metinler{okunamadi("adsiz.csv", 1,
                               "satır 7: tutar okunamadı: \"x\" (ondalık işareti virgül "
                               "(1.234,56) sayıldı)")});
  EXPECT_EQ(sonuc.Dikkat, Metinler{adsizNotu("adsiz.csv")});
}

TEST(Banka, ReadsDebitAndCreditColumns) {
  const Sonuc sonuc = bankaCevir(
      "borc_alacak.csv",
      {{"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"borc", "Borç"}, {"alacak", "Alacak"}});
  const std::string ad = "borc_alacak.csv";
  EXPECT_EQ(sonuc.Banka, (Hareketler{
                             hareket("", "trendyol", "TRENDYOL 1", -250, 3, 1, ad, 2),
                             hareket("", "trendyol", "TRENDYOL 2", -250, 3, 1, ad, 3),
                             hareket("", "trendyol", "TRENDYOL 3", 100, 3, 1, ad, 4),
                             hareket("", "trendyol", "TRENDYOL 4", -100, 3, 1, ad, 5),
                             hareket("", "trendyol", "TRENDYOL 5", 0, 3, 1, ad, 6),
                         }));
  // A party row's unreadable amount gets the decimal advice. The nameless one's warning carries
  // only the error.
  EXPECT_EQ(sonuc.Hatalar, Metinler{"borc_alacak.csv satır 7: tutar okunamadı: \"1,2,3\" "
                                    "(ondalık işareti virgül (1.234,56) sayıldı) (Ondalık "
                                    "işaretini kontrol edin)"});
  EXPECT_EQ(sonuc.Uyarilar,
            Metinler{okunamadi(ad, 1,
                               "satır 8: tutar okunamadı: \"abc\" (ondalık işareti virgül "
                               "(1.234,56) sayıldı)")});
}

// Summary and repeated header rows are skipped and counted together in one warning.
TEST(Banka, SkipsSummaryAndRepeatedHeaderRows) {
  const Sonuc sonuc = bankaCevir("ozet.csv");
  EXPECT_EQ(sonuc.Banka,
            (Hareketler{hareket("", "trendyol", "TRENDYOL", 10000, 3, 1, "ozet.csv", 2)}));
  // A total that names a party is a date error, not a skipped row.
  EXPECT_EQ(sonuc.Hatalar,
            Metinler{"ozet.csv satır 4: tarih okunamadı: \"Genel Toplam\" (sayfadaki Tarih "
                     "biçimi kutusuna dosyanın biçimini yazın, ör. GG.AA.YYYY SS:DK)"});
  EXPECT_EQ(sonuc.Uyarilar,
            (Metinler{"ozet.csv: 3 toplam, devir, sayfa ya da tekrar eden başlık satırı atlandı",
                      okunamadi("ozet.csv", 1, "satır 6: tarih okunamadı: \"32.13.2026\"")}));
  EXPECT_EQ(sonuc.BankaDiger, 0);
  EXPECT_EQ(sonuc.BankaHareket, 1);
}

TEST(Banka, AFileWithoutADateStillHasItsScope) {
  const Sonuc sonuc = bankaCevir("tarihsiz.csv");
  // Dates failed on every row, yet the file still gets a scope entry with zero dates and a count
  // of 0.
  EXPECT_EQ(sonuc.Kapsam, (std::vector<DosyaKapsami>{{"tarihsiz.csv", "banka", "", {}, {}, 0}}));
  EXPECT_EQ(sonuc.BankaHareket, 0);
  EXPECT_TRUE(sonuc.BankaSon.SifirMi());
  EXPECT_EQ(sonuc.Uyarilar,
            Metinler{okunamadi("tarihsiz.csv", 2, "satır 2: tarih okunamadı: \"bilinmiyor\"")});
  EXPECT_EQ(sonuc.Dikkat, Metinler{"tarihsiz.csv dosyasında okunabilen banka hareketi yok."});
}

// A dated row that only states the balance brought or carried forward is no movement:
// it neither widens the file's dates nor becomes an incoming payment. A fee or a
// transfer whose description merely holds such a word stays a movement.
TEST(Banka, BalanceRowsAreNeitherMovementsNorScope) {
  const std::vector<std::pair<std::string, bool>> aciklamalar{
      {"DEVİR", true},
      {"Devir", true},
      {"Devir Bakiyesi", true},
      {"DEVİR BAKİYESİ:", true},
      {"ÖNCEKİ BAKİYE", true},
      {"Önceki Gün Bakiyesi", true},
      {"Devreden Bakiye", true},
      {"Açılış Bakiyesi", true},
      {"Kapanış Bakiyesi", true},
      {"Dönem Sonu Bakiyesi 30.11.2026", true},
      {"Nakli Yekün", true},
      {"Bakiye", true},
      {"Opening Balance", true},
      {"Balance carried forward", true},
      {"Hesap devir ücreti", false},
      {"DEVİR ÜCRETİ", false},
      {"EFT DEVİR", false},
      {"Bakiye transferi", false},
      {"Hesaba devir 31.10.2026", false},
      {"HAVALE", false},
  };
  // Each description gets its own one-row table. A balance row must leave the movement count, the
  // nameless list and the latest date all untouched.
  for (const auto& [aciklama, bakiye] : aciklamalar) {
    Dosya dosya = testDosyasi({"Tarih", "Açıklama", "Tutar"},
                              {{"31.10.2026", aciklama, "12.500,00"}}, kTutarSutunu);
    Sonuc sonuc;
    Banka(sonuc, VarsayilanTaraflar(), dosya);
    EXPECT_EQ(sonuc.BankaHareket, bakiye ? 0 : 1) << aciklama;
    EXPECT_EQ(sonuc.BankaTanimsiz.size(), bakiye ? 0u : 1u) << aciklama;
    EXPECT_EQ(sonuc.BankaSon.SifirMi(), bakiye) << aciklama;
  }
}

TEST(Banka, AMonthStatementOpeningWithTheBalanceCoversTheMonth) {
  const std::string ad = "devir.csv";
  // The balance rows are skipped and counted in the warning, while the dated movements give the
  // scope and latest date.
  const Sonuc sonuc = bankaCevir(ad);
  EXPECT_EQ(sonuc.Kapsam, (std::vector<DosyaKapsami>{{ad, "banka", "", testGunu(2026, 11, 1),
                                                      testGunu(2026, 11, 28), 4}}));
  EXPECT_EQ(sonuc.BankaHareket, 4);
  EXPECT_EQ(sonuc.BankaSon, testGunu(2026, 11, 28));
  EXPECT_EQ(sonuc.Banka,
            (Hareketler{hareket("", "trendyol", "TRENDYOL ODEME", 100000, 11, 1, ad, 3)}));
  EXPECT_EQ(sonuc.BankaTanimsiz,
            (Hareketler{tanimsiz(30000, 11, 10, ad, 5), tanimsiz(5000, 11, 28, ad, 8)}));
  EXPECT_EQ(sonuc.BankaDiger, 3);
  EXPECT_EQ(sonuc.Uyarilar,
            Metinler{"devir.csv: 4 toplam, devir, sayfa ya da tekrar eden başlık satırı atlandı"});

  // A file of balance rows alone has no movements, an empty scope and the note for no movements.
  const Sonuc yalniz = bankaCevir("yalniz_devir.csv");
  EXPECT_EQ(yalniz.Kapsam,
            (std::vector<DosyaKapsami>{{"yalniz_devir.csv", "banka", "", {}, {}, 0}}));
  EXPECT_EQ(yalniz.BankaHareket, 0);
  EXPECT_TRUE(yalniz.BankaTanimsiz.empty());
  EXPECT_EQ(yalniz.Dikkat, Metinler{"yalniz_devir.csv dosyasında okunabilen banka hareketi yok."});
}

TEST(Banka, AddsUpOverTheFilesOfARun) {
  Sonuc sonuc;
  const std::vector<Taraf> taraflar = VarsayilanTaraflar();
  Dosya ilk = bankaDosyasiOku("karsi_taraf.csv");
  Dosya ikinci = bankaDosyasiOku("devam.csv");
  // Both calls share one result, so counts add up and each file appends its own scope entry in
  // call order.
  Banka(sonuc, taraflar, ilk);
  Banka(sonuc, taraflar, ikinci);
  EXPECT_EQ(sonuc.BankaHareket, 4);
  EXPECT_EQ(sonuc.BankaDiger, 3);
  // The later file's dates are earlier: the latest date of the run stays.
  EXPECT_EQ(sonuc.BankaSon, testGunu(2026, 3, 3));
  ASSERT_EQ(sonuc.Kapsam.size(), 2u);
  EXPECT_EQ(sonuc.Kapsam[1].Dosya, "devam.csv");
  EXPECT_EQ(sonuc.BankaTanimsiz.size(), 3u);
}

}  // namespace
}  // namespace donustur
