/*
 * Tests the largest-remainder split and the per-order computation, mostly end to end through
 * Hazirla with rows from the test builders. They check where each leftover kuruş goes and when a
 * split is exact or an estimate. They also cover which reason an unsplit amount carries,
 * VAT-exclusive weights, the rate check, the cap on shares and the overflow flag.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "stopaj/cizelge.h"
#include "stopaj/cizelge_test.h"
#include "stopaj/emir_ic.h"

namespace stopaj {
namespace {

using namespace test;

std::vector<std::int64_t> stopajlar(const Emir& e) {
  std::vector<std::int64_t> liste;
  for (const Pay& p : e.Paylar) liste.push_back(p.Stopaj);
  return liste;
}

// A VAT table with one rate for every product.
KDVOranlari tekOranli(std::int64_t oran) {
  KDVOranlari kdv;
  kdv.Tek = oran;
  kdv.TekVar = true;
  return kdv;
}

// 100 over {5, 5, 5} floors to 33 each, one kuruş short, which goes to the first. -21 over {7, 7}
// floors to -11 each, and the earlier month is lifted to -10. 10 over {1, 2, 4} floors to 1, 2 and
// 5 with remainders 3, 6 and 5 of 7, so its two missing kuruş go to the second and third.
TEST(Dagit, LargestRemainderSplit) {
  const struct {
    const char* ad;
    std::int64_t tutar;
    std::vector<std::int64_t> agirliklar;
    std::vector<std::int64_t> paylar;
  } durumlar[] = {
      {"three equal months, the extra kuruş to the earliest", 100, {5, 5, 5}, {34, 33, 33}},
      {"a negative amount over equal weights", -20, {7, 7}, {-10, -10}},
      {"the extra kuruş of -21 goes to the earlier month", -21, {7, 7}, {-10, -11}},
      {"a month of weight 0 gets nothing", 10, {0, 3, 0}, {0, 10, 0}},
      {"negative net weights", 100, {300, -100}, {150, -50}},
      {"a negative total turns the signs", 100, {-300, 100}, {150, -50}},
      {"the largest remainder first", 10, {1, 2, 4}, {1, 3, 6}},
  };
  for (const auto& d : durumlar) {
    bool tasma = false;
    const auto paylar = dagit(d.tutar, d.agirliklar, tasma);
    ASSERT_TRUE(paylar.has_value()) << d.ad;
    EXPECT_EQ(*paylar, d.paylar) << d.ad;
    EXPECT_FALSE(tasma) << d.ad;
  }
  bool tasma = false;
  // Weights that cancel, and no weights at all, give nothing to split by.
  EXPECT_FALSE(dagit(100, std::vector<std::int64_t>{5, -5}, tasma).has_value());
  EXPECT_FALSE(dagit(100, std::vector<std::int64_t>{}, tasma).has_value());
}

TEST(Dagit, NearlyCancellingWeightsFlagTheShareThatLeavesSixtyFourBits) {
  constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
  // The weights add up to 1, so each exact share is 1000 times its weight, beyond 64 bits in both
  // directions.
  const std::vector<std::int64_t> agirliklar = {kEnBuyuk, -(kEnBuyuk - 1)};
  bool tasma = false;
  const auto paylar = dagit(1000, agirliklar, tasma);
  ASSERT_TRUE(paylar.has_value());
  EXPECT_TRUE(tasma);
  EXPECT_EQ(*paylar, (std::vector<std::int64_t>{0, 0}));
}

// With no cancellations, 150 goes by net sales of 12000 and 6000 out of 18000, giving 100 and 50.
// Net sales of 18000 against a base of 15000 fit 20 % exactly, which makes the split exact.
TEST(Emir, SplitsOverSaleMonthsAtTheSingleRateFound) {
  const std::vector<donustur::Satir> satirlar = {
      satis("E1", gun(2025, 2), 12000),
      satis("E1", gun(2025, 3), 6000),
      kesinti("E1", gun(2025, 3), 150),
  };
  const Cizelge c = Hazirla(satirlar, {});
  ASSERT_EQ(c.Emirler.size(), 1u);
  const Emir& e = c.Emirler[0];
  EXPECT_EQ(e.Paylar, (std::vector<Pay>{
                          {.SatisAy = "2025-02",
                           .KesintiAy = "2025-03",
                           .Stopaj = 100,
                           .Matrah = 10000,
                           .OranYok = false},
                          {.SatisAy = "2025-03",
                           .KesintiAy = "2025-03",
                           .Stopaj = 50,
                           .Matrah = 5000,
                           .OranYok = false},
                      }));
  EXPECT_EQ(e.Matrah, 15000);
  EXPECT_TRUE(e.TekOranVar);
  EXPECT_EQ(e.TekOran, 2000);
  EXPECT_TRUE(e.Kesin);
  EXPECT_FALSE(e.KDVHaric);
  EXPECT_TRUE(e.Iceride);
  EXPECT_EQ(e.AyNet, (std::vector<AyTutari>{{"2025-02", 12000}, {"2025-03", 6000}}));
  EXPECT_TRUE(c.Dagitilamayan.empty());
}

// Net sales of 9000 fit none of the four rates against the base, and the three months are weighted
// by VAT-inclusive sales, so the split is an estimate.
TEST(Emir, EqualMonthsWithoutASingleRateAreAnEstimate) {
  const std::vector<donustur::Satir> satirlar = {
      satis("E1", gun(2025, 1), 3000),
      satis("E1", gun(2025, 2), 3000),
      satis("E1", gun(2025, 3), 3000),
      kesinti("E1", gun(2025, 3), 100),
  };
  const Emir e = Hazirla(satirlar, {}).Emirler.at(0);
  EXPECT_EQ(stopajlar(e), (std::vector<std::int64_t>{34, 33, 33}));
  EXPECT_FALSE(e.TekOranVar);
  EXPECT_FALSE(e.Kesin);
}

// The January group splits 100 by sales {10000, 0} and 0 by returns {0, 2000}. The February group
// splits 0 by sales and -20 by returns. Zero shares in weighted months stay; the others are
// dropped.
TEST(Emir, CancellationsSplitWithheldBySalesAndCancelledByReturns) {
  const std::vector<donustur::Satir> satirlar = {
      kesinti("E1", gun(2025, 1), 100),
      kesinti("E1", gun(2025, 2), 0, 20),
      satis("E1", gun(2025, 1), 10000),
      iade("E1", gun(2025, 2), 2000),
  };
  const Cizelge c = Hazirla(satirlar, {});
  const Emir& e = c.Emirler.at(0);
  EXPECT_FALSE(e.Iceride);
  std::vector<std::tuple<std::string, std::string, std::int64_t>> paylar;
  for (const Pay& p : e.Paylar) paylar.emplace_back(p.KesintiAy, p.SatisAy, p.Stopaj);
  EXPECT_EQ(paylar, (std::vector<std::tuple<std::string, std::string, std::int64_t>>{
                        {"2025-01", "2025-01", 100},
                        {"2025-01", "2025-02", 0},
                        {"2025-02", "2025-01", 0},
                        {"2025-02", "2025-02", -20},
                    }));
  EXPECT_TRUE(c.Dagitilamayan.empty());
}

// Each case reaches one reason: cancelling net weights, no sale rows (where even a group with
// nothing withheld is recorded), an undated sale, a cancellation with no return weight, and
// withholding with no sale weight.
TEST(Emir, AmountsThatCannotBeSplit) {
  const struct {
    const char* ad;
    std::vector<donustur::Satir> satirlar;
    std::vector<std::string> nedenler;
  } durumlar[] = {
      {"sales and returns cancel; a group that withheld nothing makes no record",
       {satis("E1", gun(2025, 3), 5000), iade("E1", gun(2025, 3), 5000),
        kesinti("E1", gun(2025, 3), 50), kesinti("E1", gun(2025, 4), 0)},
       {std::string(kNedenNetSifir)}},
      {"no sale or return row",
       {kesinti("E1", gun(2025, 3), 50), kesinti("E1", gun(2025, 4), 0)},
       {std::string(kNedenSatisYok), std::string(kNedenSatisYok)}},
      {"an undated sale",
       {kesinti("E1", gun(2025, 3), 50), satis("E1", temel::Zaman(), 5000)},
       {std::string(kNedenTarihsizSatis)}},
      {"cancelled withholding without returns",
       {kesinti("E1", gun(2025, 3), 50, 10), satis("E1", gun(2025, 3), 5000)},
       {std::string(kNedenIadesiz)}},
      {"withheld without sales",
       {kesinti("E1", gun(2025, 3), 50, 10), iade("E1", gun(2025, 3), 5000)},
       {std::string(kNedenSatissiz)}},
  };
  for (const auto& d : durumlar) {
    const Cizelge c = Hazirla(d.satirlar, {});
    std::vector<std::string> nedenler;
    for (const Dagitilamayan& u : c.Dagitilamayan) nedenler.push_back(u.Neden);
    EXPECT_EQ(nedenler, d.nedenler) << d.ad;
  }
}

// The undated row forms its own group with an empty month and no rate, so only the dated group
// makes the base and the one share.
TEST(Emir, UndatedWithholdingRowHasNoRate) {
  const std::vector<donustur::Satir> satirlar = {
      satis("E1", gun(2025, 3), 10000),
      kesinti("E1", gun(2025, 3), 100),
      kesinti("E1", temel::Zaman(), 30),
  };
  const Cizelge c = Hazirla(satirlar, {});
  ASSERT_EQ(c.Dagitilamayan.size(), 1u);
  const Dagitilamayan& u = c.Dagitilamayan[0];
  EXPECT_EQ(u.Neden, kNedenTarihsizStopaj);
  EXPECT_EQ(u.KesintiAy, "");
  EXPECT_EQ(u.Stopaj, 30);
  EXPECT_TRUE(u.OranYok);
  EXPECT_EQ(u.Matrah, 0);
  const Emir& e = c.Emirler.at(0);
  EXPECT_FALSE(e.TekOranVar);  // not every group is rated
  EXPECT_EQ(e.Matrah, 10000);
  EXPECT_EQ(stopajlar(e), (std::vector<std::int64_t>{100}));
}

// E1's barcode B has no rate, so E1 falls back to VAT-inclusive weights and splits 300 evenly over
// two equal sales. E2 has only rated rows and uses VAT-exclusive weights.
TEST(Emir, AnUnratedBarcodeSplitsWithVatIncluded) {
  KDVOranlari kdv;
  kdv.Urun = {{"A", 2000}};
  const std::vector<donustur::Satir> satirlar = {
      satis("E1", gun(2025, 2), 12000, "A"), satis("E1", gun(2025, 3), 12000, "B"),
      kesinti("E1", gun(2025, 3), 300),      satis("E2", gun(2025, 3), 12000, "A"),
      kesinti("E2", gun(2025, 3), 100),
  };
  const Cizelge c = Hazirla(satirlar, kdv);
  EXPECT_TRUE(c.KDVVerildi);
  EXPECT_FALSE(c.Emirler.at(0).KDVHaric);
  EXPECT_TRUE(c.Emirler.at(1).KDVHaric);
  EXPECT_EQ(stopajlar(c.Emirler[0]), (std::vector<std::int64_t>{150, 150}));
  EXPECT_EQ(c.KDVsizEmir, 1);
  EXPECT_TRUE(c.OranFarklari.empty());
}

// With one rate for every product, 12000 of sales expects 100 withheld. The single row's allowance
// passes 99 to 101 and reports 98 and 102.
TEST(Emir, WithheldAmountAgainstTheRate) {
  const struct {
    std::int64_t kesilen;
    bool fark;
  } durumlar[] = {{101, false}, {99, false}, {100, false}, {102, true}, {98, true}};
  for (const auto& d : durumlar) {
    const std::vector<donustur::Satir> satirlar = {
        satis("E1", gun(2025, 3), 12000),
        kesinti("E1", gun(2025, 3), d.kesilen),
    };
    const Cizelge c = Hazirla(satirlar, tekOranli(2000));
    if (!d.fark) {
      EXPECT_TRUE(c.OranFarklari.empty()) << d.kesilen;
      continue;
    }
    EXPECT_EQ(c.OranFarklari, (std::vector<OranFarki>{{.Kanal = "trendyol",
                                                       .Emir = "E1",
                                                       .KesintiAy = "2025-03",
                                                       .Kesilen = d.kesilen,
                                                       .Beklenen = 100,
                                                       .Oran = "%1"}}))
        << d.kesilen;
  }
}

// E1 would need 1001 groups × 1000 months of room, and 1,000,000 / 1001 = 999 is less than 1000,
// so each group goes unsplit with its 1 kuruş. E1 adds no shares, so E2 still finds the full room.
TEST(Emir, ManyMonthsAreNotSplit) {
  // 1001 deduction months × 1000 sale months would pass the schedule's million shares.
  std::vector<donustur::Satir> satirlar;
  for (int i = 0; i < 1000; ++i)
    satirlar.push_back(satis("E1", gun(1000 + i / 12, 1 + i % 12), 100));
  for (int i = 0; i < 1001; ++i)
    satirlar.push_back(kesinti("E1", gun(3000 + i / 12, 1 + i % 12), 1));
  satirlar.push_back(satis("E2", gun(2025, 3), 100));
  satirlar.push_back(kesinti("E2", gun(2025, 3), 1));
  const Cizelge c = Hazirla(satirlar, {});
  ASSERT_EQ(c.Emirler.size(), 2u);
  EXPECT_TRUE(c.Emirler[0].Paylar.empty());
  EXPECT_EQ(c.Emirler[1].Paylar.size(), 1u);  // a small order after it is still split
  ASSERT_EQ(c.Dagitilamayan.size(), 1001u);
  for (const Dagitilamayan& u : c.Dagitilamayan) {
    EXPECT_EQ(u.Neden, kNedenCokAy);
    EXPECT_EQ(u.Stopaj, 1);
  }
}

TEST(Emir, ABaseThatLeavesSixtyFourBitsSetsTheOverflow) {
  // One more than a hundredth of the int64 maximum, so a base a hundred times the withholding
  // leaves 64 bits.
  const std::int64_t buyuk = std::numeric_limits<std::int64_t>::max() / 100 + 1;
  const std::vector<donustur::Satir> satirlar = {
      satis("E1", gun(2025, 3), 100),
      kesinti("E1", gun(2025, 3), buyuk),
  };
  const Cizelge c = Hazirla(satirlar, {});
  EXPECT_TRUE(c.Tasma);
  EXPECT_EQ(c.Emirler.at(0).Matrah, 0);
  EXPECT_EQ(c.Kesinti.at(0).Matrah, 0);
  EXPECT_EQ(c.Kesinti.at(0).Net, buyuk);
}

}  // namespace
}  // namespace stopaj
