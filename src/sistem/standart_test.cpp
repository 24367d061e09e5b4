#include "sistem/standart.h"

#include <gtest/gtest.h>

#include <string>

#include "sistem/gecici_test.h"
#include "sistem/platform_ic.h"

namespace sistem {
namespace {

using deneme::GeciciKlasor;

// A file or a pipe gets the bytes as written, whatever the buffer's size, and a letter
// the buffer's end or a flush cuts in two is written whole all the same.
TEST(StandartAkis, WritesTheBytesAsTheyAreAcrossTheBuffersEnd) {
  GeciciKlasor k;
  const auto ust = platform::klasorAc(deneme::Utf8(k.yol()));
  ASSERT_TRUE(ust) << Cumle(ust.error(), "klasör");
  const auto dosya = platform::dosyaOlustur(*ust, "cikti", 0600);
  ASSERT_TRUE(dosya) << Cumle(dosya.error(), "cikti");
  std::string beklenen;
  {
    StandartAkis akis(*dosya);
    // Each letter in turn lies across the buffer's end.
    for (std::size_t kaydir = 0; kaydir < 4; ++kaydir) {
      const std::string dolgu(4095 - kaydir, 'a');
      akis << dolgu << "ç𝄞ı\n";
      beklenen += dolgu + "ç𝄞ı\n";
    }
    const std::string yari = "ş";
    akis << yari.substr(0, 1) << std::flush;
    akis << yari.substr(1) << "Ayşe Hanım\r\n";
    beklenen += yari + "Ayşe Hanım\r\n";
    // An unfinished letter at the end goes out too.
    akis << std::string("\xC3");
    beklenen += "\xC3";
    EXPECT_TRUE(akis.good());
  }
  ASSERT_TRUE(platform::kapat(*dosya));
  ASSERT_TRUE(platform::kapat(*ust));
  EXPECT_EQ(deneme::dosyaOku(k / "cikti"), beklenen);
}

}  // namespace
}  // namespace sistem
