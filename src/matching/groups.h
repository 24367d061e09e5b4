#pragma once

#include <cstdint>
#include <vector>

#include "matching/contest.h"
#include "matching/match.h"
#include "matching/pool.h"

namespace matching {

struct GroupResult {
  std::vector<Match> matches;
  // Payouts whose sums could pass 64 bits or whose search ran out of states, in pool
  // order; they leave the pool.
  std::vector<std::int64_t> unsettled;
  // Each ambiguous payout and the expected rows of its subsets, recorded both ways.
  Contest contest;
};

// Settles each marketplace payout with the one set of expected rows of its counterparty,
// dated within the group window before it, whose amounts (debits negative) add up to
// its gross amount. A settled payout leaves the pool with its rows and, like a payout
// that no set adds up to, may then be paired with its bank credit.
GroupResult MatchGroups(Pool& pool);

}  // namespace matching
