/*
 * Checks that a month whose ozet.json cannot be written, on a read-only or a full disk, is
 * reported on the dashboard and the report page in Turkish words. sayfalariBildir runs inside a
 * second process reached by its disabled test's full name. It mounts a small disk under the month,
 * processes the month while the disk can be written, then breaks the disk. After that it reruns
 * the month from the dashboard, waits for the batch to end, and reports both pages' visible text
 * joined by kAyrac. The enabled test starts that process per case, splits its text at the
 * separator and looks for the expected sentences.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "calisma/calisma.h"
#include "sistem/ayri_disk_test.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::HamCevap;

// Between the two pages in the second program's report.
constexpr std::string_view kAyrac = "\n\f\n";

// The text a user reads on the page: scripts and styles left out.
std::string gorunen(const GumboNode* d) {
  // Text and whitespace nodes are returned as they are, and script or style elements contribute
  // nothing, so only what a reader sees is concatenated.
  if (d->type == GUMBO_NODE_TEXT || d->type == GUMBO_NODE_WHITESPACE) return d->v.text.text;
  if (d->type != GUMBO_NODE_ELEMENT || d->v.element.tag == GUMBO_TAG_SCRIPT ||
      d->v.element.tag == GUMBO_TAG_STYLE)
    return "";
  std::string s;
  for (unsigned i = 0; i < d->v.element.children.length; ++i)
    s += gorunen(static_cast<const GumboNode*>(d->v.element.children.data[i]));
  return s;
}

std::string metin(const HamCevap& c) { return gorunen(AyrikSayfa(c.govde).Kok()); }

// In a second program: the month "Ada 2026-10" on a small disk of its own, processed while
// it could be written, then made read-only or filled up; reports the dashboard after
// "Yeniden işle" and the report page of the opened month.
void sayfalariBildir(bool dolu) {
  using namespace sistem::deneme;
  // When mounts of its own are unavailable, the child skips with a reason, and the parent then
  // sees s.Atla and skips too.
  if (auto neden = KendiBaglamalari()) return AyriAtla(*neden);
  const std::string kok = Utf8(AyriKlasor() / "ajans");
  const fs::path ay = AyriKlasor() / "ajans/musteriler/Ada/2026-10";
  fs::create_directories(ay);
  // A 64 KiB disk is small enough for DiskiDoldur to fill.
  if (auto neden = KucukDiskBagla(ay, 64 * 1024)) return AyriAtla(*neden);
  // The three statements are filled from the bundled sample files of the same name.
  for (const char* dosya : {"banka/banka_ekim.csv", "odeme/iyzico/iyzico_ekim.csv",
                            "pazaryeri/trendyol/trendyol_ekim.csv"}) {
    fs::create_directories((ay / dosya).parent_path());
    dosyaYaz(ay / dosya, deneme::ornekDosya(fs::path(dosya).filename().string()));
  }
  {
    // The folder handle ends with this block, before the disk is made read-only or filled, so the
    // first processing writes ozet.json normally.
    auto klasor = calisma::AcMevcut(kok);
    ASSERT_TRUE(klasor) << klasor.error().Metin();
    calisma::Secenek secenek;
    secenek.Simdi = deneme::kIslemeZamani;
    ASSERT_TRUE((*klasor)->TopluCalistir(secenek));
  }
  ASSERT_TRUE(fs::exists(ay / "ozet.json"));
  if (dolu)
    DiskiDoldur(ay / ".dolgu");
  else if (auto neden = SaltOkunurYap(ay))
    return AyriAtla(*neden);

  deneme::CanliSunucu canli;
  ASSERT_EQ(canli.Gonder("otomatik", {{"klasor", kok}, {"acik", "0"}}).durum, 303);
  // The run goes on in the background; polling calisiyor under its mutex every 20 ms keeps the
  // dashboard from being read before the failure is recorded.
  ASSERT_EQ(canli.Gonder("pano-calistir", {{"klasor", kok}, {"kim", "Ada/2026-10"}}).durum, 303);
  const auto toplu = deneme::SunucuErisimi::toplu(canli.sunucu());
  for (;;) {
    {
      std::lock_guard kilit(toplu->mu);
      if (!toplu->calisiyor) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const std::string pano = metin(canli.Iste("GET", canli.Kok() + "pano?klasor=" + SorguKodla(kok)));
  const std::string rapor = metin(canli.Izle(
      canli.Gonder("klasor-ac", {{"klasor", kok}, {"musteri", "Ada"}, {"ay", "2026-10"}})));
  // The parent splits at the first separator, so the dashboard text comes first.
  AyriBildir(pano + std::string(kAyrac) + rapor);
}

// The DISABLED_ prefix keeps both cases out of ordinary runs; they run only when AyriCalistir
// names them.
TEST(DiskHatasi, DISABLED_SaltOkunur) { sayfalariBildir(false); }
TEST(DiskHatasi, DISABLED_Dolu) { sayfalariBildir(true); }

TEST(DiskHatasi, ASummaryThatCannotBeWrittenIsToldOnThePagesInTurkish) {
  const struct {
    const char* test;
    std::string neden;
  } durumlar[] = {
      {"DiskHatasi.DISABLED_SaltOkunur",
       "ozet.json salt okunur bir diskte; yazma korumasını kaldırın ya da yazılabilir bir klasöre "
       "taşıyın"},
      {"DiskHatasi.DISABLED_Dolu",
       "ozet.json yazılırken disk doldu; diskte yer açıp yeniden deneyin"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.test);
    sistem::deneme::GeciciKlasor g;
    // Each case runs in a separate process with its own temporary folder.
    const sistem::deneme::AyriSonuc s = sistem::deneme::AyriCalistir(d.test, g.yol());
    if (s.Atla) GTEST_SKIP() << *s.Atla;
    const std::size_t ayrac = s.Metin.find(kAyrac);
    ASSERT_NE(ayrac, std::string::npos) << s.Metin;
    const std::string pano = s.Metin.substr(0, ayrac),
                      rapor = s.Metin.substr(ayrac + kAyrac.size());
    // The path is shown relative to the working folder, followed by the Turkish reason.
    const std::string yazilamadi = "musteriler/Ada/2026-10/ozet.json yazılamadı: " + d.neden;
    EXPECT_NE(pano.find("Ada, Ekim 2026: " + yazilamadi), std::string::npos) << pano;
    EXPECT_NE(rapor.find("Panodaki özet güncellenmedi: " + yazilamadi), std::string::npos) << rapor;
    // Neither the system's own words nor the name of the temporary file reach the user.
    EXPECT_EQ(sistem::deneme::SistemSozleri(pano), std::vector<std::string_view>{});
    EXPECT_EQ(sistem::deneme::SistemSozleri(rapor), std::vector<std::string_view>{});
  }
}

}  // namespace
}  // namespace arayuz
