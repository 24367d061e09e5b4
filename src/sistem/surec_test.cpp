#include "sistem/surec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "sistem/gecici_test.h"

namespace sistem {
namespace {

using deneme::dosyaOku;
using deneme::dosyaYaz;
using deneme::GeciciKlasor;
namespace fs = std::filesystem;

// Waits until the started program has written its record, at most a few seconds.
std::string kaydiBekle(const fs::path& yol) {
  for (int i = 0; i < 500 && !fs::exists(yol.string() + ".bitti"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return dosyaOku(yol);
}

TEST(Baslat, PassesEachArgumentAsItStandsWithoutAShell) {
  GeciciKlasor k;
  const fs::path program = k / "kaydet";
  const fs::path kayit = k / "kayit";
  // One argument a line, so that a split or a joined argument shows.
  dosyaYaz(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                        kayit.string() + "\"\n: > \"" + kayit.string() + ".bitti\"\n");
  fs::permissions(program, fs::perms::owner_all);
  const std::vector<std::string> argumanlar = {
      program.string(), "http://127.0.0.1:80/a?b=c&d=e", "iki kelime; $(touch " +
      (k / "kabuk").string() + ")", "'\"*"};
  ASSERT_TRUE(Baslat(argumanlar));
  EXPECT_EQ(kaydiBekle(kayit), argumanlar[1] + "\n" + argumanlar[2] + "\n" + argumanlar[3] + "\n");
  EXPECT_FALSE(fs::exists(k / "kabuk"));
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
