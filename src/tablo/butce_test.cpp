/*
 * Tests the cell budget, which adds each table's headers × data rows to a running total and
 * refuses any total above 4,000,000. Since the total is kept even when refused, a budget once over
 * turns down every later table, empty ones included, with the same total in its message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tablo/tablo.h"

namespace tablo {
namespace {

// The budget counts headers × data rows; the rows' cells play no part.
Tablo boyutlu(std::size_t baslik, std::size_t satir) {
  Tablo t;
  t.Basliklar.resize(baslik);
  t.Satirlar = std::vector<std::vector<std::string>>(satir);
  return t;
}

// The refusal text Butce::Say builds, with the limit written out as 4000000.
std::string butceMesaji(std::int64_t toplam) {
  return "Yüklenen dosyalar birlikte çok büyük: toplam " + std::to_string(toplam) +
         " hücre; bu araç bir çalıştırmada en çok 4000000 hücre okur. Yalnız ilgili dönemi "
         "içeren dosyaları yükleyin ya da dosyaları aylara bölün";
}

TEST(Butce, AcceptsFourMillionCellsAndRefusesOneMore) {
  Butce b = YeniButce();
  EXPECT_EQ(b.Toplam(), 0);
  ASSERT_TRUE(b.Say(boyutlu(30, 133'333)).has_value());  // 3,999,990
  // 2 × 5 = 10 cells bring the total to exactly 4,000,000, still accepted because only a total
  // above the limit is refused.
  ASSERT_TRUE(b.Say(boyutlu(2, 5)).has_value());
  EXPECT_EQ(b.Toplam(), 4'000'000);

  const temel::Durum fazla = b.Say(boyutlu(1, 1));
  ASSERT_FALSE(fazla.has_value());
  EXPECT_EQ(fazla.error().Metin(), butceMesaji(4'000'001));
  // The total stays increased, so every later table is refused too.
  const temel::Durum sonraki = b.Say(boyutlu(0, 0));
  ASSERT_FALSE(sonraki.has_value());
  EXPECT_EQ(sonraki.error().Metin(), butceMesaji(4'000'001));
}

TEST(Butce, TablesWithoutHeadersOrRowsCountNothing) {
  Butce b = YeniButce();
  EXPECT_TRUE(b.Say(boyutlu(7, 0)).has_value());
  EXPECT_TRUE(b.Say(boyutlu(0, 7)).has_value());
  EXPECT_EQ(b.Toplam(), 0);
}

}  // namespace
}  // namespace tablo
