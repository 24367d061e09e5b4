#include <gtest/gtest.h>

#include <string>

#include "tablo/okuyucu_ic.h"
#include "tablo/xlsx_ic.h"

namespace tablo {
namespace {

// The text decoded as fed: whole, cut once at every place, and one byte at a time.
TEST(XlsxKacis, NasilKesilirseKesilsinAyniCozulur) {
  const struct {
    std::string_view metin;
    std::string_view beklenen;
  } ornekler[] = {
      {"", ""},
      {"düz metin", "düz metin"},
      {"Satır 1_x000D_\nSatır 2", "Satır 1\r\nSatır 2"},
      {"Kod_x0001_ayraç",
       "Kod\x01"
       "ayraç"},
      {"_x0000_", std::string_view("\0", 1)},
      {"_x005F_x0041_", "_x0041_"},
      {"_x005f_", "_"},
      {"_x00e7__x00C7_", "çÇ"},
      {"a_x0041_b_x0042_", "aAbB"},
      {"__x0041_", "_A"},
      {"_xD83D__xDE00_", "\xF0\x9F\x98\x80"},
      // Not escapes: they stay as written.
      {"_X0041_", "_X0041_"},
      {"_x041_", "_x041_"},
      {"_x00411_", "_x00411_"},
      {"_xG041_", "_xG041_"},
      {"_x0041", "_x0041"},
      {"x0041_", "x0041_"},
      {"son _", "son _"},
      {"_xZZZZ_x0041_", "_xZZZZA"},
      // Halves of a pair alone have no character.
      {"_xD83D_", "_xD83D_"},
      {"_xDE00_", "_xDE00_"},
      {"_xD83D_x0041_", "_xD83D_x0041_"},
      {"_xD83D__x0041_", "_xD83D_A"},
      {"_xDE00__xD83D_", "_xDE00__xD83D_"},
  };
  auto besle = [](const std::vector<std::string_view>& parcalar) {
    std::string hedef;
    xKacisCozucu c;
    for (std::string_view p : parcalar) EXPECT_TRUE(c.Ekle(hedef, p));
    EXPECT_TRUE(c.Bitir(hedef));
    return hedef;
  };
  for (const auto& o : ornekler) {
    SCOPED_TRACE(o.metin);
    EXPECT_EQ(besle({o.metin}), o.beklenen);
    for (std::size_t i = 0; i <= o.metin.size(); ++i)
      EXPECT_EQ(besle({o.metin.substr(0, i), o.metin.substr(i)}), o.beklenen) << "kesik " << i;
    std::vector<std::string_view> baytlar;
    for (std::size_t i = 0; i < o.metin.size(); ++i) baytlar.push_back(o.metin.substr(i, 1));
    EXPECT_EQ(besle(baytlar), o.beklenen);
  }
}

// The cell text limit counts the decoded text, so an escaped character costs what it
// stores, not what it took to write it.
TEST(XlsxKacis, SinirCozulmusMetniSayar) {
  std::string kacisli;
  for (int i = 0; i < 20'000; ++i) kacisli += "_x000D_";
  std::string hedef;
  xKacisCozucu c;
  ASSERT_TRUE(c.Ekle(hedef, kacisli));
  ASSERT_TRUE(c.Bitir(hedef));
  EXPECT_EQ(hedef, std::string(20'000, '\r'));

  hedef.assign(static_cast<std::size_t>(kHucreBaytSiniri), 'a');
  xKacisCozucu d;
  ASSERT_TRUE(d.Ekle(hedef, "_x00"));
  auto sonuc = d.Ekle(hedef, "41_");
  ASSERT_FALSE(sonuc);
  EXPECT_EQ(sonuc.error().Metin(), hucreMetniSiniri().Metin());
}

}  // namespace
}  // namespace tablo
