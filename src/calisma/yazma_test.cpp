#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "calisma/yazar_test.h"
#include "sistem/gecici_test.h"
#include "temel/bicim.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;
using sistem::deneme::GeciciKlasor;
using sistem::deneme::resim;

class YazTest : public deneme::KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler/A/2026-10"}); }
  const std::string hedef = "musteriler/A/2026-10/ozet.json";
};

// The names of the entries of a folder, in byte order.
std::vector<std::string> adlar(const fs::path& klasor) {
  std::vector<std::string> r;
  for (const auto& g : fs::directory_iterator(klasor)) r.push_back(g.path().filename().string());
  std::ranges::sort(r);
  return r;
}

TEST_F(YazTest, ReplacesTheTargetAndRemovesStaleTemporaryFilesOfItsFolder) {
  dosyaYaz(g / hedef, "eski");
  const fs::path ay = g / "musteriler/A/2026-10";
  // Left by killed writers: of this target, in the old and the new form, and of another.
  for (const char* ad :
       {"ozet.json.yeni", "ozet.json.0123456789abcdef.yeni", "liste.json.fedcba9876543210.yeni"})
    dosyaYaz(ay / ad, "yarım");
  // Not a write's: a tag of another form, and a folder under a write's name.
  dosyaYaz(ay / "ozet.json.0123456789abcdeg.yeni", "kullanıcının");
  fs::create_directory(ay / "liste.json.0000000000000000.yeni");
  // A live writer's.
  auto tutulan = k->kok().TutarakOlustur(hedef + ".00000000000000aa.yeni", 0600);
  ASSERT_TRUE(tutulan) << tutulan.error().Metin();

  ASSERT_TRUE(k->yaz(hedef, "yeni"));
  EXPECT_EQ(dosyaOku(g / hedef), "yeni");
  EXPECT_EQ(adlar(ay), (std::vector<std::string>{"liste.json.0000000000000000.yeni", "ozet.json",
                                                 "ozet.json.00000000000000aa.yeni",
                                                 "ozet.json.0123456789abcdeg.yeni"}));
#ifndef _WIN32
  // Windows has no modes: a new file takes its folder's defaults there.
  struct stat st {};
  ASSERT_EQ(::lstat((g / hedef).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777u, 0600u);
#endif
}

TEST_F(YazTest, RefusesWhatIsNotAPlainFileInARealFolder) {
  const struct {
    const char* ad;
    void (*kur)(const fs::path& kok, const std::string& hedef);
    std::string hata;
  } durumlar[] = {
      {"target a folder",
       [](const fs::path& kok, const std::string& h) { fs::create_directory(kok / h); },
       "musteriler/A/2026-10/ozet.json yazılamadı: bu adda bir bağlantı (kısayol) ya da klasör "
       "var; onu kaldırın"},
      {"target a link",
       [](const fs::path& kok, const std::string& h) { sistem::deneme::BaglantiYap("x", kok / h); },
       "musteriler/A/2026-10/ozet.json yazılamadı: bu adda bir bağlantı (kısayol) ya da klasör "
       "var; onu kaldırın"},
      {"parent a link",
       [](const fs::path& kok, const std::string&) {
         fs::rename(kok / "musteriler/A/2026-10", kok / "musteriler/A/gercek");
         sistem::deneme::KlasorBaglantisiYap("gercek", kok / "musteriler/A/2026-10");
       },
       "musteriler/A/2026-10/ozet.json yazılamadı: klasörü bir klasör değil ya da bir bağlantı "
       "(kısayol)"},
      {"temporary a folder",
       [](const fs::path& kok, const std::string& h) {
         dosyaYaz(kok / h, "eski");
         fs::create_directories(kok / (h + ".yeni") / "ic");
       },
       "musteriler/A/2026-10/ozet.json yazılamadı: önceki bir yazımdan kalan "
       "musteriler/A/2026-10/ozet.json.yeni kaldırılamadı; onu elle silin: "},
  };
  sistem::deneme::BaglantiliSatirlar baglantili;
  for (const auto& d : durumlar) {
    GeciciKlasor kendi;
    fs::create_directories(kendi / "musteriler/A/2026-10");
    if (!baglantili.Kur(d.ad, [&] { d.kur(kendi.yol(), hedef); })) continue;
    auto klasor = AcMevcut(kendi.yol().string());
    ASSERT_TRUE(klasor) << d.ad;
    const auto once = resim(kendi.yol());
    auto sonuc = (*klasor)->yaz(hedef, "yeni");
    ASSERT_FALSE(sonuc) << d.ad;
    EXPECT_TRUE(sonuc.error().Metin().starts_with(d.hata)) << d.ad << ": " << sonuc.error().Metin();
    EXPECT_EQ(resim(kendi.yol()), once) << d.ad << ": the old state stays";
  }
  baglantili.Bitir();
}

#ifndef _WIN32
// The file size limit of the process makes the write of the temporary file fail after
// it was created, as a full disk would. Windows has no such limit.
TEST_F(YazTest, AFailedWriteLeavesTheOldTargetWhole) {
  dosyaYaz(g / hedef, "eski");
  const auto once = resim(g.yol());
  rlimit eski{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &eski), 0);
  const auto sinyal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit dar = eski;
  dar.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &dar), 0);
  auto sonuc = k->yaz(hedef, std::string(4000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &eski);
  std::signal(SIGXFSZ, sinyal);
  ASSERT_FALSE(sonuc);
  // The user's file is named, never the temporary one.
  EXPECT_TRUE(sonuc.error().Metin().starts_with(hedef + " yazılamadı: ozet.json üzerinde "))
      << sonuc.error().Metin();
  EXPECT_EQ(sonuc.error().Metin().find(".yeni"), std::string::npos) << sonuc.error().Metin();
  EXPECT_EQ(resim(g.yol()), once);
}
#endif

// The file's bytes, unless it cannot be opened: Windows refuses an open while the name
// is being replaced.
std::optional<std::string> acilirsaOku(const fs::path& yol) {
  std::ifstream dosya(yol, std::ios::binary);
  if (!dosya.is_open()) return std::nullopt;
  std::ostringstream okunan;
  okunan << dosya.rdbuf();
  return std::move(okunan).str();
}

// Another program reading the target while it is replaced: POSIX replaces the name and
// the reader reads on in the old file; Windows replaces no file that another program
// has open, so there the write fails, leaves the old target whole and its temporary
// file removed, and the next write after the reader is done installs it.
TEST_F(YazTest, AReaderHoldingTheTargetOpen) {
  dosyaYaz(g / hedef, "eski");
  {
    std::ifstream okuyucu(g / hedef, std::ios::binary);
    ASSERT_TRUE(okuyucu.is_open());
    auto sonuc = k->yaz(hedef, "yeni");
#ifdef _WIN32
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.error().Metin(),
              hedef +
                  " yazılamadı: ozet.json başka bir program tarafından kullanılıyor; o programı "
                  "kapatıp yeniden deneyin");
    EXPECT_EQ(dosyaOku(g / hedef), "eski");
#else
    ASSERT_TRUE(sonuc) << sonuc.error().Metin();
    EXPECT_EQ(dosyaOku(g / hedef), "yeni");
#endif
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(okuyucu), {}), "eski");
  }
  EXPECT_EQ(adlar(g / "musteriler/A/2026-10"), std::vector<std::string>{"ozet.json"});
  ASSERT_TRUE(k->yaz(hedef, "yeni"));
  EXPECT_EQ(dosyaOku(g / hedef), "yeni");
}

// Two Klasor values on one folder, as a web request and a batch hold them: neither
// writer may remove the other's temporary file, so every write succeeds and the target
// always holds one writer's whole content. On Windows a file cannot be replaced while
// another program has it open, as the test's reader does now and then: such a write
// fails, and leaves the target whole all the same; a read there may find the name
// being replaced and not open.
TEST_F(YazTest, WritersOfOneTargetInOneProcessEachInstallTheirWholeContent) {
  auto ikinci = AcMevcut(g.yol().string());
  ASSERT_TRUE(ikinci);
  const std::string a(64 * 1024, 'a'), b(64 * 1024, 'b');
  std::atomic<int> yazilamayan{0}, bozuk{0};
  auto yazar = [&](const Klasor& klasor, const std::string& icerik) {
    for (int i = 0; i < 200; ++i) {
      if (!klasor.yaz(hedef, icerik)) ++yazilamayan;
      const auto okunan = acilirsaOku(g / hedef);
      if (okunan && *okunan != a && *okunan != b) ++bozuk;
    }
  };
  {
    std::jthread t1(yazar, std::cref(*k), std::cref(a));
    std::jthread t2(yazar, std::cref(**ikinci), std::cref(b));
  }
  EXPECT_EQ(bozuk.load(), 0);
#ifndef _WIN32
  EXPECT_EQ(yazilamayan.load(), 0);
#endif
}

// What writer `yazar` writes the i-th time: a first line naming both, then bytes of a
// length and order that follow from them, so that any other bytes tell themselves apart.
std::string yazilan(int yazar, int i) {
  // The letters run on from the alphabet's place of the pair, taken from a run long
  // enough for any of them: the writers and the reader build thousands of these.
  static const std::string harfler = [] {
    std::string h;
    for (std::size_t j = 0; j < 26 + 9'000; ++j) h += static_cast<char>('a' + j % 26);
    return h;
  }();
  std::string s = temel::Bicimle("%d %d\n", yazar, i);
  const std::size_t boy = 1000 + static_cast<std::size_t>(i * 7919 % 8000);
  s.append(harfler, static_cast<std::size_t>(yazar * 31 + i) % 26, boy - s.size());
  return s;
}

// Whether the bytes are one writer's whole output of one write.
bool butun(const std::string& okunan) {
  int yazar = 0, i = 0;
  return std::sscanf(okunan.c_str(), "%d %d\n", &yazar, &i) == 2 && okunan == yazilan(yazar, i);
}

// The second programs of the tests (see yazar_test.h).
using deneme::ortam;

TEST(YazarSureci, DISABLED_Yaz) {
  auto k = AcMevcut(ortam("NORVAK_DENEME_KLASOR"));
  ASSERT_TRUE(k) << k.error().Metin();
  const std::string hedef = ortam("NORVAK_DENEME_HEDEF");
  const int yazar = std::stoi(ortam("NORVAK_DENEME_YAZAR"));
  const int kez = std::stoi(ortam("NORVAK_DENEME_KEZ"));
  const auto son = std::chrono::steady_clock::now() +
                   std::chrono::seconds(std::stoi(ortam("NORVAK_DENEME_SANIYE")));
  for (int i = 0; i < kez && std::chrono::steady_clock::now() < son; ++i) {
    auto sonuc = (*k)->yaz(hedef, yazilan(yazar, i));
#ifdef _WIN32
    // Windows replaces no file that another program has open, as the test's reader has
    // the target now and then: only that rename may fail.
    if (!sonuc) {
      EXPECT_TRUE(sonuc.error().Mi(sistem::Tutuluyor)) << sonuc.error().Metin();
    }
#else
    ASSERT_TRUE(sonuc) << sonuc.error().Metin();
#endif
  }
}

TEST(YazarSureci, DISABLED_YarimdaOl) {
  auto k = AcMevcut(ortam("NORVAK_DENEME_KLASOR"));
  ASSERT_TRUE(k) << k.error().Metin();
  auto d = (*k)->kok().TutarakOlustur(ortam("NORVAK_DENEME_HEDEF"), 0600);
  ASSERT_TRUE(d) << d.error().Metin();
  ASSERT_TRUE(d->Yaz(deneme::kYarim));
  sistem::deneme::HemenOl();
}

// Two programs writing one month's summary at once: every read in between and after
// finds one writer's whole output, and no temporary file is left.
TEST_F(YazTest, TwoProcessesWritingOneTargetEachInstallTheirWholeContent) {
  dosyaYaz(g / hedef, yazilan(0, 0));
  std::unique_ptr<sistem::deneme::Surec> yazarlar[] = {
      deneme::yazarBaslat(g.yol(), hedef, 1, 1000, 10),
      deneme::yazarBaslat(g.yol(), hedef, 2, 1000, 10)};
  for (const auto& y : yazarlar) ASSERT_TRUE(y->Basladi());
  int okuma = 0, bozuk = 0;
  for (bool bitti = false; !bitti;) {
    // Whether both had ended is asked before the read, so that a read follows the last write.
    bitti = yazarlar[0]->Bitti() && yazarlar[1]->Bitti();
    const auto okunan = acilirsaOku(g / hedef);
    if (!okunan) continue;
    ++okuma;
    if (!butun(*okunan)) ++bozuk;
  }
  for (const auto& y : yazarlar) EXPECT_EQ(y->Bekle(), 0) << "a writer failed";
  EXPECT_EQ(bozuk, 0) << "of " << okuma << " reads";
  EXPECT_GT(okuma, 100);
  const std::string son = dosyaOku(g / hedef);
  EXPECT_TRUE(butun(son));
  EXPECT_FALSE(son.starts_with("0 0\n")) << "no writer's content was installed";
  EXPECT_EQ(adlar(g / "musteriler/A/2026-10"), std::vector<std::string>{"ozet.json"});
}

}  // namespace
}  // namespace calisma
