/*
 * Tests the three states panoOku reports and how OtomatikIsleme and OtomatikIslemeYaz behave in
 * each. The fixture opens a working folder holding "musteriler" before each test. The first test
 * switches processing off and on. The second shows foreign contents turning processing off and
 * surviving both refused writes byte for byte. The third shows that a directory in place of the
 * file is left in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "calisma/marka.h"
#include "sistem/gecici_test.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;

class PanoTest : public deneme::KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler"}); }
};

TEST_F(PanoTest, SwitchingOffAndOn) {
  EXPECT_EQ(k->panoOku().Durum, PanoDurumu::Yok);
  EXPECT_TRUE(k->OtomatikIsleme());
  ASSERT_TRUE(k->OtomatikIslemeYaz(true));
  EXPECT_FALSE(fs::exists(g / "pano.json"));

  // The exact text written for "off": two-space indentation and no trailing newline.
  const std::string kapali = "{\n  \"surum\": 1,\n  \"otomatikIslemeKapali\": true\n}";
  // The second pass overwrites the program's own file and must give the same bytes and result.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(k->OtomatikIslemeYaz(false)) << i;
    EXPECT_EQ(dosyaOku(g / "pano.json"), kapali) << i;
    EXPECT_FALSE(k->OtomatikIsleme()) << i;
  }
  EXPECT_EQ(k->panoOku().Durum, PanoDurumu::Kendi);

  ASSERT_TRUE(k->OtomatikIslemeYaz(true));
  EXPECT_FALSE(fs::exists(g / "pano.json"));
  EXPECT_TRUE(k->OtomatikIsleme());

  // A setting of this program's form that keeps processing on.
  dosyaYaz(g / "pano.json", R"({"Surum": 1, "OTOMATIKISLEMEKAPALI": false})");
  EXPECT_EQ(k->panoOku().Durum, PanoDurumu::Kendi);
  EXPECT_TRUE(k->OtomatikIsleme());
}

TEST_F(PanoTest, AForeignSettingTurnsProcessingOffAndIsKept) {
  const std::string yabanci =
      "çalışma klasöründeki pano.json dosyasını bu program yazmamış, bu yüzden onu silmez ve "
      "üstüne yazmaz. Dosyayı başka bir yere taşıyıp yeniden deneyin";
  // Each content is foreign for a different reason: an unknown member, version 2, text after the
  // object, a string flag, an array at the top, and 12 bytes plus 4096 spaces, which is 4108 bytes
  // and over the 4096 bound.
  for (const std::string& icerik : std::vector<std::string>{
           R"({"surum": 1, "otomatikIslemeKapali": true, "renk": "mavi"})",
           R"({"surum": 2, "otomatikIslemeKapali": true})",
           R"({"surum": 1, "otomatikIslemeKapali": true} {})",
           R"({"surum": 1, "otomatikIslemeKapali": "evet"})",
           R"([1])",
           "{\"surum\": 1}" + std::string(4096, ' '),
       }) {
    dosyaYaz(g / "pano.json", icerik);
    EXPECT_EQ(k->panoOku().Durum, PanoDurumu::Yabanci) << icerik;
    EXPECT_FALSE(k->OtomatikIsleme()) << icerik;
    for (const bool acik : {true, false}) {
      auto yaz = k->OtomatikIslemeYaz(acik);
      ASSERT_FALSE(yaz) << icerik;
      EXPECT_EQ(yaz.error().Metin(), yabanci);
    }
    // Neither refused write touched the foreign file.
    EXPECT_EQ(dosyaOku(g / "pano.json"), icerik);
  }
}

TEST_F(PanoTest, ASettingThatIsNoPlainFileIsNotTouched) {
  // A directory under the setting's name is neither absent nor a file.
  fs::create_directory(g / "pano.json");
  EXPECT_EQ(k->panoOku().Durum, PanoDurumu::Yabanci);
  EXPECT_FALSE(k->OtomatikIsleme());
  for (const bool acik : {true, false}) {
    auto yaz = k->OtomatikIslemeYaz(acik);
    ASSERT_FALSE(yaz);
    EXPECT_EQ(yaz.error().Metin(),
              "pano.json bir dosya değil ya da bir bağlantı (kısayol); onu kaldırın");
  }
  // Both refused writes left the directory where it was.
  EXPECT_TRUE(fs::is_directory(g / "pano.json"));
}

}  // namespace
}  // namespace calisma
