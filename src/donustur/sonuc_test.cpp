/*
 * Checks how a run's result caps its messages and guards its sums, and how the date-coverage and
 * check-total counters report into it. Row errors are kept up to ten and warnings up to fifty.
 * `Tamamla` appends one closing line that counts the rest, while mapping errors are not capped.
 * `ekle` and `fark` refuse any 64-bit overflow, keeping the sum or giving zero, and the first
 * overflow of a result becomes one row error.
 */
#include "donustur/sonuc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "donustur/dosya_test.h"
#include "donustur/sayaclar_ic.h"

namespace donustur {
namespace {

constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kEnKucuk = std::numeric_limits<std::int64_t>::min();

// Builds expected message lists: numarali("e", 1, 3) gives e1, e2, e3, and an `ilk` above `son`
// gives an empty list.
std::vector<std::string> numarali(std::string_view onek, int ilk, int son) {
  std::vector<std::string> sonuc;
  for (int i = ilk; i <= son; ++i) sonuc.push_back(std::string(onek) + std::to_string(i));
  return sonuc;
}

TEST(Sonuc, KeepsTheFirstRowErrorsAndCountsTheRest) {
  Sonuc sonuc;
  // Twelve errors against a cap of ten: the first ten are kept as formatted and the last two are
  // only counted.
  for (int i = 1; i <= 12; ++i) sonuc.hata("satır %d: %s", i, "okunamadı");
  EXPECT_EQ(sonuc.Hatalar.size(), 10u);
  EXPECT_EQ(sonuc.Hatalar.back(), "satır 10: okunamadı");
  // The closing line exists only after Tamamla, so before it the list holds exactly the kept ten.
  sonuc.Tamamla();
  ASSERT_EQ(sonuc.Hatalar.size(), 11u);
  EXPECT_EQ(sonuc.Hatalar.back(), "ve 2 satır daha");
}

// Ten errors fill the cap without passing it, so no count line is added.
TEST(Sonuc, ExactlyAsManyRowErrorsAsKeptGetNoClosingLine) {
  Sonuc sonuc;
  for (int i = 1; i <= 10; ++i) sonuc.hata("e%d", i);
  sonuc.Tamamla();
  EXPECT_EQ(sonuc.Hatalar, numarali("e", 1, 10));
  EXPECT_TRUE(sonuc.Uyarilar.empty());
}

TEST(Sonuc, KeepsTheFirstWarningsAndCountsTheRest) {
  Sonuc sonuc;
  for (int i = 1; i <= 51; ++i) sonuc.uyar("u%d", i);
  sonuc.Tamamla();
  std::vector<std::string> beklenen = numarali("u", 1, 50);
  beklenen.push_back("ve 1 uyarı daha");
  EXPECT_EQ(sonuc.Uyarilar, beklenen);
  EXPECT_TRUE(sonuc.Hatalar.empty());
}

TEST(Sonuc, MappingErrorsHaveNoCap) {
  Sonuc sonuc;
  for (int i = 1; i <= 12; ++i) sonuc.eslemeHatasi("m%d", i);
  sonuc.Tamamla();
  EXPECT_EQ(sonuc.EslemeHatalari, numarali("m", 1, 12));
  EXPECT_TRUE(sonuc.Hatalar.empty());
}

TEST(Sonuc, SumsTestFor64BitOverflow) {
  Sonuc sonuc;
  std::int64_t toplam = 5;
  EXPECT_TRUE(sonuc.ekle(toplam, -7, "x"));
  EXPECT_EQ(toplam, -2);
  // -1 - max is exactly min, so it stays in range and is no overflow; likewise min - (-1) is min +
  // 1.
  EXPECT_EQ(sonuc.fark(-1, kEnBuyuk, "x"), kEnKucuk);
  EXPECT_EQ(sonuc.fark(kEnKucuk, -1, "x"), kEnKucuk + 1);
  EXPECT_TRUE(sonuc.Hatalar.empty());

  const struct {
    std::int64_t toplam, eklenen;
  } eklemeler[] = {{kEnBuyuk, 1}, {kEnKucuk, -1}, {1, kEnBuyuk}};
  for (const auto& d : eklemeler) {
    std::int64_t t = d.toplam;
    EXPECT_FALSE(sonuc.ekle(t, d.eklenen, "x")) << d.toplam << " + " << d.eklenen;
    EXPECT_EQ(t, d.toplam);
  }
  // min - 1, max + 1 and 0 - min (whose result would be max + 1) overflow, and each difference
  // comes back as zero.
  const struct { std::int64_t a, b; } farklar[] = {{kEnKucuk, 1}, {kEnBuyuk, -1}, {0, kEnKucuk}};
  for (const auto& d : farklar) EXPECT_EQ(sonuc.fark(d.a, d.b, "x"), 0) << d.a << " - " << d.b;
}

TEST(Sonuc, AnOverflowIsReportedOncePerRun) {
  Sonuc sonuc;
  std::int64_t toplam = kEnBuyuk;
  EXPECT_FALSE(sonuc.ekle(toplam, 1, "sağlama satırı"));
  // The second overflow, from fark with another label, adds no message, so only the first label is
  // named.
  EXPECT_EQ(sonuc.fark(kEnKucuk, 1, "ödeme emri 7"), 0);
  EXPECT_EQ(toplam, kEnBuyuk);
  EXPECT_EQ(sonuc.Hatalar,
            std::vector<std::string>{"sağlama satırı: tutarlar toplanırken sınır aşıldı; dosyada "
                                     "gerçek olmayan büyüklükte tutarlar var"});
}

// The overflow message is a row error like any other: beyond the cap it is only counted.
TEST(Sonuc, AnOverflowBeyondTheCapIsCounted) {
  Sonuc sonuc;
  for (int i = 1; i <= 10; ++i) sonuc.hata("e%d", i);
  std::int64_t toplam = kEnBuyuk;
  // The eleventh row error is the overflow itself, so the closing line counts it.
  sonuc.ekle(toplam, 1, "x");
  sonuc.Tamamla();
  EXPECT_EQ(sonuc.Hatalar.back(), "ve 1 satır daha");
}

TEST(KapsamSayaci, TheEarliestAndLatestDateOfAFile) {
  Sonuc sonuc;
  // A counter that saw no day reports empty first and last days and a count of zero.
  kapsamSayaci bos("a.csv", "banka", "");
  bos.bitir(sonuc);
  kapsamSayaci sayac("b.csv", "odeme", "iyzico");
  // The repeated day 3 is counted again: four days are seen, the first is 3 and the last is 9.
  for (int gun : {5, 3, 9, 3}) sayac.gor(testGunu(2024, 1, gun));
  sayac.bitir(sonuc);
  EXPECT_EQ(sonuc.Kapsam,
            (std::vector<DosyaKapsami>{
                {"a.csv", "banka", "", {}, {}, 0},
                {"b.csv", "odeme", "iyzico", testGunu(2024, 1, 3), testGunu(2024, 1, 9), 4},
            }));
}

TEST(SaglamaSayaci, TotalsPerTypeInByteOrder) {
  Sonuc sonuc;
  saglamaSayaci sayac;
  sayac.ekle(sonuc, "pazaryeri", "trendyol", "Sale", 10000, 0);
  sayac.ekle(sonuc, "pazaryeri", "trendyol", "İade", 0, 2500);
  sayac.ekle(sonuc, "pazaryeri", "trendyol", "Komisyon", 0, 1500);
  sayac.ekle(sonuc, "pazaryeri", "trendyol", "Sale", 5000, 100);
  // bitir appends after the entries already in the list rather than replacing them.
  std::vector<TurSaglama> liste{{"odeme", "iyzico", "önceki", 1, 0, 0}};
  sayac.bitir(liste);
  // Types sort by their bytes, and the UTF-8 lead byte of İ is above every ASCII letter, so İade
  // comes after Sale. The two Sale rows merge into a count of 2, 10000 + 5000 = 15000 and 0 + 100
  // = 100.
  EXPECT_EQ(liste, (std::vector<TurSaglama>{
                       {"odeme", "iyzico", "önceki", 1, 0, 0},
                       {"pazaryeri", "trendyol", "Komisyon", 1, 0, 1500},
                       {"pazaryeri", "trendyol", "Sale", 2, 15000, 100},
                       {"pazaryeri", "trendyol", "İade", 1, 0, 2500},
                   }));
}

TEST(SaglamaSayaci, AnOverflowKeepsTheSumAndNamesTheCheckTotals) {
  Sonuc sonuc;
  saglamaSayaci sayac;
  sayac.ekle(sonuc, "odeme", "iyzico", "Satış", kEnBuyuk, 0);
  // max + 1 overflows the first total, which stays at max, while the second total still takes the
  // 1 and the row is still counted.
  sayac.ekle(sonuc, "odeme", "iyzico", "Satış", 1, 1);
  std::vector<TurSaglama> liste;
  sayac.bitir(liste);
  EXPECT_EQ(liste, (std::vector<TurSaglama>{{"odeme", "iyzico", "Satış", 2, kEnBuyuk, 1}}));
  ASSERT_EQ(sonuc.Hatalar.size(), 1u);
  // The overflow error is labelled with the check-total context passed by the counter.
  EXPECT_TRUE(sonuc.Hatalar[0].starts_with("sağlama satırı: ")) << sonuc.Hatalar[0];
}

}  // namespace
}  // namespace donustur
