#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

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

TEST_F(YazTest, ReplacesTheTargetAndRemovesAStaleTemporaryFile) {
  dosyaYaz(g / hedef, "eski");
  dosyaYaz(g / (hedef + ".yeni"), "yarım");
  ASSERT_TRUE(k->yaz(hedef, "yeni"));
  EXPECT_EQ(dosyaOku(g / hedef), "yeni");
  EXPECT_FALSE(fs::exists(g / (hedef + ".yeni")));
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
       "musteriler/A/2026-10/ozet.json yazılamadı: musteriler/A/2026-10/ozet.json.yeni "
       "silinemedi: "},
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
  EXPECT_TRUE(sonuc.error().Metin().starts_with(hedef + " yazılamadı: ")) << sonuc.error().Metin();
  EXPECT_EQ(resim(g.yol()), once);
}
#endif

// Two Klasor values on one folder, as a web request and a batch hold them: neither
// writer may remove the other's temporary file, so every write succeeds and the target
// always holds one writer's whole content. On Windows a file cannot be replaced while
// another program has it open, as the test's reader does now and then: such a write
// fails, and leaves the target whole all the same.
TEST_F(YazTest, WritersOfOneTargetTakeTurns) {
  auto ikinci = AcMevcut(g.yol().string());
  ASSERT_TRUE(ikinci);
  const std::string a(64 * 1024, 'a'), b(64 * 1024, 'b');
  std::atomic<int> yazilamayan{0}, bozuk{0};
  auto yazar = [&](const Klasor& klasor, const std::string& icerik) {
    for (int i = 0; i < 200; ++i) {
      if (!klasor.yaz(hedef, icerik)) ++yazilamayan;
      const std::string okunan = dosyaOku(g / hedef);
      if (okunan != a && okunan != b) ++bozuk;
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

}  // namespace
}  // namespace calisma
