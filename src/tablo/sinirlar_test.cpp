/*
 * Tests the exact wording of the limit messages and both ways metinSay refuses text: a single cell
 * that is too long, and a sheet whose total text passes the budget.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tablo/okuyucu_ic.h"

namespace tablo {
namespace {

constexpr char kHucreMetni[] =
    "bir hücredeki metin, Excel'in bir hücreye alabildiği en uzun metinden (32.767 karakter) "
    "daha uzun. Dosya bozuk olabilir, indirdiğiniz yerden yeniden indirin";

std::string tekrarla(std::string_view parca, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += parca;
  return s;
}

TEST(Sinirlar, MessagesNameTheLimits) {
  // The expected 4 million and 256 MB pin what the messages render from kHucreSiniri and
  // kMetinSiniri.
  EXPECT_EQ(hucreSiniri().Metin(),
            "dosya bu araç için çok büyük (bir sayfada 4 milyondan fazla hücre); yalnız ilgili "
            "dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin");
  EXPECT_EQ(metinSiniri().Metin(),
            "dosya bu araç için çok büyük (bir sayfanın hücrelerindeki metin 256 MB'ı aşıyor); "
            "yalnız ilgili dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin");
  EXPECT_EQ(hucreMetniSiniri().Metin(), kHucreMetni);
}

TEST(Sinirlar, MetinSayCountsCharactersOfLongCellsAndRefusesWithoutCounting) {
  const struct {
    std::string metin;
    bool kabul;
  } ornekler[] = {
      {tekrarla("a", 32767), true},
      {tekrarla("a", 32768), false},
      {tekrarla("\xF0\x9F\x98\x80", 32767), true},  // 131,068 bytes
      {tekrarla("\xF0\x9F\x98\x80", 32767) + "a", false},
      {tekrarla("ş", 32767), true},
      {tekrarla("ş", 32768), false},
  };
  for (const auto& o : ornekler) {
    // Starting at 100 shows that an accepted cell adds its byte length to the counter, and that a
    // refused cell leaves the counter at 100.
    std::int64_t sayac = 100;
    const temel::Durum d = metinSay(sayac, o.metin);
    EXPECT_EQ(d.has_value(), o.kabul) << o.metin.size();
    if (o.kabul) {
      EXPECT_EQ(sayac, 100 + static_cast<std::int64_t>(o.metin.size()));
    } else {
      EXPECT_EQ(d.error().Metin(), kHucreMetni);
      EXPECT_EQ(sayac, 100);
    }
  }
}

TEST(Sinirlar, MetinSayRefusesTheCellThatPassesTheSheetBudget) {
  // Three bytes short: abc lands exactly on kMetinSiniri, which is still accepted, and one more
  // byte fails.
  std::int64_t sayac = kMetinSiniri - 3;
  EXPECT_TRUE(metinSay(sayac, "abc").has_value());
  EXPECT_EQ(sayac, kMetinSiniri);
  const temel::Durum d = metinSay(sayac, "d");
  ASSERT_FALSE(d.has_value());
  EXPECT_EQ(d.error().Metin(), metinSiniri().Metin());
}

}  // namespace
}  // namespace tablo
