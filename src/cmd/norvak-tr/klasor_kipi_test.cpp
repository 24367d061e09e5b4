/*
 * Tests the folder and panel modes through the program's entry point, on a temporary copy of the
 * sample agency that is set up before each fixture test. The checks cover exit codes, error text
 * and output lines. satirlar splits the output, and month lines are told from the two-space
 * indented lines under them. The disk cases run as disabled tests in a second program, which mount
 * a small disk and report their result. A regular test starts them by name and checks that report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arayuz/arayuz.h"
#include "calisma/calisma.h"
#include "calisma/izler_test.h"
#include "cmd/norvak-tr/deneme_test.h"
#include "musteri/musteri.h"
#include "ornek/ornek.h"
#include "sistem/ayri_disk_test.h"
#include "sistem/gecici_test.h"
#include "tablo/tablo.h"
#include "uygula/uygula.h"

namespace komut {
namespace {

namespace fs = std::filesystem;
using deneme::Calisma;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;

// The tail of the summary line, with the summary file's name as the mode prints it.
constexpr std::string_view kOzetSatiriSonu = ". Özetler her ayın klasöründe, ozet.json dosyasında.";

// The lines of a text that ends in a line break.
std::vector<std::string> satirlar(const std::string& metin) {
  // Text after the last break is dropped: "a\nb" gives {"a"}, and an empty text gives no lines.
  std::vector<std::string> s;
  for (std::size_t bas = 0; bas < metin.size();) {
    const std::size_t son = metin.find('\n', bas);
    if (son == std::string::npos) break;
    s.push_back(metin.substr(bas, son - bas));
    bas = son + 1;
  }
  return s;
}

// A working folder holding the sample agency.
class KlasorKipiTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed setup stops the test here, before any run.
    const auto kur = ornek::ajans::Kur(klasor());
    ASSERT_TRUE(kur) << kur.error().Metin();
  }

  std::string klasor() const { return sistem::deneme::Utf8(k_ / "ajans"); }
  fs::path ay(std::string_view musteri, std::string_view ay) const {
    return k_ / "ajans" / "musteriler" / sistem::deneme::Utf8Yol(musteri) / ay;
  }
  Calisma calistir(std::vector<std::string> ek = {}) const {
    // The working folder flag comes first, and any extra flags follow it.
    std::vector<std::string> argumanlar = {"-klasor", klasor()};
    argumanlar.insert(argumanlar.end(), ek.begin(), ek.end());
    return deneme::calistir(argumanlar);
  }

  sistem::deneme::GeciciKlasor k_;
};

// One line per month, then the summary line whose counts are those of the month lines; a
// second run reuses every finished month's summary and prints the same.
TEST_F(KlasorKipiTesti, PrintsEveryMonthAndReusesTheFinishedOnes) {
  const Calisma ilk = calistir();
  ASSERT_EQ(ilk.kod, 0) << ilk.hata;
  EXPECT_EQ(ilk.hata, "");
  const std::vector<std::string> s = satirlar(ilk.cikti);
  ASSERT_FALSE(s.empty()) << ilk.cikti;
  int aylar = 0, tamam = 0, eksik = 0;
  // The last line is the summary line, so the loop stops before it. Indented lines belong to the
  // month above them.
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i].starts_with("  ")) continue;
    ++aylar;
    if (s[i].find(": tamam, ") != std::string::npos) ++tamam;
    if (s[i].find(": eksik dosya: ") != std::string::npos) ++eksik;
  }
  EXPECT_NE(std::ranges::find(s, "Çömlekada Seramik 2026-09: eksik dosya: banka ekstresi"), s.end())
      << ilk.cikti;
  EXPECT_GT(tamam, 0) << ilk.cikti;
  EXPECT_EQ(s.back(), temel::Bicimle("%d ay: %d tamam, %d eksik dosyalı, 0 durdu%s", aylar, tamam,
                                     eksik, kOzetSatiriSonu));
  // No month stops in the sample, so each month line is either done or missing a file.
  EXPECT_EQ(aylar, tamam + eksik) << ilk.cikti;

  const fs::path ozet = ay("Lavantacık Kozmetik", "2026-09") / "ozet.json";
  // The summary is read before the second run. The run must leave it byte for byte unchanged and
  // print the same output.
  const std::string yazilan = dosyaOku(ozet);
  const Calisma ikinci = calistir();
  EXPECT_EQ(ikinci.kod, 0);
  EXPECT_EQ(ikinci.cikti, ilk.cikti);
  EXPECT_EQ(dosyaOku(ozet), yazilan);
}

TEST_F(KlasorKipiTesti, RunsTheMonthOfAyOnly) {
  const Calisma c = calistir({"-ay", "2026-10"});
  ASSERT_EQ(c.kod, 0) << c.hata;
  const std::vector<std::string> s = satirlar(c.cikti);
  ASSERT_GE(s.size(), 2u);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (!s[i].starts_with("  ")) {
      EXPECT_NE(s[i].find(" 2026-10: "), std::string::npos) << s[i];
    }
  }
  // Only the chosen month runs, so another month's summary is never written.
  EXPECT_FALSE(fs::exists(ay("Lavantacık Kozmetik", "2026-09") / "ozet.json"));

  // A month that no folder holds gives the no-months text and exit 0.
  const Calisma yok = calistir({"-ay", "2031-01"});
  EXPECT_EQ(yok.kod, 0);
  EXPECT_EQ(yok.cikti,
            "Çalıştırılacak ay yok: dosyalar musteriler\\<müşteri>\\<YYYY-AA>\\pazaryeri, odeme ya "
            "da banka klasörüne konur.\n");
  EXPECT_EQ(yok.hata, "");
}

// Each failure comes after every line, as one part of the error; together, in a fixed order.
TEST_F(KlasorKipiTesti, CountsStoppedMonthsUnreadEntriesAndUnwrittenSummaries) {
  const fs::path bozuk = ay("Lavantacık Kozmetik", "2026-09");
  const fs::path yazilamaz = ay("Pırılcık Mutfak Eşyaları", "2026-10");
  // A workbook that is none, in place of the month's bank statement.
  for (const auto& g : fs::directory_iterator(bozuk / "banka"))
    dosyaYaz(g.path(), "PK bu bir çalışma kitabı değil");
  // A file in the customer's folder but outside any month folder is left unread. Its note becomes
  // the first output line.
  dosyaYaz(bozuk.parent_path() / "notlar.txt", "");
  // A folder where the summary would go.
  fs::create_directories(yazilamaz / "ozet.json" / "icinde");
  // A profile whose bank layout fits and whose marketplace layout fits no file.
  const fs::path banka = fs::directory_iterator(yazilamaz / "banka")->path();
  const std::string bankaAdi = sistem::deneme::Utf8(banka.filename());
  // The bank file's real headers make a layout that fits. The marketplace layout's single "Yok"
  // header fits no file, which yields the profile note.
  const auto bankaTablosu = tablo::OkuSayfa(bankaAdi, dosyaOku(banka), "");
  ASSERT_TRUE(bankaTablosu) << bankaTablosu.error().Metin();
  musteri::Karar ondalik;
  ondalik.Deger = {{"ondalik", ","}};
  // The decision's time shows in the profile line in day.month.year form.
  ondalik.Zaman = temel::Zaman::Tarih(2026, 11, 2, 0, 0, 0, 0, temel::UTC);
  musteri::Ayar profil;
  profil.Surum = 2;
  profil.Duzenler = {{uygula::TurBanka, bankaTablosu->Basliklar, {{"ondalik", ondalik}}},
                     {uygula::TurPazaryeri, {"Yok"}, {{"ondalik", ondalik}}}};
  {
    // The block closes the folder before the program opens it.
    auto k = calisma::AcMevcut(klasor());
    ASSERT_TRUE(k) << k.error().Metin();
    ASSERT_TRUE((*k)->AyarYaz("Pırılcık Mutfak Eşyaları", profil));
    ASSERT_TRUE((*k)->Kapat());
  }

  const Calisma c = calistir();
  EXPECT_EQ(c.kod, 1);
  EXPECT_EQ(c.hata,
            "norvak-tr: 1 ay durdu; nedeni yukarıda ve o ayın ozet.json dosyasında; 1 klasör ya "
            "da dosya okunmadı; nedeni yukarıdaki notlarda; 1 ayın özeti yazılamadı\n");
  const std::vector<std::string> s = satirlar(c.cikti);
  ASSERT_GE(s.size(), 3u) << c.cikti;
  EXPECT_EQ(s.front(), "Not: Lavantacık Kozmetik: notlar.txt: bir ayın klasöründe değil, okunmadı");
  const auto durdu = std::ranges::find_if(
      s, [](const std::string& l) { return l.starts_with("Lavantacık Kozmetik 2026-09: "); });
  ASSERT_NE(durdu, s.end());
  EXPECT_TRUE(durdu->starts_with("Lavantacık Kozmetik 2026-09: durdu: ")) << *durdu;
  const auto yazilamayan = std::ranges::find_if(
      s, [](const std::string& l) { return l.starts_with("Pırılcık Mutfak Eşyaları 2026-10: "); });
  ASSERT_NE(yazilamayan, s.end());
  // The month's line, its profile decision, its profile note, the write failure.
  ASSERT_GE(s.end() - yazilamayan, 4) << c.cikti;
  EXPECT_EQ(yazilamayan[1],
            "  profilden: " + bankaAdi + ": Ondalık işareti = , (kayıtlı seçim, 02.11.2026)");
  EXPECT_TRUE(yazilamayan[2].starts_with("  profil: ")) << yazilamayan[2];
  EXPECT_TRUE(
      yazilamayan[2].ends_with(": başlıkları bu müşteri için kaydedilen düzenlerin "
                               "hiçbirine uymuyor; sütunlar tahminle seçildi"))
      << yazilamayan[2];
  EXPECT_TRUE(yazilamayan[3].starts_with("  özet yazılamadı: ")) << yazilamayan[3];
  EXPECT_TRUE(s.back().ends_with(
      temel::Bicimle(", 1 durdu; 1 klasör ya da dosya okunmadı%s", kOzetSatiriSonu)))
      << s.back();
}

#ifndef _WIN32
TEST_F(KlasorKipiTesti, AReadOnlyMonthFolderKeepsItsSummaryUnwritten) {
  if (const auto neden = sistem::deneme::ErisimsizNeden()) GTEST_SKIP() << *neden;
  const fs::path salt = ay("Yıldızbaz Oyuncak", "2026-09");
  // Only owner read and search are left. Permissions come back before any expectation, so the
  // folder is writable again whatever the outcome.
  fs::permissions(salt, fs::perms::owner_read | fs::perms::owner_exec);
  const Calisma c = calistir();
  fs::permissions(salt, fs::perms::owner_all);
  EXPECT_EQ(c.kod, 1);
  EXPECT_EQ(c.hata, "norvak-tr: 1 ayın özeti yazılamadı\n");
  const std::vector<std::string> s = satirlar(c.cikti);
  const auto satir = std::ranges::find_if(
      s, [](const std::string& l) { return l.starts_with("Yıldızbaz Oyuncak 2026-09: "); });
  ASSERT_NE(satir, s.end());
  ASSERT_NE(satir + 1, s.end());
  EXPECT_TRUE(satir[1].starts_with("  özet yazılamadı: ")) << satir[1];
}
#endif

// In a second program: the sample agency's month "Yıldızbaz Oyuncak 2026-09" moved onto a
// disk of its own, made read-only or filled up, and the folder mode run; reports its exit
// status, its error stream and its output.
void diskliAyBildir(bool dolu) {
  using namespace sistem::deneme;
  // Each step the environment cannot take makes the second program report a skip, not a failure.
  if (auto neden = KendiBaglamalari()) return AyriAtla(*neden);
  const fs::path ajans = AyriKlasor() / "ajans";
  const fs::path ay = ajans / "musteriler" / Utf8Yol("Yıldızbaz Oyuncak") / "2026-09";
  // A 1 MiB disk is mounted at the month's folder.
  if (auto neden = KucukDiskBagla(ay, 1024 * 1024)) return AyriAtla(*neden);
  if (dolu)
    DiskiDoldur(ay / ".dolgu");
  else if (auto neden = SaltOkunurYap(ay))
    return AyriAtla(*neden);
  const Calisma c = deneme::calistir({"-klasor", Utf8(ajans)});
  // The report carries the exit code on its first line, then the error stream, then the output.
  // The test below reads it in that order.
  AyriBildir(std::to_string(c.kod) + "\n" + c.hata + c.cikti);
}

// DISABLED_ keeps these out of normal runs. They are started by name from the test below.
TEST(KlasorKipiDiski, DISABLED_SaltOkunur) { diskliAyBildir(false); }
TEST(KlasorKipiDiski, DISABLED_Dolu) { diskliAyBildir(true); }

TEST_F(KlasorKipiTesti, AMonthOnAReadOnlyOrFullDiskIsToldInTurkish) {
  const struct {
    const char* test;
    std::string neden;
  } durumlar[] = {
      {"KlasorKipiDiski.DISABLED_SaltOkunur",
       "ozet.json salt okunur bir diskte; yazma korumasını kaldırın ya da yazılabilir bir klasöre "
       "taşıyın"},
      {"KlasorKipiDiski.DISABLED_Dolu",
       "ozet.json yazılırken disk doldu; diskte yer açıp yeniden deneyin"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.test);
    // The named test runs in a second program over this fixture's folder. A skip there skips here.
    const sistem::deneme::AyriSonuc s = sistem::deneme::AyriCalistir(d.test, k_.yol());
    if (s.Atla) GTEST_SKIP() << *s.Atla;
    const std::vector<std::string> satir = satirlar(s.Metin);
    ASSERT_GE(satir.size(), 2u) << s.Metin;
    // Since the error stream comes before the output in the report, the second line is the error
    // line.
    EXPECT_EQ(satir[0], "1");
    EXPECT_EQ(satir[1], "norvak-tr: 1 ayın özeti yazılamadı");
    EXPECT_NE(std::ranges::find_if(satir,
                                   [](const std::string& l) {
                                     return l.starts_with("Yıldızbaz Oyuncak 2026-09: tamam, ");
                                   }),
              satir.end())
        << s.Metin;
    EXPECT_NE(std::ranges::find(satir,
                                "  özet yazılamadı: musteriler/Yıldızbaz Oyuncak/2026-09/"
                                "ozet.json yazılamadı: " +
                                    d.neden),
              satir.end())
        << s.Metin;
    // Neither the system's own words nor the name of the temporary file reach the user.
    EXPECT_EQ(sistem::deneme::SistemSozleri(s.Metin), std::vector<std::string_view>{});
  }
}

// The panel mode runs no month: before a folder run there is nothing to show, after it
// the panel is written with the month that has no figures named.
TEST_F(KlasorKipiTesti, WritesThePanelFromTheMonthsLastRuns) {
  const std::vector<std::string> panel = {"-musteri-paneli", "Çömlekada Seramik"};
  // Before any folder run, the panel has no month with figures. It fails, prints nothing, and
  // writes no summary.
  const Calisma once = calistir(panel);
  EXPECT_EQ(once.kod, 1);
  EXPECT_TRUE(once.hata.starts_with("norvak-tr: ")) << once.hata;
  EXPECT_EQ(once.cikti, "");
  cliAyar a;
  a.klasor = klasor();
  a.panel = panel[1];
  std::ostringstream yazilan;
  const auto rakamsiz = panelKipi(yazilan, a);
  ASSERT_FALSE(rakamsiz);
  EXPECT_TRUE(rakamsiz.error().Mi(arayuz::ErrPanelRakamsiz)) << rakamsiz.error().Metin();
  // The error that ana prints is panelKipi's own text behind the prefix.
  EXPECT_EQ("norvak-tr: " + rakamsiz.error().Metin() + "\n", once.hata);
  EXPECT_FALSE(fs::exists(ay("Çömlekada Seramik", "2026-10") / "ozet.json"));

  ASSERT_EQ(calistir().kod, 0);
  const Calisma sonra = calistir(panel);
  ASSERT_EQ(sonra.kod, 0) << sonra.hata;
  const std::vector<std::string> s = satirlar(sonra.cikti);
  // After a folder run, the output is the panel line and one line for the month without figures.
  ASSERT_EQ(s.size(), 2u) << sonra.cikti;
  const std::string_view bas = "Çömlekada Seramik: müşteri paneli yazıldı, 2 ay: ";
  ASSERT_TRUE(s[0].starts_with(bas)) << s[0];
  const fs::path dosya = sistem::deneme::Utf8Yol(s[0].substr(bas.size()));
  EXPECT_TRUE(fs::is_regular_file(dosya)) << s[0];
  // The panel goes to a panel folder beside the customer's month folders.
  EXPECT_TRUE(fs::equivalent(dosya.parent_path(),
                             ay("Çömlekada Seramik", "2026-10").parent_path() / "panel"))
      << s[0];
  EXPECT_TRUE(s[1].starts_with("  2026-09 rakamsız: ")) << s[1];
}

// A customer is named as its folder is: Windows would open the folder by a name in any
// letter case and write a panel titled with it beside the right one.
TEST_F(KlasorKipiTesti, RefusesAPanelForANameInAnotherLetterCase) {
  ASSERT_EQ(calistir().kod, 0);
  // The tree is captured before and compared after, so a refused name must write nothing.
  const auto once = sistem::deneme::resim(k_.yol());
  for (const std::string ad : {"lavantacık kozmetik", "LAVANTACIK KOZMETİK"}) {
    const Calisma c = calistir({"-musteri-paneli", ad});
    EXPECT_EQ(c.kod, 1) << ad;
    EXPECT_EQ(c.hata, "norvak-tr: \"" + ad + "\" adlı müşteri bu çalışma klasöründe yok\n");
    EXPECT_EQ(c.cikti, "");
  }
  EXPECT_EQ(sistem::deneme::resim(k_.yol()), once);
  EXPECT_EQ(calistir({"-musteri-paneli", "Lavantacık Kozmetik"}).kod, 0);
}

TEST(KlasorKipi, NeedsAnExistingWorkingFolder) {
  sistem::deneme::GeciciKlasor k;
  fs::create_directories(k / "bos");
  // A missing folder and an empty one both fail with no output, and the missing one is not
  // created.
  for (const fs::path& yol : {k / "yok", k / "bos"}) {
    const Calisma c = deneme::calistir({"-klasor", sistem::deneme::Utf8(yol)});
    EXPECT_EQ(c.kod, 1);
    EXPECT_TRUE(c.hata.starts_with("norvak-tr: ")) << c.hata;
    EXPECT_EQ(c.cikti, "");
  }
  EXPECT_FALSE(fs::exists(k / "yok"));
}

TEST(KlasorKipi, ASaveWhileAMonthRunsIsNotRecordedAsWhatItUsed) {
  sistem::deneme::GeciciKlasor k;
  // The conversion tests' data supplies one bank, one payment and one marketplace file for a
  // single month.
  const fs::path veri = fs::path(ORNEK_VERI).parent_path().parent_path() / "donustur" / "testdata";
  const fs::path ay = k / "musteriler" / "A" / "2026-10";
  for (const auto& [yer, ad] : {std::pair{"banka", "banka_ekim.csv"},
                                {"odeme/iyzico", "iyzico_ekim.csv"},
                                {"pazaryeri/trendyol", "trendyol_ekim.csv"}}) {
    fs::create_directories(ay / yer);
    dosyaYaz(ay / yer / ad, dosyaOku(veri / ad));
  }
  const std::string klasor = sistem::deneme::Utf8(k.yol());
  // The run happens inside araKayitlaDene's callback, for the same folder, customer and month.
  calisma::deneme::araKayitlaDene(klasor, "A", "2026-10", [&] {
    // A month without a summary is run, not reused.
    fs::remove(ay / "ozet.json");
    const Calisma c = deneme::calistir({"-klasor", klasor, "-ay", "2026-10"});
    EXPECT_EQ(c.kod, 0) << c.hata;
  });
}

}  // namespace
}  // namespace komut
