/*
 * Checks column letters, cell names and message shortening against fixed examples, up to
 * XFD1048576.
 */
#include <gtest/gtest.h>

#include <string>

#include "tablo/okuyucu_ic.h"

namespace tablo {
namespace {

TEST(Adlar, SutunAdiIsBijectiveBase26) {
  const struct {
    std::int64_t sutun;
    std::string ad;
  } ornekler[] = {{0, "A"},   {1, "B"},   {25, "Z"},   {26, "AA"},   {27, "AB"},
                  {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
  for (const auto& o : ornekler) EXPECT_EQ(sutunAdi(o.sutun), o.ad) << o.sutun;
}

TEST(Adlar, HucreAdiIsColumnLettersAndRowNumber) {
  EXPECT_EQ(hucreAdi(0, 0), "A1");
  EXPECT_EQ(hucreAdi(6, 2), "C7");
  EXPECT_EQ(hucreAdi(1048575, 16383), "XFD1048576");
}

// The limit counts code points. The twelve Turkish letters take two bytes each, yet the 40-letter
// string comes back whole, and one more character brings the cut.
TEST(Adlar, KisaDegerCutsAfterFortyCharacters) {
  const std::string kirkHarf = "ğüşıöçĞÜŞİÖÇabcdefghijklmnopqrstuvwxyz01";  // 40 letters
  const struct {
    std::string metin;
    std::string kisa;
  } ornekler[] = {
      {"", ""},
      {kirkHarf, kirkHarf},
      {kirkHarf + "2", kirkHarf + "…"},
      {std::string(40, 'x') + "\xFF", std::string(40, 'x') + "…"},
      // An invalid byte counts as one character and is kept as it was.
      {std::string(39, 'x') + "\xFF", std::string(39, 'x') + "\xFF"},
  };
  for (const auto& o : ornekler) EXPECT_EQ(kisaDeger(o.metin), o.kisa) << o.metin;
  // Ö takes two bytes, so these two characters take three bytes.
  EXPECT_EQ(ilkHarfler("Ödeme", 2), "Öd");
}

}  // namespace
}  // namespace tablo
