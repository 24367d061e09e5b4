#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "sistem/gecici_test.h"
#include "sistem/kok.h"
#include "sistem/surec.h"

namespace sistem {
namespace {

using deneme::dosyaOku;
using deneme::GeciciKlasor;
namespace fs = std::filesystem;

constexpr std::string_view kKayit = "--kayit=";

// Run only as the started program: writes the arguments after its record option, as the
// program reads them, one a line into the record file, then the marker that it is done.
TEST(Baslat, DISABLED_KaydedenProgram) {
  std::vector<std::string> ham = testing::internal::GetArgvs();
  std::vector<char*> argv;
  for (std::string& a : ham) argv.push_back(a.data());
  const std::vector<std::string> argumanlar =
      Argumanlar(static_cast<int>(argv.size()), argv.data());
  std::string kayit;
  std::string satirlar;
  for (const std::string& a : argumanlar) {
    if (!kayit.empty()) satirlar += a + "\n";
    if (a.starts_with(kKayit)) kayit = a.substr(kKayit.size());
  }
  ASSERT_FALSE(kayit.empty());
  std::ofstream(kayit, std::ios::binary) << satirlar;
  std::ofstream(kayit + ".bitti") << "";
}

// The arguments arrive as they stand, in UTF-8, whatever the system's code page: on
// Windows through its command line, written and read back by its quoting rules.
TEST(Baslat, PassesEachArgumentAsItStandsWithoutAShell) {
  GeciciKlasor k;
  const fs::path kayit = k / "kayit";
  const std::string kabuk = (k / "kabuk").string();
  const std::vector<std::string> verilen = {
      "http://127.0.0.1:80/a?b=c&d=e",
      "iki kelime; $(touch " + kabuk + ") `touch " + kabuk + "`",
      "'\"*",
      "",
      "a\\\\\"b\\",
      "sonda \\",
      "C:\\Belgeler\\Ayşe Hanım\\\"son\" rapor.html",
      "ğüşİıÖç"};
  std::vector<std::string> argumanlar = {
      ProgramYolu().value(), "--gtest_filter=Baslat.DISABLED_KaydedenProgram",
      "--gtest_also_run_disabled_tests", std::string(kKayit) + kayit.string()};
  argumanlar.insert(argumanlar.end(), verilen.begin(), verilen.end());
  ASSERT_TRUE(Baslat(argumanlar));
  for (int i = 0; i < 1000 && !fs::exists(kayit.string() + ".bitti"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string beklenen;
  for (const std::string& a : verilen) beklenen += a + "\n";
  EXPECT_EQ(dosyaOku(kayit), beklenen);
  EXPECT_FALSE(fs::exists(kabuk));
}

TEST(Baslat, NamesAProgramThatCannotStart) {
  GeciciKlasor k;
  const std::vector<std::string> yok = {(k / "yok").string()};
  const auto s = Baslat(yok);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().Metin().find("yok"), std::string::npos) << s.error().Metin();
  EXPECT_FALSE(Baslat(std::vector<std::string>{}));
}

}  // namespace
}  // namespace sistem
