/*
 * Tests reading a month against a temporary working folder: clashes by name or content, a file
 * removed after the scan, the month limit at its exact edge, side decisions, the texts AyBul
 * gives, device-like names, and customer names taken only as their folder is spelled. AyOkumaTest
 * opens a Klasor on the folder in SetUp. Its dosya writes under customer "Ayşe", month 2026-10, ay
 * scans that month, and hata returns the read's error text, or empty on success. Separate tests
 * cover dosyaOku on a swapped or grown file, eight oversized workbooks read at once, and
 * Varsayilanlar.
 */
#include "calisma/okuma.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "calisma/klasor.h"
#include "denetim/denetim.h"
#include "sistem/gecici_test.h"
#include "stopaj/stopaj.h"
#include "tablo/xlsx_yazici_test.h"
#include "temel/bicim.h"
#include "urun/urun.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
namespace x = tablo::deneme;
using sistem::deneme::GeciciKlasor;

// A small valid bank CSV. Its byte size sets the other file's size in the limit test.
const std::string kBanka = "Tarih;Açıklama;Tutar\n01.10.2026;HAVALE;10,00\n";

class AyOkumaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto ac = Ac(g.yol().string());
    // An assertion failure in SetUp ends the test before its body runs.
    ASSERT_TRUE(ac) << ac.error().Metin();
    k = std::move(*ac);
  }
  // A file of the month 2026-10 of customer "Ayşe".
  fs::path dosya(const std::string& yol, const std::string& icerik) {
    const fs::path p = g / ("musteriler/Ayşe/2026-10/" + yol);
    fs::create_directories(p.parent_path());
    sistem::deneme::dosyaYaz(p, icerik);
    return p;
  }
  Ay ay() {
    auto a = k->AyBul("Ayşe", "2026-10");
    // On failure an empty Ay is returned, which AyOku reads as a month with no files.
    EXPECT_TRUE(a) << a.error().Metin();
    return a.value_or(Ay{});
  }
  std::string hata(const Ay& a) {
    auto o = k->AyOku(a);
    // An empty result means the read succeeded, so EXPECT_EQ(hata(...), "") checks a clean read.
    return o ? "" : o.error().Metin();
  }

  GeciciKlasor g;
  std::unique_ptr<Klasor> k;
};

TEST_F(AyOkumaTest, RefusesFilesThatClashByNameOrContent) {
  dosya("banka/Ekstre.csv", kBanka);
  dosya("pazaryeri/trendyol/ekstre.csv", "Sipariş No;Tutar\n1;5\n");
  // "Ekstre.csv" and "ekstre.csv" differ only in case and clash by name, even across different
  // folders.
  EXPECT_EQ(hata(ay()),
            "musteriler/Ayşe/2026-10/banka/Ekstre.csv ile "
            "musteriler/Ayşe/2026-10/pazaryeri/trendyol/ekstre.csv aynı adı taşıyor; rapor ikisini "
            "ayıramaz, birini yeniden adlandırın");

  // Removing the clashing file lets the read reach the content check, where hesap.csv repeats
  // Ekstre.csv byte for byte.
  fs::remove(g / "musteriler/Ayşe/2026-10/pazaryeri/trendyol/ekstre.csv");
  dosya("banka/hesap.csv", kBanka);
  EXPECT_EQ(hata(ay()),
            "Ekstre.csv ile hesap.csv aynı dosya; birini çıkarın, yoksa her satır iki kez sayılır");
}

// A statement removed between the scan and the read is told why, by its own name.
TEST_F(AyOkumaTest, AFileRemovedSinceTheScanIsToldWhy) {
  dosya("banka/ekstre.csv", kBanka);
  // The month is scanned before the removal, so its file list still names the file.
  const Ay taranan = ay();
  fs::remove(g / "musteriler/Ayşe/2026-10/banka/ekstre.csv");
  EXPECT_EQ(hata(taranan),
            "ekstre.csv okunamadı: ekstre.csv bulunamadı; silinmiş ya da taşınmış olabilir, yerini "
            "denetleyin");
}

TEST_F(AyOkumaTest, TheMonthLimitIsTestedBeforeAFileIsRead) {
  dosya("banka/a.csv", kBanka);
  const fs::path b = dosya("banka/b.csv", "");
  const std::string sinir =
      "ayın dosyaları birlikte 64 MB sınırını aşıyor; her dosyada yalnız mutabakat dönemini "
      "bırakın";
  // Exactly the limit passes the size test and the file is read; it holds no table.
  fs::resize_file(b, kAySiniri - kBanka.size());
  const std::string tam = hata(ay());
  EXPECT_NE(tam, sinir);
  // Failing on b.csv itself, not on the limit, proves the size test passed and the file was read.
  EXPECT_TRUE(tam.starts_with("b.csv")) << tam;
  fs::resize_file(b, kAySiniri - kBanka.size() + 1);
  // One byte more fails the size test before b.csv is read.
  EXPECT_EQ(hata(ay()), sinir);
}

TEST_F(AyOkumaTest, ReadsAMonthAndDecidesTheSides) {
  EXPECT_EQ(hata(Ay{.Ay = "2026-10", .Dosyalar = {}, .OzetVar = false, .Sorunlar = {"a", "b"}}),
            "a; b");
  // An Ay with no files yields an empty list and no error.
  auto bos = k->AyOku(Ay{});
  ASSERT_TRUE(bos) << bos.error().Metin();
  EXPECT_TRUE(bos->empty());

  dosya("banka/hesap.csv", kBanka);
  dosya("pazaryeri/ekstre.csv", "Sipariş;Tutar\n1;5\n");
  dosya("odeme/paytr/rapor.csv", "Ödeme;Tutar\n1;5\n");
  const std::string hareketler =
      x::Satir(1, x::MetinHucresi("A1", "Tarih") + x::MetinHucresi("B1", "Açıklama") +
                      x::MetinHucresi("C1", "Tutar")) +
      x::Satir(2, x::MetinHucresi("A2", "01.10.2026") + x::MetinHucresi("B2", "HAVALE") +
                      x::MetinHucresi("C2", "10,00"));
  x::Kitap tek;
  tek.sayfalar = {{"Hareketler", hareketler}};
  x::Kitap iki = tek;
  // The second workbook repeats the first sheet under another name, so it has a further sheet with
  // a table.
  iki.sayfalar.push_back({"Diğer", iki.sayfalar[0].veri});
  dosya("banka/tek.xlsx", x::KitapYaz(tek));
  const std::string ikiBayt = x::KitapYaz(iki);
  dosya("banka/iki.xlsx", ikiBayt);

  auto okunan = k->AyOku(ay());
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  ASSERT_EQ(okunan->size(), 5u);
  // The expected order is the scan's order, here the order of the paths: bank files first, then
  // odeme, then pazaryeri.
  const struct {
    std::string ad, taraf;
    bool veri;
  } beklenen[] = {
      {"hesap.csv", "", false},          {"iki.xlsx", "", true},
      {"tek.xlsx", "", false},           {"rapor.csv", "paytr", false},
      {"ekstre.csv", "trendyol", false},
  };
  for (std::size_t i = 0; i < okunan->size(); ++i) {
    const Okunan& o = (*okunan)[i];
    EXPECT_EQ(o.Dosya.Ad, beklenen[i].ad);
    EXPECT_EQ(o.Taraf("trendyol", "iyzico"), beklenen[i].taraf) << o.Dosya.Ad;
    // Only the two-sheet workbook keeps its bytes.
    EXPECT_EQ(!o.Veri.empty(), beklenen[i].veri) << o.Dosya.Ad;
    // SHA256 holds the raw digest, 32 bytes.
    EXPECT_EQ(o.SHA256.size(), 32u);
  }
  EXPECT_EQ((*okunan)[1].Veri, ikiBayt);
  // Passing a different default shows the side came from the default and not from the headers.
  EXPECT_EQ((*okunan)[4].Taraf("hepsiburada", "iyzico"), "hepsiburada");
}

TEST_F(AyOkumaTest, AyBulListsWhatExists) {
  EXPECT_EQ(k->AyBul("a/b", "2026-10").error().Metin(),
            "\"a/b\" bir müşteri klasörünün adı olamaz");
  // With no customers folder at all, the text says the working folder has no customers.
  EXPECT_EQ(k->AyBul("Ayşe", "2026-10").error().Metin(),
            "\"Ayşe\" adlı müşteri klasörü yok; bu çalışma klasöründe hiç müşteri yok");
  fs::create_directories(g / "musteriler/Ayşe");
  EXPECT_EQ(k->AyBul("Ayşe", "2026-10").error().Metin(), "Ayşe klasöründe ay klasörü yok");
  fs::create_directories(g / "musteriler/Ayşe/2026-09");
  fs::create_directories(g / "musteriler/Ayşe/2026-11");
  // Ali is added so the unknown-customer text has more than one name to list.
  fs::create_directories(g / "musteriler/Ali");
  EXPECT_EQ(k->AyBul("Ayşe", "2026-10").error().Metin(),
            "Ayşe klasöründe 2026-10 ayı yok; olanlar: 2026-09, 2026-11");
  EXPECT_EQ(k->AyBul("Veli", "2026-10").error().Metin(),
            "\"Veli\" adlı müşteri klasörü yok; olanlar: Ali, Ayşe");
  auto ay = k->AyBul("Ayşe", "2026-11");
  ASSERT_TRUE(ay) << ay.error().Metin();
  EXPECT_EQ(ay->Ay, "2026-11");
}

// A file made on another system may bear a name that Windows takes for a device in any
// folder: it reads elsewhere, and on Windows the month says why it stops and what to do.
TEST_F(AyOkumaTest, SaysWhyAFileNamedLikeADeviceIsNotRead) {
  const fs::path p = dosya("banka/ekstre.csv", kBanka);
#ifdef _WIN32
  // Only a path that skips Windows' reading of names makes one there.
  sistem::deneme::dosyaYaz(L"\\\\?\\" + fs::absolute(p.parent_path() / "aux.csv").wstring(),
                           kBanka);
  bool yapildi = false;
  for (const auto& girdi : fs::directory_iterator(p.parent_path()))
    yapildi = yapildi || girdi.path().filename() == "aux.csv";
  // Some systems (wine) make no such file even so: nothing is there to read.
  if (!yapildi) GTEST_SKIP() << "this system makes no file named aux.csv";
  EXPECT_EQ(hata(ay()),
            "aux.csv okunamadı: Windows bu adı bir aygıtın adı sayar ve bu adda bir dosya "
            "açmaz. Dosyayı geldiği bilgisayarda başka bir adla (ör. aux-1.csv) kaydedip ay "
            "klasörüne koyun, bunu ay klasöründen çıkarın");
#else
  // Away from Windows the same name is an ordinary file and the month reads cleanly.
  fs::rename(p, p.parent_path() / "aux.csv");
  EXPECT_EQ(hata(ay()), "");
#endif
}

// Windows opens a folder by a name in any letter case: the name typed stands for a
// customer only as the folder's listing spells it, before anything is read by it.
TEST_F(AyOkumaTest, TakesACustomerOnlyByTheNameItsFolderIsListedUnder) {
  fs::create_directories(g / "musteriler/Lavantacık Kozmetik/2026-10");
  // "Kayıt" is a file, not a folder, so it never counts as a customer.
  sistem::deneme::dosyaYaz(g / "musteriler/Kayıt", "");
  // Each spelling differs from the listed folder only in letter case, including the Turkish dotted
  // and dotless i, or names the plain file.
  for (const std::string ad :
       {"lavantacık kozmetik", "LAVANTACIK KOZMETİK", "Lavantacık kozmetik", "kayıt"}) {
    EXPECT_FALSE(k->MusteriVar(ad)) << ad;
    EXPECT_FALSE(k->MusteriOku(ad)) << ad;
    const auto ay = k->AyBul(ad, "2026-10");
    ASSERT_FALSE(ay) << ad;
    // Every refusal lists only the real customer folder, not the file.
    EXPECT_EQ(ay.error().Metin(),
              "\"" + ad + "\" adlı müşteri klasörü yok; olanlar: " + "Lavantacık Kozmetik");
    const auto oneri = k->Oner("musteriler", ad, {});
    ASSERT_FALSE(oneri) << ad;
    EXPECT_EQ(oneri.error().Metin(), "\"" + ad + "\" adlı klasör musteriler içinde yok");
  }
  EXPECT_FALSE(k->MusteriVar("Kayıt"));
  EXPECT_TRUE(k->MusteriVar("Lavantacık Kozmetik"));
  EXPECT_TRUE(k->MusteriOku("Lavantacık Kozmetik"));
  EXPECT_TRUE(k->AyBul("Lavantacık Kozmetik", "2026-10"));
}

TEST(DosyaOku, RefusesAFileSwappedOrGrownSinceItsStatus) {
  GeciciKlasor g;
  sistem::deneme::dosyaYaz(g / "a.csv", "12345");
  auto kok = sistem::Kok::Ac(g.yol().string());
  ASSERT_TRUE(kok);
  auto bilgi = kok->Bilgi("a.csv");
  ASSERT_TRUE(bilgi);
  // A limit equal to the file's size (5 bytes) reads it whole. A limit of 4 is reported as growth.
  EXPECT_EQ(calisma::dosyaOku(*kok, "a.csv", *bilgi, 5).value_or("?"), "12345");
  EXPECT_EQ(calisma::dosyaOku(*kok, "a.csv", *bilgi, 4).error().Metin(),
            "dosya okunurken büyüdü; yeniden çalıştırın");
  // The old file is kept under another name so that the new one cannot reuse its inode.
  fs::rename(g / "a.csv", g / "eski.csv");
  sistem::deneme::dosyaYaz(g / "a.csv", "12345");
  // The same name and same size under a different file is reported as changed.
  EXPECT_EQ(calisma::dosyaOku(*kok, "a.csv", *bilgi, 5).error().Metin(),
            "dosya okunurken değişti; yeniden çalıştırın");
}

TEST_F(AyOkumaTest, RefusesFilesWhoseNamesOnlyLookDifferent) {
  const struct {
    const char* ad;
    std::string ikinci;
  } durumlar[] = {
      {"s and a separate cedilla", "banka/ekstre-s\u0327.csv"},
      {"full-width letters", "banka/\uFF25kstre-ş.csv"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const fs::path ilk = dosya("banka/ekstre-ş.csv", kBanka);
    const fs::path ikinci = dosya(d.ikinci, "Tarih;Açıklama;Tutar\n02.10.2026;EFT;5,00\n");
    const std::string yollar[] = {"musteriler/Ayşe/2026-10/banka/ekstre-ş.csv",
                                  "musteriler/Ayşe/2026-10/" + d.ikinci};
    // The test expects the path that sorts first by bytes to be named first in the clash text.
    const bool ilkOnce = yollar[0] < yollar[1];
    EXPECT_EQ(hata(ay()),
              (ilkOnce ? yollar[0] : yollar[1]) + " ile " + (ilkOnce ? yollar[1] : yollar[0]) +
                  " aynı adı taşıyor; rapor ikisini ayıramaz, birini yeniden adlandırın");
    // Both files are removed so that the next case starts from an empty bank folder.
    fs::remove(ilk);
    fs::remove(ikinci);
  }
}

// A workbook whose shared strings inflate to 1 GiB arrives eight times at once: through
// the settings page's three list readers and as the bank file of four months that a
// batch's workers read. Each read is refused with the reader's own message, none waits
// on another for ever, and none fails for the others being read.
TEST_F(AyOkumaTest, EightWorkbookBombsAtOnceAreEachRefusedInTheReadersWords) {
  // One workbook whose shared strings inflate to 1 << 30 bytes (1 GiB) serves every reader.
  const std::string bomba = x::OrtakMetinBombasi(1ULL << 30);
  std::vector<Ay> aylar;
  // Months 2026-01 to 2026-04 each get the same workbook as their bank file and are found before
  // any read starts.
  for (int a = 1; a <= 4; ++a) {
    const std::string ay = temel::Bicimle("2026-%02d", a);
    const fs::path p = g / "musteriler/Ayşe" / ay / "banka/ekstre.xlsx";
    fs::create_directories(p.parent_path());
    sistem::deneme::dosyaYaz(p, bomba);
    auto bulunan = k->AyBul("Ayşe", ay);
    ASSERT_TRUE(bulunan) << bulunan.error().Metin();
    aylar.push_back(std::move(*bulunan));
  }
  const auto hataMetni = [](const auto& sonuc) {
    return sonuc ? std::string("okundu") : sonuc.error().Metin();
  };
  // Month reads alternate with the three list readers so that they overlap in time.
  const std::function<std::string()> okumalar[] = {
      [&] { return hataMetni(k->AyOku(aylar[0])); },
      [&] { return hataMetni(denetim::AnlasmaOku("ekstre.xlsx", bomba)); },
      [&] { return hataMetni(k->AyOku(aylar[1])); },
      [&] { return hataMetni(stopaj::KDVOku("ekstre.xlsx", bomba)); },
      [&] { return hataMetni(k->AyOku(aylar[2])); },
      [&] { return hataMetni(urun::MaliyetOku("ekstre.xlsx", bomba)); },
      [&] { return hataMetni(k->AyOku(aylar[3])); },
      [&] { return hataMetni(denetim::AnlasmaOku("ekstre.xlsx", bomba)); },
  };
  std::vector<std::string> sonuclar(std::size(okumalar));
  {
    std::vector<std::jthread> isler;
    for (std::size_t i = 0; i < std::size(okumalar); ++i)
      isler.emplace_back([&, i] { sonuclar[i] = okumalar[i](); });
  }
  // All eight results must be the same text, naming the file and the 512 MB limit inside the
  // workbook.
  for (const std::string& sonuc : sonuclar)
    EXPECT_EQ(sonuc,
              "ekstre.xlsx: sharedStrings: dosya açılınca çok büyük (.xlsx içi 512 MB'ı aşıyor); "
              "yalnız ilgili dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin");
}

TEST(Varsayilanlar, TakeTheProfileOrTheBuiltInDefaults) {
  auto bos = Varsayilanlar(musteri::Ayar{});
  ASSERT_TRUE(bos);
  EXPECT_EQ(bos->Pazaryeri, "trendyol");
  EXPECT_EQ(bos->Odeme, "iyzico");
  // With no Taraflar text, the built-in counterparty list is used whole.
  EXPECT_EQ(bos->Taraflar.size(), donustur::VarsayilanTaraflar().size());
  musteri::Ayar ayar;
  ayar.PazaryeriTaraf = "hepsiburada";
  ayar.OdemeTaraf = "paytr";
  // Unparsable counterparty text fails the call even though both sides are set.
  ayar.Taraflar = "bozuk satır";
  auto bozuk = Varsayilanlar(ayar);
  ASSERT_FALSE(bozuk);
  EXPECT_TRUE(bozuk.error().Metin().starts_with("profildeki banka kelimeleri okunamadı: "));
}

}  // namespace
}  // namespace calisma
