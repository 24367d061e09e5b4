#pragma once

#include <vector>

#include "matching/contest.h"
#include "matching/match.h"
#include "matching/pool.h"

namespace matching {

struct TolerantResult {
  std::vector<Match> matches;
  Contest contest;  // competition for the rows left unmatched
};

// Pairs, one to one, what the exact and split stages left: expected rows with bank
// rows, open payouts with bank credits, expected credits with expected debits.
TolerantResult MatchTolerant(Pool& pool);

}  // namespace matching
