#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "sistem/gecici_test.h"
#include "sistem/kok.h"
#include "sistem/platform_ic.h"
#include "sistem/surec.h"
#include "temel/metin.h"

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

#ifdef _WIN32
// A bare name would be searched for in the program's folder and the current one before
// the system folder: the program is named by its full path in the folder Windows gives,
// which the environment names too.
TEST(TarayicidaAc, StartsTheSystemFoldersOwnRundll32) {
  const std::string adres = "http://127.0.0.1:8080/abc/?a=1&b=iki kelime;x";
  const auto komut = platform::tarayiciKomutu(adres);
  ASSERT_TRUE(komut) << Cumle(komut.error(), "rundll32.exe");
  ASSERT_EQ(komut->size(), 3U);
  const char* kok = std::getenv("SystemRoot");
  ASSERT_NE(kok, nullptr);
  const fs::path program = deneme::Utf8Yol((*komut)[0]);
  EXPECT_TRUE(program.is_absolute()) << (*komut)[0];
  EXPECT_TRUE(fs::is_regular_file(program)) << (*komut)[0];
  EXPECT_TRUE(fs::equivalent(program.parent_path(), fs::path(kok) / "system32")) << (*komut)[0];
  EXPECT_EQ(temel::Kucult(deneme::Utf8(program.filename())), "rundll32.exe");
  EXPECT_EQ((*komut)[1], "url.dll,FileProtocolHandler");
  EXPECT_EQ((*komut)[2], adres);
}
#else
// The browser is a program of the system found the way commands are found; a stand-in
// earlier in PATH records its arguments one a line.
TEST(TarayicidaAc, PassesTheAddressAsOneArgument) {
  GeciciKlasor k;
  const fs::path kayit = k / "kayit";
  deneme::dosyaYaz(k / "xdg-open",
                   "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; "
                   "done > \"" +
                       kayit.string() + ".yeni\"\nmv \"" + kayit.string() + ".yeni\" \"" +
                       kayit.string() + "\"\n");
  fs::permissions(k / "xdg-open", fs::perms::owner_all);
  const char* eski = ::getenv("PATH");
  const std::string eskiYol = eski != nullptr ? eski : "";
  ::setenv("PATH", (k.yol().string() + ":" + eskiYol).c_str(), 1);
  const std::string adres = "http://127.0.0.1:8080/abc/?a=1&b=iki kelime;x";
  const temel::Durum acildi = TarayicidaAc(adres);
  ::setenv("PATH", eskiYol.c_str(), 1);
  ASSERT_TRUE(acildi) << acildi.error().Metin();
  for (int i = 0; i < 500 && !fs::exists(kayit); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(dosyaOku(kayit), adres + "\n");
}
#endif

}  // namespace
}  // namespace sistem
