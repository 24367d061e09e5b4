/*
 * Holds the engine's default policy, the range checks on every policy field, and the basis-point
 * arithmetic that amount comparisons use. Validate tests the fields in a fixed order and returns
 * only the first failure, as an English message. BasisPoints and Share both go through
 * temel::CarpBol with downward rounding. TolerantLimit and IsCommission are built on those two.
 */
#include "domain/policy.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "temel/bicim.h"
#include "temel/sayi.h"

namespace domain {
namespace {

// Inclusive upper bounds that Validate enforces; every lower bound is 1.
constexpr std::int64_t kMaxMatchWindowDays = 100;
constexpr std::int64_t kMaxDays = 3660;
constexpr std::int64_t kMaxGroupMemberCap = 24;
constexpr std::int64_t kMaxGroupSearchStates = 20000000;

// A rate must lie strictly between 0 and 10000 bp, so a zero rate and a full 10000 bp are both
// rejected.
bool rateBP(std::int64_t bp) { return bp >= 1 && bp <= 9999; }

bool currencyCode(std::string_view code) {
  // Only exactly three bytes in A..Z pass, so "Try", "TR" and "TRYY" all fail.
  return code.size() == 3 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
}

temel::Durum validateDays(std::string_view label, std::int64_t max, std::int64_t days) {
  if (days < 1 || days > max)
    return std::unexpected(
        temel::Hataf("policy: %s must be 1 to %d days, got %d", label, max, days));
  return {};
}

temel::Durum validateCurrencies(const std::vector<std::string>& codes) {
  if (codes.empty()) return std::unexpected(temel::Hata("policy: at least one currency is needed"));
  for (auto it = codes.begin(); it != codes.end(); ++it) {
    // The search covers only earlier entries, so the first copy of a code passes and the second
    // copy is reported: {"EUR", "TRY", "TRY"} names the TRY at index 2.
    if (!currencyCode(*it) || std::find(codes.begin(), it, *it) != it)
      return std::unexpected(temel::Hataf(
          "policy: currency %q must be a three-letter upper-case code listed once", *it));
  }
  return {};
}

}  // namespace

// FeeRatesBP stays empty, so under the defaults IsCommission relies on the 800..2500 bp band
// alone.
Policy DefaultPolicy() {
  Policy p;
  p.MatchWindowDays = 3;
  p.AmountToleranceBP = 50;
  p.AmountHorizonDays = 30;
  p.CommissionMinBP = 800;
  p.CommissionMaxBP = 2500;
  p.SplitWindowDays = 3;
  p.GroupWindowDays = 14;
  p.GroupMemberCap = 20;
  p.GroupSearchStates = 200000;
  p.Currencies = {"TRY"};
  return p;
}

temel::Durum Policy::Validate() const {
  // Day ranges are checked first and in this order, so with both the horizon and the group window
  // at 0, the horizon is reported.
  for (auto [label, max, days] : {std::tuple{"match window", kMaxMatchWindowDays, MatchWindowDays},
                                  std::tuple{"amount horizon", kMaxDays, AmountHorizonDays},
                                  std::tuple{"split window", kMaxDays, SplitWindowDays},
                                  std::tuple{"group window", kMaxDays, GroupWindowDays}}) {
    if (auto ok = validateDays(label, max, days); !ok) return ok;
  }
  // This runs after the range loop, so an out-of-range horizon gets the range message instead; an
  // equal horizon passes.
  if (AmountHorizonDays < MatchWindowDays)
    return std::unexpected(
        temel::Hataf("policy: amount horizon (%d days) is shorter than the match window (%d days)",
                     AmountHorizonDays, MatchWindowDays));
  if (!rateBP(AmountToleranceBP))
    return std::unexpected(
        temel::Hataf("policy: amount tolerance must be 1 to 9999 bp, got %d", AmountToleranceBP));
  if (!rateBP(CommissionMinBP) || !rateBP(CommissionMaxBP) || CommissionMaxBP < CommissionMinBP)
    return std::unexpected(
        temel::Hataf("policy: commission band %d..%d bp must lie within 1..9999 with min <= max",
                     CommissionMinBP, CommissionMaxBP));
  for (std::int64_t rate : FeeRatesBP) {
    if (!rateBP(rate))
      return std::unexpected(temel::Hataf("policy: fee rate must be 1 to 9999 bp, got %d", rate));
  }
  if (GroupMemberCap < 1 || GroupMemberCap > kMaxGroupMemberCap)
    return std::unexpected(temel::Hataf("policy: group member cap must be 1 to %d, got %d",
                                        kMaxGroupMemberCap, GroupMemberCap));
  if (GroupSearchStates < 1 || GroupSearchStates > kMaxGroupSearchStates)
    return std::unexpected(temel::Hataf("policy: group search states must be 1 to %d, got %d",
                                        kMaxGroupSearchStates, GroupSearchStates));
  return validateCurrencies(Currencies);
}

std::int64_t BasisPoints(std::int64_t part, std::int64_t whole) {
  return temel::CarpBol(part, 10000, whole, temel::Yuvarlama::Asagi).value();
}

std::int64_t Share(std::int64_t amount, std::int64_t rate) {
  return temel::CarpBol(amount, rate, 10000, temel::Yuvarlama::Asagi).value();
}

// With the default 50 bp, 1999 kuruş gives 1999 × 50 / 10000 = 9.995, rounded down to 9.
std::int64_t Policy::TolerantLimit(std::int64_t amount) const {
  return Share(amount, AmountToleranceBP);
}

bool Policy::IsCommission(std::int64_t expected, std::int64_t shortfall) const {
  // The shortfall's rate is rounded down before the band test: 987 of 12345 is 799.5 bp, read as
  // 799 and refused, while 988 gives 800 and is accepted.
  const std::int64_t s = BasisPoints(shortfall, expected);
  if (s >= CommissionMinBP && s <= CommissionMaxBP) return true;
  for (std::int64_t rate : FeeRatesBP) {
    const std::int64_t fee = Share(expected, rate);
    if (shortfall == fee) return true;
    // A fee that is not a whole kuruş may have been rounded up instead; the product's
    // remainder modulo 10000 follows from the factors' remainders without overflow.
    const bool fractional = (expected % 10000) * (rate % 10000) % 10000 != 0;
    // For 12345 at 175 bp the fee is 216.0375, so both 216 and 217 match; for 20000 the remainder
    // is 0, so only 350 matches.
    if (fractional && shortfall == fee + 1) return true;
  }
  return false;
}

}  // namespace domain
