#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "temel/hata.h"

namespace domain {

// Every tunable number of the matching engine. Day fields are whole days, rates are
// basis points (10000 bp = 100 %).
struct Policy {
  std::int64_t MatchWindowDays = 0;
  std::int64_t AmountToleranceBP = 0;
  std::int64_t AmountHorizonDays = 0;
  std::int64_t CommissionMinBP = 0;
  std::int64_t CommissionMaxBP = 0;
  std::vector<std::int64_t> FeeRatesBP;
  std::int64_t SplitWindowDays = 0;
  std::int64_t GroupWindowDays = 0;
  std::int64_t GroupMemberCap = 0;
  std::int64_t GroupSearchStates = 0;
  std::vector<std::string> Currencies;

  // The first field out of its range, as an English message.
  temel::Durum Validate() const;

  // The largest difference in kuruş that the amount tolerance allows for the amount.
  std::int64_t TolerantLimit(std::int64_t amount) const;

  // Whether the shortfall of a payment that came in short is explained by the
  // commission band or by one of the fixed fee rates (rounded down or up).
  // Requires expected > 0 and 0 <= shortfall < expected.
  bool IsCommission(std::int64_t expected, std::int64_t shortfall) const;

  friend bool operator==(const Policy&, const Policy&) = default;
};

Policy DefaultPolicy();

// part × 10000 / whole, rounded down, without an intermediate overflow.
// Requires whole > 0 and part >= 0.
std::int64_t BasisPoints(std::int64_t part, std::int64_t whole);

// amount × rate / 10000, rounded down, without an intermediate overflow.
// Requires amount >= 0 and a rate in basis points.
std::int64_t Share(std::int64_t amount, std::int64_t rate);

}  // namespace domain
