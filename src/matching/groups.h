#pragma once

#include <cstdint>
#include <vector>

#include "matching/contest.h"
#include "matching/match.h"
#include "matching/pool.h"

namespace matching {

struct GroupResult {
  std::vector<Match> matches;
  std::vector<std::int64_t> unsettled;  // payouts whose search could not decide, in pool order
  Contest contest;
};

// Settles each marketplace payout with the one set of expected rows whose amounts add
// up to its gross amount.
GroupResult MatchGroups(Pool& pool);

}  // namespace matching
