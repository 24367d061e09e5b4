#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace matching {

// One match made by a stage, or confirmed by a person ("manual").
struct Match {
  // The stage that made it: "exact", "split", "tolerant", "payout", "reversal",
  // "group" or "manual".
  std::string Kind;
  // Confidence in basis points, 0 to 10000.
  std::int64_t ScoreBP = 0;
  // The matched rows, in the order the making stage gives.
  std::vector<std::int64_t> TxIDs;

  friend bool operator==(const Match&, const Match&) = default;
};

}  // namespace matching
