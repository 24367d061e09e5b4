#pragma once

#include <vector>

#include "matching/match.h"
#include "matching/pool.h"

namespace matching {

// One reference spread over several rows: the expected rows and bank rows of one
// counterparty and reference, three or more together, that move in one direction
// within the split window of the key's first expected row and whose totals agree to
// the kuruş, become one "split" match and leave the pool.
std::vector<Match> MatchSplits(Pool& pool);

}  // namespace matching
