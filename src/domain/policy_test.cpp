/*
 * Checks the policy against exact messages and worked numbers. It covers which failure Validate
 * reports first, that every bound is inclusive, and that TolerantLimit and the basis-point helpers
 * round down. It also covers which shortfalls IsCommission accepts through its band and through
 * its fee rates. Each test starts from DefaultPolicy and changes only the fields under test.
 */
#include "domain/policy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace domain {
namespace {

TEST(Policy, DefaultPolicyIsValid) { EXPECT_TRUE(DefaultPolicy().Validate().has_value()); }

TEST(Policy, ValidateReportsTheFirstFailure) {
  struct Case {
    // Captureless lambdas in the table convert to this plain function pointer.
    void (*change)(Policy&);
    const char* want;
  };
  const Case cases[] = {
      {[](Policy& p) { p.MatchWindowDays = 101; },
       "policy: match window must be 1 to 100 days, got 101"},
      {[](Policy& p) { p.MatchWindowDays = 0; },
       "policy: match window must be 1 to 100 days, got 0"},
      {[](Policy& p) { p.AmountHorizonDays = 3661; },
       "policy: amount horizon must be 1 to 3660 days, got 3661"},
      {[](Policy& p) { p.SplitWindowDays = -1; },
       "policy: split window must be 1 to 3660 days, got -1"},
      {[](Policy& p) { p.GroupWindowDays = 0; },
       "policy: group window must be 1 to 3660 days, got 0"},
      // Day ranges come first, in the order window, horizon, split, group.
      {[](Policy& p) {
         // Two faults at once: the horizon is reported because the day loop reaches it before the
         // group window.
         p.GroupWindowDays = 0;
         p.AmountHorizonDays = 0;
       },
       "policy: amount horizon must be 1 to 3660 days, got 0"},
      {[](Policy& p) { p.AmountHorizonDays = 2; },
       "policy: amount horizon (2 days) is shorter than the match window (3 days)"},
      {[](Policy& p) { p.AmountToleranceBP = 0; },
       "policy: amount tolerance must be 1 to 9999 bp, got 0"},
      {[](Policy& p) { p.AmountToleranceBP = 10000; },
       "policy: amount tolerance must be 1 to 9999 bp, got 10000"},
      {[](Policy& p) {
         p.CommissionMinBP = 2500;
         p.CommissionMaxBP = 800;
       },
       "policy: commission band 2500..800 bp must lie within 1..9999 with min <= max"},
      {[](Policy& p) { p.CommissionMinBP = 0; },
       "policy: commission band 0..2500 bp must lie within 1..9999 with min <= max"},
      {[](Policy& p) { p.CommissionMaxBP = 10000; },
       "policy: commission band 800..10000 bp must lie within 1..9999 with min <= max"},
      {[](Policy& p) {
         // Rates are checked in list order, so 10000 is reported and the later 0 never is.
         p.FeeRatesBP = {175, 10000, 0};
       },
       "policy: fee rate must be 1 to 9999 bp, got 10000"},
      {[](Policy& p) { p.GroupMemberCap = 25; },
       "policy: group member cap must be 1 to 24, got 25"},
      {[](Policy& p) { p.GroupMemberCap = 0; }, "policy: group member cap must be 1 to 24, got 0"},
      {[](Policy& p) { p.GroupSearchStates = 20000001; },
       "policy: group search states must be 1 to 20000000, got 20000001"},
      {[](Policy& p) { p.GroupSearchStates = -5; },
       "policy: group search states must be 1 to 20000000, got -5"},
      {[](Policy& p) { p.Currencies.clear(); }, "policy: at least one currency is needed"},
      {[](Policy& p) {
         p.Currencies = {"EUR", "TRY", "TRY"};
       },
       "policy: currency \"TRY\" must be a three-letter upper-case code listed once"},
      {[](Policy& p) {
         p.Currencies = {"EUR", "Try"};
       },
       "policy: currency \"Try\" must be a three-letter upper-case code listed once"},
      {[](Policy& p) { p.Currencies = {"TR"}; },
       "policy: currency \"TR\" must be a three-letter upper-case code listed once"},
      {[](Policy& p) { p.Currencies = {"TRYY"}; },
       "policy: currency \"TRYY\" must be a three-letter upper-case code listed once"},
  };
  // Each case starts from a fresh default, so no change carries over into the next case.
  for (const Case& c : cases) {
    Policy p = DefaultPolicy();
    c.change(p);
    const temel::Durum got = p.Validate();
    // ASSERT ends the case before error() could be read from a result that holds no error.
    ASSERT_FALSE(got.has_value()) << c.want;
    EXPECT_EQ(got.error().Metin(), c.want);
  }
}

// Every limit is set at its inclusive end; a horizon equal to the match window passes, as does a
// one-point band with min equal to max.
TEST(Policy, RangeEndsAreValid) {
  Policy p = DefaultPolicy();
  p.MatchWindowDays = 100;
  p.AmountHorizonDays = 100;
  p.SplitWindowDays = 3660;
  p.GroupWindowDays = 1;
  p.AmountToleranceBP = 9999;
  p.CommissionMinBP = 1;
  p.CommissionMaxBP = 1;
  p.FeeRatesBP = {1, 9999};
  p.GroupMemberCap = 24;
  p.GroupSearchStates = 20000000;
  // Any three upper-case letters pass, not only codes the engine knows.
  p.Currencies = {"AZZ", "TRY"};
  EXPECT_TRUE(p.Validate().has_value());
}

TEST(Policy, TolerantLimitRoundsDown) {
  const Policy p = DefaultPolicy();
  EXPECT_EQ(p.TolerantLimit(1999), 9);
  EXPECT_EQ(p.TolerantLimit(2000), 10);
  // 199 × 50 = 9950, which is below 10000, so the limit is 0.
  EXPECT_EQ(p.TolerantLimit(199), 0);
  EXPECT_EQ(p.TolerantLimit(0), 0);
}

TEST(Policy, IsCommissionAtTheBandEnds) {
  const Policy p = DefaultPolicy();
  EXPECT_TRUE(p.IsCommission(10000, 800));
  EXPECT_TRUE(p.IsCommission(10000, 2500));
  EXPECT_FALSE(p.IsCommission(10000, 799));
  EXPECT_FALSE(p.IsCommission(10000, 2501));
  // 800 bp of 12345 is 987.6 kuruş: the basis points of a shortfall round down.
  EXPECT_FALSE(p.IsCommission(12345, 987));
  EXPECT_TRUE(p.IsCommission(12345, 988));
}

TEST(Policy, IsCommissionAcceptsAFeeRoundedEitherWay) {
  Policy p = DefaultPolicy();
  // 216 of 12345 is about 175 bp, far below the default 800 bp band, so only the fee rule can
  // accept these shortfalls.
  p.FeeRatesBP = {175};
  // 175 bp of 12345 is 216.0375 kuruş: rounded down or up.
  for (std::int64_t shortfall : {216, 217})
    EXPECT_TRUE(p.IsCommission(12345, shortfall)) << shortfall;
  // Neither value matches the fee of 216 or the rounded-up 217.
  for (std::int64_t shortfall : {215, 218})
    EXPECT_FALSE(p.IsCommission(12345, shortfall)) << shortfall;
  // 175 bp of 20000 is exactly 350 kuruş: no rounding up.
  EXPECT_TRUE(p.IsCommission(20000, 350));
  // 351 is refused because 20000 × 175 divides by 10000 exactly, leaving no fraction to round up.
  EXPECT_FALSE(p.IsCommission(20000, 351));
  EXPECT_FALSE(p.IsCommission(20000, 349));
}

TEST(Policy, IsCommissionTriesEveryFeeRate) {
  Policy p = DefaultPolicy();
  p.FeeRatesBP = {100, 175};
  EXPECT_TRUE(p.IsCommission(20000, 200));
  EXPECT_TRUE(p.IsCommission(20000, 350));
  // 201 is neither rate's fee: 100 bp of 20000 is exactly 200, so the +1 allowance does not apply,
  // and 100.5 bp is below the band.
  EXPECT_FALSE(p.IsCommission(20000, 201));
}

TEST(BasisPoints, ProductsBeyondSixtyFourBitsStayExact) {
  constexpr std::int64_t kBig = 1'000'000'000'000'000;  // 10^15 kuruş
  // 10^15 × 10000 = 10^19 exceeds the int64 maximum, so only an overflow-free product yields
  // exactly 10000.
  EXPECT_EQ(BasisPoints(kBig, kBig), 10000);
  EXPECT_EQ(BasisPoints(kBig - 1, kBig), 9999);
  EXPECT_EQ(BasisPoints(1, 3), 3333);
  EXPECT_EQ(Share(kBig, 9999), 999'900'000'000'000);
  EXPECT_EQ(Share(std::numeric_limits<std::int64_t>::max(), 9999), 9'222'449'699'651'090'329);
  // 19999 × 1 / 10000 = 1.9999, rounded down to 1.
  EXPECT_EQ(Share(19999, 1), 1);
}

}  // namespace
}  // namespace domain
