/*
 * Tests the payment-institution converter from CSV text through to its results. Each case builds
 * report files with the column guess and runs Odeme for the party "iyzico" into a fresh Sonuc. It
 * then compares the expected payments, settlement summaries, check totals, file coverage, errors,
 * warnings and notes with literal values. The cases cover grouping by reference or by day,
 * settlement dates, subtotal and total rows, refund signs, commission and fee columns, rows
 * repeated across files, and foreign currency.
 */
#include "donustur/odeme/odeme.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/alan.h"
#include "donustur/dosya_test.h"
#include "donustur/odeme/odeme_ic.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

using Metinler = std::vector<std::string>;

// A payment report read from its CSV text like any upload, its columns chosen by the
// column guess except the fields left unchosen.
Dosya rapor(std::string_view ad, std::string_view csv, const Metinler& secilmeyen = {}) {
  // The guessed mapping is built first. Erasing keys from Esleme.Alanlar afterwards is how a test
  // makes a column present in the CSV but unchosen, as with "tur" or "paraBirimi" below.
  Dosya dosya = tahminliDosya(ad, csv, OdemeAlanlari);
  for (const std::string& alan : secilmeyen) dosya.Esleme.Alanlar.erase(alan);
  // Taraf is set to the same party that cevir passes to Odeme and that beklenen puts in
  // KarsiTaraf.
  dosya.Taraf = "iyzico";
  return dosya;
}

// Each call starts from an empty Sonuc, so every field a test compares holds only what this one
// conversion wrote.
Sonuc cevir(std::vector<Dosya> dosyalar) {
  Sonuc sonuc;
  Odeme(sonuc, dosyalar, "iyzico");
  return sonuc;
}

Beklenen beklenen(std::string ref, std::int64_t kurus, temel::Zaman tarih) {
  return Beklenen{.Ref = std::move(ref), .KarsiTaraf = "iyzico", .Kurus = kurus, .Tarih = tarih};
}

Beklenen mart(std::string ref, std::int64_t kurus, int gun) {
  return beklenen(std::move(ref), kurus, testGunu(2026, 3, gun));
}

// The summary of a settlement of March 2026.
Ozet ozet(std::string ref, int gun, std::int64_t satir, std::int64_t kurus,
          std::optional<std::int64_t> komisyon = {}, std::optional<std::int64_t> ucret = {}) {
  // Only the reference, day, row count, computed kuruş, commission and fee are set. Every other
  // field keeps its default, so comparing with a conversion's summary also requires those fields
  // to stay at their defaults.
  Ozet o;
  o.Ref = std::move(ref);
  o.Tarih = testGunu(2026, 3, gun);
  o.Satir = satir;
  o.Hesaplanan = kurus;
  o.Komisyon = komisyon;
  o.Ucret = ucret;
  return o;
}

// A type counts as a refund or cancellation only when such a word begins it. A leading space,
// upper case, and an i followed by a combining dot still match. A later word, as in "Kısmi iade"
// or "Ödeme iadesi", does not match, and neither does an empty type.
TEST(IadeMi, TheRefundOrCancelWordMustOpenTheType) {
  for (std::string_view tur :
       {"Refund", "İade", "iptal edildi", "CANCEL_PAYMENT", " İPTAL", "i̇ade"})
    EXPECT_TRUE(iadeMi(tur)) << tur;
  for (std::string_view tur : {"Kısmi iade", "Satış", "", "Ödeme", "Ödeme iadesi"})
    EXPECT_FALSE(iadeMi(tur)) << tur;
}

TEST(Odeme, DailyReportBecomesOneSettlementPerDay) {
  // The expectations agree with one another. 170582 + 100728 + 396864 = 668174 kuruş, which is the
  // 693174 of payment credit less the 25000 of the one refund row, over 6 + 1 = 7 rows in the
  // coverage.
  const Sonuc sonuc = cevir({rapor("iyzico_gunluk.csv", testMetni("iyzico_gunluk.csv"))});

  EXPECT_TRUE(sonuc.Hatalar.empty() && sonuc.Uyarilar.empty() && sonuc.Dikkat.empty())
      << ::testing::PrintToString(sonuc.Dikkat);
  EXPECT_EQ(sonuc.Beklenen, (std::vector<Beklenen>{mart("03.03.2026 hakedişi", 170582, 3),
                                                   mart("05.03.2026 hakedişi", 100728, 5),
                                                   mart("10.03.2026 hakedişi", 396864, 10)}));
  // Each summary's computed amount equals its Beklenen amount, and the commission and fee totals
  // stand beside it.
  EXPECT_EQ(sonuc.Ozetler,
            (std::vector<Ozet>{ozet("03.03.2026 hakedişi", 3, 2, 170582, 4358, 50),
                               ozet("05.03.2026 hakedişi", 5, 3, 100728, 3212, 50),
                               ozet("10.03.2026 hakedişi", 10, 2, 396864, 10136, 50)}));
  EXPECT_EQ(sonuc.Saglama, (std::vector<TurSaglama>{{"odeme", "iyzico", "Ödeme", 6, 693174, 0},
                                                    {"odeme", "iyzico", "İade", 1, 0, 25000}}));
  EXPECT_EQ(sonuc.Kapsam,
            (std::vector<DosyaKapsami>{{"iyzico_gunluk.csv", "odeme", "iyzico",
                                        testGunu(2026, 3, 3), testGunu(2026, 3, 10), 7}}));
}

TEST(Odeme, FilesThatDisagreeOnTheReferenceColumnAreNotConverted) {
  Sonuc beklenenSonuc;
  beklenenSonuc.EslemeHatalari = {
      "ödeme kuruluşu dosyalarının bazısında hakediş referansı seçili, bazısında değil. Dosyalar "
      "aynı kuruluştansa hepsinde aynı sütunu seçin; farklı kuruluşlardansa her dosyanın kartında "
      "\"Dosya kimden\" seçimini yapın (komut satırında paytr=dosya.json)"};
  // Only the first file has a column that the guess takes as the reference. The whole Sonuc is
  // compared with one that holds only this mapping error, so nothing else may be produced.
  EXPECT_EQ(cevir({rapor("a.csv", "Referans;Tarih;Tutar\nR1;01.03.2026;1,00\n"),
                   rapor("b.csv", "Tarih;Tutar\n01.03.2026;1,00\n")}),
            beklenenSonuc);
}

TEST(Odeme, WithoutReferencesRowsAreGroupedByDayAndSortedAsText) {
  const Sonuc sonuc = cevir({rapor("odeme.csv",
                                   "Tarih;Tutar;Açıklama\n"
                                   "01.03.2026;1,00;satış\n"
                                   "03.03.2026;0,70;satış\n"
                                   "01.03.2026;0,50;satış\n"
                                   "Tarih;Tutar;Açıklama\n"
                                   "02.04.2026;2,00;satış\n"
                                   ";4,00;elle yazılmış\n"
                                   ";;boş\n"
                                   "Genel Toplam;8,20;\n")});
  // With no reference column, each date becomes its own "<date> hakedişi" settlement, ordered by
  // that text, so 02.04.2026 falls between the two March days. The 1st gives 1,00 + 0,50 = 150.
  EXPECT_EQ(sonuc.Beklenen,
            (std::vector<Beklenen>{mart("01.03.2026 hakedişi", 150, 1),
                                   beklenen("02.04.2026 hakedişi", 200, testGunu(2026, 4, 2)),
                                   mart("03.03.2026 hakedişi", 70, 3)}));
  EXPECT_EQ(sonuc.Hatalar,
            (Metinler{"odeme.csv satır 7: tarih boş (satırlar hakediş gününe göre toplanıyor; "
                      "satırın tarihini dosyada yazın ya da satırı silin)"}));
  EXPECT_EQ(
      sonuc.Uyarilar,
      (Metinler{
          "ödeme kuruluşu dosyalarında 2 toplam, devir ya da tekrar eden başlık satırı atlandı"}));
  // The check total holds only the 4 counted rows, 150 + 70 + 200 = 420, and not the undated 4,00.
  EXPECT_EQ(sonuc.Saglama,
            (std::vector<TurSaglama>{{"odeme", "iyzico", "hakediş satırı", 4, 420, 0}}));
  EXPECT_EQ(sonuc.Kapsam,
            (std::vector<DosyaKapsami>{
                {"odeme.csv", "odeme", "iyzico", testGunu(2026, 3, 1), testGunu(2026, 4, 2), 4}}));
  // With no commission or fee column, the summary leaves both unset rather than zero.
  ASSERT_EQ(sonuc.Ozetler.size(), 3u);
  EXPECT_FALSE(sonuc.Ozetler[0].Komisyon.has_value() || sonuc.Ozetler[0].Ucret.has_value());
}

TEST(Odeme, ASettlementTakesItsLatestRowDateAndNeedsOne) {
  const Sonuc sonuc = cevir({rapor("odeme.csv",
                                   "Referans;Tarih;Tutar\n"
                                   "R1;03.03.2026;2,00\n"
                                   "R1;01.03.2026;1,00\n"
                                   "R1;bilinmiyor;1,00\n"
                                   ";02.03.2026;9,00\n"
                                   "R2;;5,00\n")});
  // R1 is 2,00 + 1,00 + 1,00 = 400 kuruş, dated on its latest readable day, the 3rd; the row with
  // the unreadable date still adds its amount. R2's only row has no date, so R2 gets an error and
  // no expected payment.
  EXPECT_EQ(sonuc.Beklenen, (std::vector<Beklenen>{mart("R1", 400, 3)}));
  EXPECT_EQ(sonuc.Uyarilar,
            (Metinler{"odeme.csv: 1 satırda hakediş referansı yok, atlandı",
                      "odeme.csv satır 4: tarih okunamadı: \"bilinmiyor\"; tutar 1,00 R1 "
                      "hakedişine sayıldı, tarihi öteki satırlarından alındı",
                      "odeme.csv satır 6: tarih boş; tutar 5,00 R2 hakedişine sayıldı, tarihi "
                      "öteki satırlarından alındı"}));
  EXPECT_EQ(sonuc.Hatalar, (Metinler{"hakediş R2: hiçbir satırda okunabilen tarih yok"}));
  // The check total still counts R2's 5,00: 400 + 500 = 900 over 4 rows, without the row that has
  // no reference.
  EXPECT_EQ(sonuc.Saglama,
            (std::vector<TurSaglama>{{"odeme", "iyzico", "hakediş satırı", 4, 900, 0}}));
  EXPECT_EQ(sonuc.Kapsam,
            (std::vector<DosyaKapsami>{
                {"odeme.csv", "odeme", "iyzico", testGunu(2026, 3, 1), testGunu(2026, 3, 3), 3}}));
}

TEST(Odeme, AnUndatedRowEqualToTheSumOfTwoOrMoreRowsAboveIsASubtotal) {
  struct Durum {
    std::string tarihliler;  // dated rows of R before the undated one
    std::string tarihsiz;
    std::int64_t kurus;
    Metinler hatalar, uyarilar;
  };
  // In case one, 3,00 equals 1,00 + 2,00 above, so the row is a subtotal: an error, not counted,
  // leaving 300. In case two, 2,50 matches no sum and is added, giving 550. In case three, 1,00
  // equals one row only, which is not enough for a subtotal, so it is added, giving 200.
  const std::vector<Durum> durumlar{
      {"R;01.03.2026;1,00\nR;02.03.2026;2,00\n",
       "3,00",
       300,
       {"odeme.csv satır 4: tarihi olmayan bu satırdaki 3,00 TL, üstündeki 2 R satırının toplamına "
        "eşit; ara toplam satırı gibi görünüyor. Dosyadan silin; ayrı bir satırsa tarihini yazın"},
       {}},
      {"R;01.03.2026;1,00\nR;02.03.2026;2,00\n",
       "2,50",
       550,
       {},
       {"odeme.csv satır 4: tarih boş; tutar 2,50 R hakedişine sayıldı, tarihi öteki satırlarından "
        "alındı"}},
      {"R;01.03.2026;1,00\n",
       "1,00",
       200,
       {},
       {"odeme.csv satır 3: tarih boş; tutar 1,00 R hakedişine sayıldı, tarihi öteki satırlarından "
        "alındı"}},
  };
  for (const Durum& d : durumlar) {
    const Sonuc sonuc = cevir(
        {rapor("odeme.csv", "Referans;Tarih;Tutar\n" + d.tarihliler + "R;;" + d.tarihsiz + "\n")});
    ASSERT_EQ(sonuc.Beklenen.size(), 1u) << d.tarihsiz;
    EXPECT_EQ(sonuc.Beklenen[0].Kurus, d.kurus) << d.tarihsiz;
    EXPECT_EQ(sonuc.Hatalar, d.hatalar) << d.tarihsiz;
    EXPECT_EQ(sonuc.Uyarilar, d.uyarilar) << d.tarihsiz;
  }
}

TEST(Odeme, OneRowBesideASale) {
  struct Durum {
    std::string tur, tutar;
    std::int64_t kurus;  // the settlement with the sale of 30,00
    Metinler hatalar, dikkat;
  };
  // These cases sit beside a sale of 30,00 = 3000 kuruş. A refund row deducts whether written
  // +50,00 or -50,00, giving -2000, and only the positive one gets a note. A negative sale also
  // gives -2000. An empty refund amount deducts nothing and gets a note. An empty or unreadable
  // sale amount is an error and leaves 3000.
  const std::vector<Durum> durumlar{
      {"Refund",
       "50,00",
       -2000,
       {},
       {"odeme.csv: 1 iade ya da iptal satırının tutarı artı yazılmış; hakedişten düşüldü (ilki "
        "satır 3). Dosya iadeyi başka türlü gösteriyorsa bu satırları kontrol edin."}},
      {"İADE", "-50,00", -2000, {}, {}},
      {"Satış", "-50,00", -2000, {}, {}},
      {"İptal",
       "",
       3000,
       {},
       {"odeme.csv: 1 iptal ya da iade satırının tutar hücresi boş; hakedişten bir şey düşülmedi "
        "(ilki satır 3). Bankaya beklenenden az yattıysa fark bu iadelerden olabilir: iade "
        "tutarını ödeme kuruluşunun panelinden bulup dosyada o satırın tutar hücresine yazın ve "
        "yeniden çalıştırın."}},
      {"Satış",
       "",
       3000,
       {"odeme.csv satır 3: R hakedişinin satırında tutar boş; satırın tutarını dosyada yazın ya "
        "da satırı silin"},
       {}},
      {"Satış",
       "elli",
       3000,
       {"odeme.csv satır 3, tutar: tutar okunamadı: \"elli\" (ondalık işareti virgül (1.234,56) "
        "sayıldı)"},
       {}},
  };
  for (const Durum& d : durumlar) {
    const Sonuc sonuc = cevir({rapor(
        "odeme.csv", "Referans;Tarih;İşlem Tipi;Tutar\nR;01.03.2026;Satış;30,00\nR;01.03.2026;" +
                         d.tur + ";" + d.tutar + "\n")});
    EXPECT_EQ(sonuc.Beklenen, (std::vector<Beklenen>{mart("R", d.kurus, 1)}))
        << d.tur << " " << d.tutar;
    EXPECT_EQ(sonuc.Hatalar, d.hatalar) << d.tur << " " << d.tutar;
    EXPECT_EQ(sonuc.Dikkat, d.dikkat) << d.tur << " " << d.tutar;
  }
}

TEST(Odeme, CheckTotalsCountRefundsAsDebitsUnderTheirTypeText) {
  const Sonuc sonuc = cevir({rapor("odeme.csv",
                                   "Referans;Tarih;İşlem Tipi;Tutar\n"
                                   "R;01.03.2026;Satış;30,00\n"
                                   "R;01.03.2026;Refund;5,00\n"
                                   "R;01.03.2026;;1,00\n"
                                   "R;01.03.2026;Satış;0,00\n")});
  // Totals are kept per type text and sorted, so "(türsüz)" for the empty type comes first. The
  // refund is a debit of 500, and the 0,00 sale still raises Satış's count to 2.
  EXPECT_EQ(sonuc.Saglama, (std::vector<TurSaglama>{{"odeme", "iyzico", "(türsüz)", 1, 100, 0},
                                                    {"odeme", "iyzico", "Refund", 1, 0, 500},
                                                    {"odeme", "iyzico", "Satış", 2, 3000, 0}}));
}

TEST(Odeme, AnUnchosenTypeColumnOnlyTellsOfPositiveRefunds) {
  const Sonuc sonuc = cevir({rapor("odeme.csv",
                                   "Referans;Tarih;İşlem Tipi;Tutar\n"
                                   "R;01.03.2026;Satış;30,00\n"
                                   "R;01.03.2026;Refund;5,00\n"
                                   "R;01.03.2026;Refund;-2,00\n",
                                   {"tur"})});
  // With "tur" unchosen no row is a refund, so 30,00 + 5,00 - 2,00 = 3300. The note counts only
  // the positively written refund, not the -2,00 row.
  EXPECT_EQ(sonuc.Beklenen, (std::vector<Beklenen>{mart("R", 3300, 1)}));
  EXPECT_EQ(sonuc.Dikkat,
            (Metinler{"odeme.csv: işlem türü sütunu seçilmedi, ama \"İşlem Tipi\" sütununda tutarı "
                      "artı yazılmış 1 iade ya da iptal satırı var (ilki satır 3). Program bu "
                      "satırları iade saymadı; o sütunu kartta (komut satırında -sutun ile) işlem "
                      "türü olarak seçip yeniden çalıştırın."}));
}

TEST(Odeme, CommissionAndFeeAreSummedForTheSummaryOnly) {
  struct Durum {
    std::string csv;
    Ozet ozet;
    Metinler uyarilar;
  };
  // In case one, the readable commissions 0,30 + 0,90 give 120 and the fees 0,25 + 0,25 give 50;
  // each unreadable cell only warns. The computed 10 + 20 + 30 = 6000 is lowered by neither. A
  // chosen but empty commission column sums to 0, and no column leaves the field unset.
  const std::vector<Durum> durumlar{
      {"Referans;Tarih;Tutar;Komisyon;İşlem Ücreti\n"
       "R;01.03.2026;10,00;0,30;0,25\n"
       "R;01.03.2026;20,00;yok;0,25\n"
       "R;01.03.2026;30,00;0,90;?\n",
       ozet("R", 1, 3, 6000, 120, 50),
       {"odeme.csv satır 3, komisyon okunamadı (tutar sayıldı): tutar okunamadı: \"yok\" (ondalık "
        "işareti virgül (1.234,56) sayıldı)",
        "odeme.csv satır 4, komisyon ücreti okunamadı (tutar sayıldı): tutar okunamadı: \"?\" "
        "(ondalık işareti virgül (1.234,56) sayıldı)"}},
      {"Referans;Tarih;Tutar;Komisyon\nR;01.03.2026;10,00;\n", ozet("R", 1, 1, 1000, 0), {}},
      {"Referans;Tarih;Tutar\nR;01.03.2026;10,00\n", ozet("R", 1, 1, 1000), {}},
  };
  for (const Durum& d : durumlar) {
    const Sonuc sonuc = cevir({rapor("odeme.csv", d.csv)});
    EXPECT_EQ(sonuc.Ozetler, std::vector<Ozet>{d.ozet}) << d.csv;
    EXPECT_EQ(sonuc.Uyarilar, d.uyarilar) << d.csv;
  }
}

TEST(Odeme, TransactionIdsDropRowsRepeatedWithTheSameValues) {
  struct Durum {
    std::string a, b;  // the files' rows of settlement R
    std::int64_t kurus;
    Metinler uyarilar, dikkat;
  };
  // Case one: id 7 has equal values in both files and counts once, 1 + 2 + 5 = 800. Case two: id 7
  // reads 1,00 against 1,50, so both rows count, 950. Case three: equal rows with different ids
  // both count, 200. Case four: id 7 repeats inside a.csv, which turns ids off for every file, so
  // b.csv's identical row counts again, 1 + 2 + 1 + 5 = 900, with a note.
  const std::vector<Durum> durumlar{
      {"7;R;01.03.2026;1,00\n8;R;01.03.2026;2,00\n",
       "7;R;01.03.2026;1,00\n9;R;02.03.2026;5,00\n",
       800,
       {"ödeme kuruluşu dosyalarında 1 satır iki dosyada aynı kimlik ve aynı değerlerle var; bir "
        "kez sayıldı"},
       {}},
      {"7;R;01.03.2026;1,00\n8;R;01.03.2026;2,00\n",
       "7;R;01.03.2026;1,50\n9;R;02.03.2026;5,00\n",
       950,
       {"ödeme kuruluşu dosyalarında 1 satırın kimliği başka bir dosyada değerleri farklı bir "
        "satırda da geçiyor (ilki b.csv satır 2); değerleri farklı olduğu için iki satır da "
        "sayıldı. Kimlikler dosyaya özel olabilir ya da sonraki dosyada aynı işlemin iadesi gelmiş "
        "olabilir"},
       {}},
      // Two transactions of the same amount on the same day, told apart by their ids.
      {"7;R;02.03.2026;1,00\n", "8;R;02.03.2026;1,00\n", 200, {}, {}},
      // An id used twice in one file tells nothing: ids are off for every file.
      {"7;R;01.03.2026;1,00\n7;R;01.03.2026;2,00\n",
       "7;R;01.03.2026;1,00\n9;R;02.03.2026;5,00\n",
       900,
       {},
       {"ödeme kuruluşu dosyalarında 1 satır iki dosyada birebir aynı ve iki kez sayıldı (ilki "
        "b.csv satır 2). Aynı dönem iki kez yüklendiyse dosyalardan birini çıkarın; ayrı "
        "işlemlerse toplamlar doğrudur."}},
  };
  const std::string baslik = "İşlem No;Referans;Tarih;Tutar\n";
  for (const Durum& d : durumlar) {
    const Sonuc sonuc = cevir({rapor("a.csv", baslik + d.a), rapor("b.csv", baslik + d.b)});
    EXPECT_EQ(sonuc.Beklenen, (std::vector<Beklenen>{mart("R", d.kurus, 2)})) << d.a << d.b;
    EXPECT_EQ(sonuc.Uyarilar, d.uyarilar) << d.a << d.b;
    EXPECT_EQ(sonuc.Dikkat, d.dikkat) << d.a << d.b;
  }
}

TEST(Odeme, ASettlementRepeatedWithTheSameRowsIsCountedFromOneFile) {
  const std::string gun1 = "Tarih;Tutar\n01.03.2026;1,00\n01.03.2026;2,00\n";
  const Sonuc sonuc =
      cevir({rapor("mart.csv", gun1 + "02.03.2026;4,00\n"), rapor("hafta.csv", gun1)});
  // Both files hold the same two rows of the 1st, so that settlement is counted from one file, 100
  // + 200 = 300. The check total holds only the 3 counted rows, 700, while the coverage still
  // lists hafta.csv with its 2 rows.
  EXPECT_EQ(sonuc.Beklenen, (std::vector<Beklenen>{mart("01.03.2026 hakedişi", 300, 1),
                                                   mart("02.03.2026 hakedişi", 400, 2)}));
  EXPECT_EQ(sonuc.Dikkat,
            (Metinler{"iyzico: 1 hakediş (01.03.2026 hakedişi) mart.csv ve hafta.csv dosyalarında "
                      "aynı satırlarla geçiyor; aynı dönem birden çok dosyada indirilmiş "
                      "görünüyor. Bunların satırları bir dosyadan, bir kez sayıldı."}));
  EXPECT_EQ(sonuc.Saglama,
            (std::vector<TurSaglama>{{"odeme", "iyzico", "hakediş satırı", 3, 700, 0}}));
  EXPECT_EQ(sonuc.Kapsam,
            (std::vector<DosyaKapsami>{
                {"mart.csv", "odeme", "iyzico", testGunu(2026, 3, 1), testGunu(2026, 3, 2), 3},
                {"hafta.csv", "odeme", "iyzico", testGunu(2026, 3, 1), testGunu(2026, 3, 1), 2}}));
}

TEST(Odeme, ForeignCurrencyRowsStayOutOfEverySettlement) {
  const std::string csv =
      "Referans;Tarih;Tutar;Para Birimi\n"
      "R1;01.03.2026;10,00;TL\n"
      "R2;01.03.2026;20,00;USD\n";
  // With the currency column chosen, the USD row stays out of every settlement. With it unchosen,
  // the same row counts as 2000 kuruş of TL, and a note asks for the column.
  const Sonuc secili = cevir({rapor("odeme.csv", csv)});
  EXPECT_EQ(secili.Beklenen, (std::vector<Beklenen>{mart("R1", 1000, 1)}));
  EXPECT_EQ(
      secili.Dikkat,
      (Metinler{"odeme.csv dosyasında 1 satır TL dışında (USD, ilki satır 3; hakedişler: R2). "
                "Program yalnız TL tutarları karşılaştırır; bu satırlar rapora alınmadı."}));

  const Sonuc secilmemis = cevir({rapor("odeme.csv", csv, {"paraBirimi"})});
  EXPECT_EQ(secilmemis.Beklenen, (std::vector<Beklenen>{mart("R1", 1000, 1), mart("R2", 2000, 1)}));
  EXPECT_EQ(
      secilmemis.Dikkat,
      (Metinler{
          "odeme.csv: para birimi sütunu seçilmedi, ama \"Para Birimi\" sütununda 1 satır TL "
          "dışında görünüyor (USD, ilki satır 3). Program bu satırları TL saydı; o sütunu kartta "
          "(komut satırında -sutun ile) para birimi olarak seçip yeniden çalıştırın."}));
}

}  // namespace
}  // namespace donustur
