/*
 * Tests the single run in a temporary folder made the current one. `SetUp` copies in two sample
 * months and writes two bank CSVs of one name in different folders, with different contents. The
 * table-driven test starts each case from `ornek()` and applies the case's change. It then expects
 * either success, with the report's mode checked, or an exact error text, the right choice mark
 * and no report file. The remaining tests cover a removed column, an input named as the output,
 * the report's security meta, an endless input, an unreadable workbook's note, and the list and
 * entry helpers directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "arayuz/sayfa_test.h"
#include "cmd/norvak-tr/komut.h"
#include "cmd/norvak-tr/tek_sefer_ic.h"
#include "sistem/gecici_test.h"

namespace komut {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;

// The built-in sample month: a marketplace export, a payment report and a bank workbook
// that leave a few open items on purpose.
const fs::path kOrnek = fs::path(ORNEK_VERI);

class TekSeferTesti : public ::testing::Test {
 protected:
  // The runs use relative paths, so the folder is changed for every test; `TearDown` changes it
  // back.
  void SetUp() override {
    eskiKlasor_ = fs::current_path();
    // A month whose every payout reached the bank: a marketplace export and a bank
    // statement as they are downloaded.
    const fs::path testdata = fs::absolute(NORVAK_TESTDATA);
    // `testdata` is made absolute before the folder changes, so a relative `NORVAK_TESTDATA` still
    // resolves.
    fs::current_path(k_.yol());
    for (const char* ad : {"kapanan_trendyol.csv", "kapanan_banka.csv"})
      fs::copy_file(testdata / ad, ad);
    fs::copy_file(kOrnek / "trendyol-settlements.json", "pazar.json");
    fs::copy_file(kOrnek / "trendyol-otherfinancials.json", "odemeler.json");
    fs::copy_file(kOrnek / "iyzico-hakedis.csv", "hakedis.csv");
    fs::copy_file(kOrnek / "banka.xlsx", "banka.xlsx");
    fs::create_directories("a");
    fs::create_directories("b");
    // A bank statement of two days, one line carried on below it.
    dosyaYaz("a/hesap.csv",
             "Tarih;Açıklama;Tutar\n01.10.2026;TRENDYOL ODEME;100,00\n02.10.2026;MASRAF;-5,00\n");
    fs::copy_file("a/hesap.csv", "b/hesap.csv");
    // The extra line gives the two files different contents, so giving both does not trip the
    // duplicate-content check.
    dosyaYaz("b/hesap.csv", dosyaOku("a/hesap.csv") + "03.10.2026;FAIZ;1,00\n");
  }
  void TearDown() override { fs::current_path(eskiKlasor_); }

  // A run over the sample month's files with the changes the case makes.
  cliAyar ornek() const {
    cliAyar a;
    a.pazaryeri = "pazar.json,odemeler.json";
    a.odeme = "hakedis.csv";
    a.banka = "banka.xlsx";
    a.cikti = "cikti/rapor.html";
    // Created on each call, because every case removes the folder at its end.
    fs::create_directories("cikti");
    return a;
  }

  sistem::deneme::GeciciKlasor k_;
  fs::path eskiKlasor_;
};

// The files of the month whose every payout reached the bank.
void kapananAy(cliAyar& a) {
  a.pazaryeri = "kapanan_trendyol.csv";
  a.odeme.clear();
  a.banka = "kapanan_banka.csv";
}

struct Durum {
  const char* ad;
  std::function<void(cliAyar&)> degistir;
  // Three states: "" for success, nullptr for a failure of any text, anything else for the exact
  // text of the failure.
  const char* hata;  // the whole error text; empty: the run succeeds
  // Whether the error must carry the choice mark.
  bool secim = false;
  const char* cikti = nullptr;  // the whole output of a success, where the case fixes it
};

TEST_F(TekSeferTesti, ChecksEveryFlagAndEntry) {
  const std::vector<Durum> durumlar = {
      {"party prefixes with spaces around the commas",
       [](cliAyar& a) { a.pazaryeri = " trendyol=pazar.json ,  trendyol=odemeler.json,"; }, ""},
      {"a payment party under -banka", [](cliAyar& a) { a.banka = "iyzico=hesap.csv"; },
       "iyzico=hesap.csv: iyzico bu tür dosyanın karşı tarafı olamaz"},
      {"a=b as a path", [](cliAyar& a) { a.pazaryeri = "a=b.xlsx"; },
       "a=b.xlsx bulunamadı; silinmiş ya da taşınmış olabilir, yerini denetleyin"},
      {"a default side in other letter case", [](cliAyar& a) { a.pTaraf = "Hepsiburada"; }, ""},
      {"an unknown default side", [](cliAyar& a) { a.pTaraf = "amazon"; },
       "-pazaryeri-taraf: trendyol ya da hepsiburada olmalı, \"amazon\" verildi"},
      {"a sheet for a CSV file", [](cliAyar& a) { a.sayfalar = {"hakedis.csv:Sayfa1"}; },
       "hakedis.csv, -sayfa: sayfa yalnız bir çalışma kitabı (.xlsx, .xls) için seçilir", true},
      {"a sheet for an upper-case workbook",
       [](cliAyar& a) {
         // The rename is undone at the end of the loop body, so later cases find "banka.xlsx"
         // again.
         fs::rename("banka.xlsx", "BANKA.XLSX");
         a.banka = "BANKA.XLSX";
         a.sayfalar = {"BANKA.XLSX:Hesap Hareketleri"};
       },
       ""},
      {"a sheet the workbook lacks", [](cliAyar& a) { a.sayfalar = {"banka.xlsx:Yok"}; }, nullptr,
       true},
      {"a decimal mark that is no mark", [](cliAyar& a) { a.ondaliklar = {"banka.xlsx:;"}; },
       "banka.xlsx, -ondalik: , ya da . olmalı, \";\" verildi", true},
      {"an entry naming no file", [](cliAyar& a) { a.ondaliklar = {"yok.csv:,"}; },
       "\"yok.csv:,\": bu adda bir dosya verilmedi (dosya adı klasörsüz ya da verildiği gibi "
       "yazılır)",
       true},
      {"a payment type for a payment file",
       [](cliAyar& a) { a.odemeTurleri = {"hakedis.csv:Ödeme"}; },
       "\"hakedis.csv:Ödeme\", -odeme-turu: ödeme satırı türü yalnız pazar yeri dosyası için "
       "seçilir; bu dosya için bayrağı kaldırın",
       true},
      {"two bank files of one name and a bare-name entry",
       [](cliAyar& a) {
         a.banka = "a/hesap.csv,b/hesap.csv";
         a.ondaliklar = {"hesap.csv:,"};
       },
       "\"hesap.csv:,\": iki dosya bu adı taşıyor (a/hesap.csv, b/hesap.csv); dosyayı klasörüyle "
       "yazın",
       true},
      {"the entry written with its folder",
       [](cliAyar& a) {
         a.banka = "a/hesap.csv,b/hesap.csv";
         a.ondaliklar = {"a/hesap.csv:,"};
       },
       ""},
      {"-devam with a name of a given bank file",
       [](cliAyar& a) {
         a.devam = true;
         a.devamDosyalari = {"banka.xlsx"};
       },
       ""},
      {"a continued-description name of no bank file",
       [](cliAyar& a) { a.devamDosyalari = {"hakedis.csv"}; },
       "-devam-dosya \"hakedis.csv\": bu adda bir banka dosyası verilmedi", true},
      {"an entry without a colon", [](cliAyar& a) { a.sayfalar = {"banka.xlsx"}; },
       "\"banka.xlsx\": dosya:değer biçiminde olmalı", true},
      {"one file given twice", [](cliAyar& a) { a.banka = "banka.xlsx,./banka.xlsx"; },
       "banka.xlsx ile ./banka.xlsx aynı dosya; her satır iki kez sayılırdı"},
      {"no bank file", [](cliAyar& a) { a.banka.clear(); }, "banka ekstresi seçilmedi"},
      {"a month that closes", kapananAy, "", false, "0 açık kalem; rapor cikti/rapor.html\n"},
  };
  // Every case starts from a fresh `ornek()`, so one case's change does not reach the next.
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    cliAyar a = ornek();
    d.degistir(a);
    std::ostringstream cikti;
    const auto s = tekSefer(cikti, a);
    // Only "" means success; nullptr falls to the failure branch.
    if (d.hata != nullptr && *d.hata == '\0') {
      ASSERT_TRUE(s) << s.error().Metin();
      if (d.cikti != nullptr) {
        EXPECT_EQ(cikti.str(), d.cikti);
      } else {
        EXPECT_TRUE(cikti.str().ends_with(" açık kalem; rapor cikti/rapor.html\n")) << cikti.str();
      }
      // Zero-initialised; `stat` must succeed for the report to exist.
      struct stat st {};
      ASSERT_EQ(::stat(a.cikti.c_str(), &st), 0);
#ifndef _WIN32
      // Windows has no modes.
      EXPECT_EQ(st.st_mode & 0777, 0644u);
#endif
    } else {
      ASSERT_FALSE(s);
      if (d.hata != nullptr) {
        EXPECT_EQ(s.error().Metin(), d.hata);
      }
      EXPECT_EQ(s.error().Mi(secimHatasi), d.secim) << s.error().Metin();
      // A failed run must leave no report file behind.
      EXPECT_FALSE(fs::exists(a.cikti));
    }
    // Removed so that the next case's existence check sees nothing left over.
    fs::remove_all("cikti");
    if (fs::exists("BANKA.XLSX")) fs::rename("BANKA.XLSX", "banka.xlsx");
  }
}

TEST_F(TekSeferTesti, RemovingTheAmountColumnLeavesItMissing) {
  cliAyar a = ornek();
  a.banka = "a/hesap.csv";
  // The bare-name entry "tutar=" removes the amount mapping, so the missing-field check names the
  // header "Tutar" and marks the error as a choice error.
  a.sutunlar = {"hesap.csv:tutar="};
  std::ostringstream cikti;
  const auto s = tekSefer(cikti, a);
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().Metin().starts_with("a/hesap.csv: sütun bulunamadı: Tutar"))
      << s.error().Metin();
  EXPECT_TRUE(s.error().Mi(secimHatasi));
}

TEST_F(TekSeferTesti, RefusesAnInputAsTheOutputInAnyLetterCase) {
  const std::string once = dosyaOku("hakedis.csv");
  // The two case spellings are caught by the folded comparison, and "./hakedis.csv" by the full
  // path.
  for (const char* cikti : {"hakedis.csv", "HAKEDIS.csv", "./hakedis.csv"}) {
    SCOPED_TRACE(cikti);
    cliAyar a = ornek();
    a.cikti = cikti;
    std::ostringstream yazilan;
    const auto s = tekSefer(yazilan, a);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().Metin(), "-cikti girdi dosyalarından biri olamaz (hakedis.csv)");
    // The input must be unchanged after each refused run.
    EXPECT_EQ(dosyaOku("hakedis.csv"), once);
#ifndef _WIN32
    // Windows finds a file by its name in any letter case.
    EXPECT_FALSE(fs::exists("HAKEDIS.csv"));
#endif
  }
  // A second name of an input is the same file.
  fs::create_hard_link("hakedis.csv", "bag.html");
  cliAyar a = ornek();
  a.cikti = "bag.html";
  std::ostringstream yazilan;
  const auto s = tekSefer(yazilan, a);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().Metin(), "-cikti girdi dosyalarından biri olamaz (hakedis.csv)");
  EXPECT_EQ(dosyaOku("hakedis.csv"), once);
}

// The report file of a month without open items carries the pages' security policy right
// after its charset.
TEST_F(TekSeferTesti, TheReportFileCarriesTheSecurityPolicy) {
  cliAyar a = ornek();
  kapananAy(a);
  std::ostringstream cikti;
  ASSERT_TRUE(tekSefer(cikti, a));
  using arayuz::deneme::AyrikSayfa;
  const AyrikSayfa sayfa(dosyaOku(a.cikti));
  const auto metalar = sayfa.Hepsi(GUMBO_TAG_META);
  ASSERT_GE(metalar.size(), 2u);
  EXPECT_EQ(AyrikSayfa::Nitelik(metalar[0], "charset"), "utf-8");
  EXPECT_EQ(AyrikSayfa::Nitelik(metalar[1], "http-equiv"), "Content-Security-Policy");
  const std::string politika = AyrikSayfa::Nitelik(metalar[1], "content");
  EXPECT_NE(politika.find("default-src"), std::string::npos) << politika;
}

#ifndef _WIN32
TEST_F(TekSeferTesti, AnEndlessBankFileEndsWithTheSizeMessage) {
  cliAyar a = ornek();
  // Its stat size passes the first check, so the bounded read is what must end with the size
  // message.
  a.banka = "/dev/zero";
  std::ostringstream cikti;
  const auto s = tekSefer(cikti, a);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().Metin(),
            "/dev/zero: dosya 64 MB sınırını aşıyor; yalnız mutabakat dönemini bırakın");
}
#endif

TEST_F(TekSeferTesti, AnUnreadableFileCarriesItsNote) {
  // An .xlsx name over contents that do not parse as a workbook.
  dosyaYaz("bozuk.xlsx", "PK bu bir çalışma kitabı değil");
  cliAyar a = ornek();
  a.banka = "bozuk.xlsx";
  std::ostringstream cikti;
  const auto s = tekSefer(cikti, a);
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().Mi(okunamadi));
  EXPECT_TRUE(s.error().Mi(secimHatasi));
  const okunamadiNotu* n = s.error().Bul<okunamadiNotu>();
  ASSERT_NE(n, nullptr);
  EXPECT_NE(n->metin.find("komut satırı"), std::string::npos) << n->metin;
  // The note must mention the command line and leave out "bozuk", the name of the file.
  EXPECT_EQ(n->metin.find("bozuk"), std::string::npos) << n->metin;
}

TEST(TarafAyir, TakesAPrefixOfItsKindOnly) {
  EXPECT_EQ(tarafAyir("HepsiBurada=hb.xlsx", uygula::TurPazaryeri)->taraf, "hepsiburada");
  EXPECT_EQ(tarafAyir("a=b.xlsx", uygula::TurPazaryeri)->yol, "a=b.xlsx");
  // A key of the payment kind as a marketplace prefix is an error rather than part of a path.
  EXPECT_FALSE(tarafAyir("paytr=x.csv", uygula::TurPazaryeri));
  EXPECT_EQ(tarafAdlari(uygula::TurOdeme), "iyzico ya da paytr");
  EXPECT_TRUE(calismaKitabi("x/a.XLSM"));
  // The extension comes from the bare name "b", which has none.
  EXPECT_FALSE(calismaKitabi("a.xlsx/b"));
  EXPECT_FALSE(calismaKitabi("a.csv"));
}

// The path form is tried first, so a value may hold ":" and a bare name matches too;
// one entry given twice names the file once.
TEST(DosyaSecimi, NamesByPathOrBareNameAndRecordsEachFileOnce) {
  kullanimTablosu k;
  const std::vector<std::string> girdiler = {"d/a.csv:GG.AA.YYYY SS:DK", "a.csv:x", "a.csv:x",
                                             "b.csv:y"};
  // The path form keeps the colon inside the first value; the identical entries "a.csv:x" each
  // give a value but share one row holding "d/a.csv" once.
  EXPECT_EQ(dosyaSecimi(girdiler, "d/a.csv", k),
            (std::vector<std::string>{"GG.AA.YYYY SS:DK", "x", "x"}));
  EXPECT_EQ(k["a.csv:x"], std::vector<std::string>{"d/a.csv"});
  EXPECT_FALSE(k.contains("b.csv:y"));
  const std::vector<std::string> adlar = {"a.csv", "e/a.csv"};
  // "a.csv" matches the bare name of "d/a.csv"; "e/a.csv" matches neither form.
  EXPECT_TRUE(adVerildi(adlar, "d/a.csv", k));
  EXPECT_FALSE(adVerildi(adlar, "d/b.csv", k));
  EXPECT_TRUE(adlardan("a.csv", std::vector<std::string>{"d/a.csv"}));
  // "d" is the folder, not the name, so it does not match.
  EXPECT_FALSE(adlardan("d", std::vector<std::string>{"d/a.csv"}));
}

}  // namespace
}  // namespace komut
