/*
 * Builds one working folder that holds every irregular entry the scan reports. It scans that
 * folder and compares a line-by-line text rendering with the expected text, so a single comparison
 * checks every note, count and order. A snapshot taken before the scan and compared after it shows
 * the scan changed nothing on disk. Other tests cover the candidate folder when it is missing,
 * present or a link, and which names MusteriVar and MusteriOku accept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calisma/klasor.h"
#include "sistem/gecici_test.h"
#include "temel/bicim.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::GeciciKlasor;
using sistem::deneme::resim;

// A scan written out line by line, so that one comparison shows every note, count and
// order at once.
std::string yaz(const Tarama& t) {
  // The top-level unread count comes first, then the level's notes, then each customer with its
  // notes, months, files and problems indented.
  std::string s = temel::Bicimle("okunmayan %d\n", t.Okunmayan);
  for (const auto& n : t.Notlar) s += "not: " + n + "\n";
  for (const Musteri& m : t.Musteriler) {
    s += temel::Bicimle("müşteri %s okunmayan %d bekleyen %d\n", m.Ad, m.Okunmayan, m.Bekleyen);
    for (const auto& n : m.Notlar) s += "  not: " + n + "\n";
    for (const Ay& a : m.Aylar) {
      s += temel::Bicimle("  ay %s özet %t\n", a.Ay, a.OzetVar);
      for (const Dosya& d : a.Dosyalar)
        s += temel::Bicimle("    %s %s [%s] %s %d\n", d.Tur.ad, d.Ad, d.Taraf, d.Yol, d.Boyut);
      for (const auto& n : a.Sorunlar) s += "    sorun: " + n + "\n";
    }
  }
  return s;
}

void klasor(const fs::path& y) { fs::create_directories(y); }

// Creates parent folders first, so a deep path can be written in one call.
void dosyaYaz(const fs::path& y, const std::string& icerik) {
  klasor(y.parent_path());
  sistem::deneme::dosyaYaz(y, icerik);
}

// One working folder with every irregular entry the scan has a word for.
class TaramaTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // Skipped on Windows, which cannot hold this folder.
    GTEST_SKIP() << "Windows cannot hold this folder: a folder named con, a name ending in a "
                    "dot and two names one letter case apart in one folder";
#endif
    // Skipped, with the reason given, where links cannot be made.
    if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
    const fs::path m = g / "musteriler";
    // ".gizli" leaves no line in the expected text.
    klasor(m / ".gizli/2026-01");
    // "Ali." becomes a name-cleaning note at the top level.
    klasor(m / "Ali.");  // usable only after cleaning
    klasor(m / "con");
    // A plain file in "musteriler" is skipped with no note.
    dosyaYaz(m / "dosya.txt", "x");
    // A folder link among the customers is noted as unread and not followed.
    sistem::deneme::KlasorBaglantisiYap("Ayşe", m / "bag");

    const fs::path a = m / "Ayşe";
    // The settings file and the temporary leave no line; desktop.ini and notlar.txt are a cop case
    // and a loose file.
    for (const char* ad : {"profil.json", "oranlar.json.yeni", "desktop.ini", "notlar.txt"})
      dosyaYaz(a / ad, "{}");
    // A "panel" folder is passed over silently.
    klasor(a / "panel");
    klasor(a / "2026-13");
    // Of these four files, three are counted as pending; desktop.ini is not.
    for (const char* ad : {"a.xlsx", "b.csv", "c.pdf", "desktop.ini"})
      dosyaYaz(a / "gelen" / ad, "x");
    // A subfolder of "gelen" is not counted.
    klasor(a / "gelen/alt");
    // A link to another customer's month is not followed either.
    sistem::deneme::KlasorBaglantisiYap("../ayse/2026-01", a / "bag-ay");

    const fs::path ay = a / "2026-01";
    // This is the real summary; the temporary next to it leaves no line.
    dosyaYaz(ay / "ozet.json", "{}");
    dosyaYaz(ay / "ozet.json.yeni", "{}");
    klasor(ay / "musavir-paketi");
    klasor(ay / "rastgele");
    dosyaYaz(ay / "serbest.xlsx", "x");
    // A link to a source folder inside a month is a problem and is not followed.
    sistem::deneme::KlasorBaglantisiYap("pazaryeri", ay / "bag-klasor");
    // An upper-case extension is still read; the 5 bytes show up as size 5.
    dosyaYaz(ay / "pazaryeri/ekstre.XLSX", "12345");
    dosyaYaz(ay / "pazaryeri/trendyol/a.xlsx", "123");
    sistem::deneme::BaglantiYap("a.xlsx", ay / "pazaryeri/trendyol/bag.xlsx");
    klasor(ay / "pazaryeri/trendyol/alt");
    // Differs from the party key only in case, so it is an unrecognised folder.
    klasor(ay / "pazaryeri/Trendyol");
    // This file leaves no line in the expected text.
    dosyaYaz(ay / "pazaryeri/~$ekstre.xlsx", "x");
    dosyaYaz(ay / "odeme/iyzico/r.csv", "1");
    dosyaYaz(ay / "banka/ekstre.pdf", "x");
    klasor(ay / "banka/hesap");
    sistem::deneme::BaglantiYap("ekstre.pdf", ay / "banka/bag.csv");
    // 2026-02 has a summary; 2026-03 holds only a temporary, so its flag is false.
    dosyaYaz(a / "2026-02/ozet.json", "{}");
    dosyaYaz(a / "2026-03/ozet.json.yeni", "{}");

    // "ayse" shares an ASCII key with "Ayşe", which gives the duplicate note; its odeme is a link
    // and becomes a problem.
    dosyaYaz(m / "ayse/2026-01/banka/h.csv", "12");
    sistem::deneme::KlasorBaglantisiYap("../../Ayşe/2026-01/odeme", m / "ayse/2026-01/odeme");

    auto ac = AcMevcut(g.yol().string());
    ASSERT_TRUE(ac) << ac.error().Metin();
    k = std::move(*ac);
  }

  GeciciKlasor g;
  std::unique_ptr<Klasor> k;
};

TEST_F(TaramaTest, DescribesEveryLevelWithoutFollowingALink) {
  // A set modification time shows that Degisim is taken from the file's status.
  const temel::Zaman degisim = temel::Zaman::Unix(1790000000, 123456700);
  sistem::deneme::DegisimKur(g / "musteriler/ayse/2026-01/banka/h.csv", degisim);
  // Snapshot of the whole tree before the scan.
  const auto once = resim(g.yol());
  auto tarama = k->Tara();
  ASSERT_TRUE(tarama) << tarama.error().Metin();
  const std::string ay = "musteriler/Ayşe/2026-01";
  // "okunmayan 6" is three counted top-level notes (Ali., bag, con) plus Ayşe's three; the
  // duplicate note and month problems are not counted.
  const std::string beklenen =
      "okunmayan 6\n"
      "not: Ali.: klasör adı kullanılamıyor (Windows'ta güvenle kullanılamaz); klasörü yeniden "
      "adlandırın\n"
      "not: Ayşe ile ayse aynı müşteri olabilir: adları yalnız büyük-küçük harfte ya da Türkçe "
      "harflerde ayrılıyor\n"
      "not: bag: bir bağlantı (kısayol) olduğu için okunmadı; müşterinin dosyalarını bu klasörün "
      "içine koyun\n"
      "not: con: klasör adı kullanılamıyor (\"con\" Windows'ta bir aygıtın adı ve klasör adı "
      "olamaz; adı uzatın); klasörü yeniden adlandırın\n"
      "müşteri Ayşe okunmayan 3 bekleyen 3\n"
      "  not: 2026-13: ay klasörü değil (ay klasörleri 2026-10 gibi adlandırılır), okunmadı\n"
      "  not: bag-ay: bir bağlantı (kısayol) olduğu için okunmadı\n"
      "  not: notlar.txt: bir ayın klasöründe değil, okunmadı\n"
      "  ay 2026-01 özet true\n"
      "    odeme r.csv [iyzico] " +
      ay +
      "/odeme/iyzico/r.csv 1\n"
      "    pazaryeri ekstre.XLSX [] " +
      ay +
      "/pazaryeri/ekstre.XLSX 5\n"
      "    pazaryeri a.xlsx [trendyol] " +
      ay +
      "/pazaryeri/trendyol/a.xlsx 3\n"
      "    sorun: bag-klasor: bir bağlantı (kısayol), okunmaz\n"
      "    sorun: banka/bag.csv: bir bağlantı (kısayol), okunmaz; dosyanın kendisini koyun\n"
      "    sorun: banka/ekstre.pdf: bu biçim okunmaz (okunanlar .xlsx, .xls, .csv, .txt, .json)\n"
      "    sorun: banka/hesap: tanınmayan klasör; içindeki dosyalar okunmaz\n"
      "    sorun: pazaryeri/Trendyol: tanınmayan klasör; içindeki dosyalar okunmaz\n"
      "    sorun: pazaryeri/trendyol/alt: tanınmayan klasör; içindeki dosyalar okunmaz\n"
      "    sorun: pazaryeri/trendyol/bag.xlsx: bir bağlantı (kısayol), okunmaz; dosyanın "
      "kendisini koyun\n"
      "    sorun: rastgele: tanınmayan klasör; dosyalar pazaryeri, odeme ya da banka klasörüne "
      "konur\n"
      "    sorun: serbest.xlsx: türü belli değil; pazaryeri, odeme ya da banka klasörüne koyun\n"
      "  ay 2026-02 özet true\n"
      "  ay 2026-03 özet false\n"
      "müşteri ayse okunmayan 0 bekleyen 0\n"
      "  ay 2026-01 özet false\n"
      "    banka h.csv [] musteriler/ayse/2026-01/banka/h.csv 2\n"
      "    sorun: odeme: bir bağlantı (kısayol), okunmaz\n";
  EXPECT_EQ(yaz(*tarama), beklenen);
  EXPECT_EQ(resim(g.yol()), once) << "a scan changes nothing";

  // Index 1 is "ayse", because it sorts after "Ayşe".
  const Dosya& d = tarama->Musteriler[1].Aylar[0].Dosyalar[0];
  EXPECT_EQ(d.Yol, "musteriler/ayse/2026-01/banka/h.csv");
  EXPECT_EQ(d.Degisim, degisim);
}

TEST_F(TaramaTest, CandidatesAreScannedWhenThereAreAny) {
  // With no "adaylar" the result is an empty scan.
  auto yok = k->Adaylar();
  ASSERT_TRUE(yok) << yok.error().Metin();
  EXPECT_EQ(yaz(*yok), "okunmayan 0\n");

  dosyaYaz(g / "adaylar/Yeni Aday/2026-10/banka/h.csv", "1");
  auto var = k->Adaylar();
  ASSERT_TRUE(var) << var.error().Metin();
  EXPECT_EQ(yaz(*var),
            "okunmayan 0\n"
            "müşteri Yeni Aday okunmayan 0 bekleyen 0\n"
            "  ay 2026-10 özet false\n"
            "    banka h.csv [] adaylar/Yeni Aday/2026-10/banka/h.csv 1\n");

  fs::remove_all(g / "adaylar");
  // A link standing in for "adaylar" is refused with an error, not scanned.
  sistem::deneme::KlasorBaglantisiYap("musteriler", g / "adaylar");
  auto bag = k->Adaylar();
  ASSERT_FALSE(bag);
  EXPECT_EQ(bag.error().Metin(),
            "çalışma klasöründeki adaylar bir klasör değil ya da bir bağlantı");
}

TEST_F(TaramaTest, OnlyAUsableNameOfARealFolderIsACustomer) {
  // Cases cover a trailing space, a link, a name that changes when cleaned, a path, a missing
  // folder, "..", and an empty name.
  const struct {
    const char* ad;
    bool var;  // MusteriVar
    bool oku;  // MusteriOku
  } durumlar[] = {
      {"Ayşe", true, true},           {"Ayşe ", false, false},
      {"bag", false, false},          {"Ali.", true, false},
      {"Ayşe/2026-01", false, false}, {"yok", false, false},
      {"..", false, false},           {"", false, false},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(k->MusteriVar(d.ad), d.var) << d.ad;
    EXPECT_EQ(k->MusteriOku(d.ad).has_value(), d.oku) << d.ad;
  }
  auto ayse = k->MusteriOku("Ayşe");
  ASSERT_TRUE(ayse);
  // Three pending files in "gelen", and three month folders (2026-01 to 2026-03); 2026-13 is not
  // among them.
  EXPECT_EQ(ayse->Bekleyen, 3);
  EXPECT_EQ(ayse->Aylar.size(), 3u);
}

}  // namespace
}  // namespace calisma
