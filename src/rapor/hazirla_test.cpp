// The report of whole conversion results, matched by the engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "rapor/kurgu_test.h"
#include "rapor/rapor.h"
#include "tablo/tablo.h"

namespace rapor {
namespace {

// With an expected amount of the largest int64, engine::Run fails. The error must read as the
// prefix followed by the engine's own message, and keep that error as its cause.
TEST(Hazirla, EngineFailureIsWrapped) {
  Kurgu kurgu;
  kurgu.beklenen("A", "trendyol", std::numeric_limits<std::int64_t>::max(), ekim(3));
  kurgu.beklenen("B", "trendyol", 5, ekim(3));
  kurgu.banka("A", "trendyol", 5, ekim(3));
  const auto r = Hazirla(kurgu.sonuc, {}, ekim(31));
  ASSERT_FALSE(r.has_value());
  ASSERT_NE(r.error().Neden(), nullptr);
  EXPECT_EQ(r.error().Metin(), "mutabakat çalıştırılamadı: " + r.error().Neden()->Metin());
  EXPECT_FALSE(r.error().Neden()->Metin().empty());
}

TEST(Hazirla, RefusesTooManyPairsBeforeMatching) {
  Kurgu kurgu;
  // 10,000 expected rows and 10,001 bank rows give 100,010,000 pairs, just over the limit. The
  // count is refused before matching, even though the bank rows are empty.
  for (int i = 0; i < 10'000; ++i) kurgu.beklenen("", "trendyol", 100, ekim(3));
  kurgu.sonuc.Banka.resize(10'001);
  const auto r = Hazirla(kurgu.sonuc, {}, ekim(31));
  ASSERT_FALSE(r.has_value());
  EXPECT_TRUE(r.error().Metin().starts_with(
      "dosyalarda 10000 beklenen ödeme ve pazar yerinin ya da ödeme kuruluşunun adının geçtiği "
      "10001 banka satırı var."));
}

TEST(Hazirla, ExactMatchesLeaveNoItems) {
  Kurgu kurgu;
  kurgu.beklenen("R1", "trendyol", 125'000, ekim(9));
  kurgu.beklenen("R2", "trendyol", 98'000, ekim(13));
  kurgu.banka("R1", "trendyol", 125'000, ekim(9));
  kurgu.banka("R2", "trendyol", 98'000, ekim(13));
  // BankaDiger is copied into the report unchanged.
  kurgu.sonuc.BankaDiger = 4;
  const auto r = Hazirla(kurgu.sonuc, {"t.csv", "b.csv"}, ekim(31));
  ASSERT_TRUE(r.has_value()) << r.error().Metin();
  EXPECT_TRUE(r->Kalemler.empty());
  EXPECT_TRUE(r->TurSayilari.empty());
  // Both pairs agree in reference and amount, so both are counted under "birebir" and no item is
  // left.
  EXPECT_EQ(r->Eslesen, (std::vector<Sayi>{{"birebir", 2}}));
  EXPECT_EQ(r->ToplamBeklenen, 223'000);
  EXPECT_EQ(r->ToplamYatan, 223'000);
  EXPECT_EQ(r->ToplamAcik, 0);
  EXPECT_EQ(r->TutarlaSayisi, 0);
  EXPECT_EQ(r->BeklenenSayisi, 2);
  EXPECT_EQ(r->BankaSayisi, 2);
  EXPECT_EQ(r->BankaDiger, 4);
  EXPECT_EQ(r->Dosyalar, (std::vector<std::string>{"t.csv", "b.csv"}));
  EXPECT_EQ(r->Zaman, ekim(31));
}

}  // namespace
}  // namespace rapor
