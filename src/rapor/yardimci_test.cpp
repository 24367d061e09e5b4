// The small helpers every note and total of the report goes through.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "domain/domain.h"
#include "rapor/adlar.h"
#include "rapor/kurgu_test.h"
#include "rapor/olustur_ic.h"

namespace rapor {
namespace {

// These are the int64 limits used to force overflow at the edges.
constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kEnKucuk = std::numeric_limits<std::int64_t>::min();

TEST(GunFarki, RoundsHalfUpAndIgnoresDirection) {
  const temel::Zaman t = ekim(10);
  struct Durum {
    std::chrono::minutes fark;
    std::int64_t gun;
  };
  // 36 hours is 1.5 days and gives 2, and −36 hours gives 2 as well because the sign is dropped.
  // 12 hours gives 1, and 11h59m gives 0. Ten days and 11 hours is 10.46 days and gives 10, while
  // ten days and 12 hours gives 11.
  for (const auto& [f, g] : std::vector<Durum>{{std::chrono::hours(36), 2},
                                               {std::chrono::hours(35), 1},
                                               {std::chrono::hours(-36), 2},
                                               {std::chrono::hours(12), 1},
                                               {std::chrono::minutes(11 * 60 + 59), 0},
                                               {std::chrono::hours(0), 0},
                                               {std::chrono::hours(10 * 24 + 11), 10},
                                               {std::chrono::hours(10 * 24 + 12), 11}})
    EXPECT_EQ(gunFarki(t.Ekle(f), t), g) << f.count() << " dakika";
}

TEST(Yardimcilar, WordReferencesDatesAndPayouts) {
  EXPECT_EQ(refYaz(""), "(referanssız)");
  EXPECT_EQ(refYaz("24810031"), "24810031");
  EXPECT_EQ(tarih(gun(2026, 3, 5)), "05.03.2026");
  EXPECT_EQ(odemeAdi("24810031", ""), "24810031 ödemesi");
  EXPECT_EQ(odemeAdi("24810031 ödemesi", "yle"), "24810031 ödemesiyle");
  // Only one trailing " ödemesi" is removed before it is added back.
  EXPECT_EQ(odemeAdi("A ödemesi ödemesi", ""), "A ödemesi ödemesi");
  EXPECT_EQ(turAdiOf("commission"), "komisyon oranında eksik");
  // An unknown code is expected to come back as itself, but an unknown source is expected to give
  // an empty name.
  EXPECT_EQ(turAdiOf("surprise"), "surprise");
  EXPECT_EQ(eslesmeAdiOf("sum"), "toplamla");
  EXPECT_EQ(eslesmeAdiOf("fuzzy"), "fuzzy");
  EXPECT_EQ(kaynakAdiOf("bank"), "banka");
  EXPECT_EQ(kaynakAdiOf("marketplace"), "");
  // The input lists "b" first, yet the result is expected in name order.
  EXPECT_EQ(sirali({{"b", 2}, {"a", 1}}), (std::vector<Sayi>{{"a", 1}, {"b", 2}}));
}

TEST(TasmaKurali, KeepsTheSumAndFlags) {
  bool tasma = false;
  std::int64_t toplam = kEnBuyuk - 1;
  // max − 1 plus 1 fits exactly. The next addition overflows, so the total stays at max and the
  // flag is set.
  ekle(toplam, 1, tasma);
  EXPECT_EQ(toplam, kEnBuyuk);
  EXPECT_FALSE(tasma);
  ekle(toplam, 1, tasma);
  EXPECT_EQ(toplam, kEnBuyuk);
  EXPECT_TRUE(tasma);

  tasma = false;
  // −1 − max is exactly min, so there is no overflow. Both min − 1 and 1 − min overflow and give
  // 0.
  EXPECT_EQ(fark(-1, kEnBuyuk, tasma), kEnKucuk);
  EXPECT_FALSE(tasma);
  EXPECT_EQ(fark(kEnKucuk, 1, tasma), 0);
  EXPECT_TRUE(tasma);
  tasma = false;
  EXPECT_EQ(fark(1, kEnKucuk, tasma), 0);
  EXPECT_TRUE(tasma);
}

// A book of the given numbers of expected and bank rows, numbered as the conversion does.
std::vector<domain::Transaction> defter(std::size_t beklenen, std::size_t banka) {
  // IDs run from 1, with the expected rows before the bank rows, so bankaSatiriOf can find a bank
  // row by its ID.
  std::vector<domain::Transaction> liste(beklenen + banka);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    liste[i].ID = static_cast<std::int64_t>(i) + 1;
    liste[i].Source = i < beklenen ? domain::Psp : domain::Bank;
  }
  return liste;
}

TEST(CiftSiniri, PassesAtTheLimitsAndRefusesBeyondWithTheCounts) {
  struct Durum {
    std::size_t beklenen, banka, tanimsiz;
    std::string hata;  // empty: passes
  };
  const std::string sonu =
      " Program bu kadar çok satırı birbiriyle karşılaştırmaz. Dosyaların doğru müşteriye ve "
      "doğru aya ait olduğuna bakın";
  // 10,000 × 10,000 passes while 10,000 × 10,001 is refused. With 10,000 expected payouts, 500,000
  // unrecognised entries pass and 500,001 are refused.
  const std::vector<Durum> durumlar{
      {10'000, 10'000, 500'000, ""},
      {0, 20'000, 900'000, ""},
      {10'000, 10'001, 0,
       "dosyalarda 10000 beklenen ödeme ve pazar yerinin ya da ödeme kuruluşunun adının geçtiği "
       "10001 banka satırı var." +
           sonu},
      {10'000, 0, 500'001,
       "dosyalarda 10000 beklenen ödeme ve gönderen adı tanınmayan 500001 banka girişi var." +
           sonu},
      // The pair limit is tested first.
      {20'000, 10'000, 900'000,
       "dosyalarda 20000 beklenen ödeme ve pazar yerinin ya da ödeme kuruluşunun adının geçtiği "
       "10000 banka satırı var." +
           sonu},
  };
  for (const Durum& d : durumlar) {
    const auto sonuc = ciftSiniri(defter(d.beklenen, d.banka), d.tanimsiz);
    if (d.hata.empty()) {
      EXPECT_TRUE(sonuc.has_value()) << d.beklenen << " x " << d.banka;
    } else {
      ASSERT_FALSE(sonuc.has_value()) << d.beklenen << " x " << d.banka;
      EXPECT_EQ(sonuc.error().Metin(), d.hata);
      // The refusal is expected to carry no underlying cause.
      EXPECT_EQ(sonuc.error().Neden(), nullptr);
    }
  }
}

}  // namespace
}  // namespace rapor
