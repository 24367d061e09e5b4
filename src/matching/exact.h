#pragma once

#include <vector>

#include "matching/match.h"
#include "matching/pool.h"

namespace matching {

// Pairs each expected row that carries a reference with the first other row, in pool
// order, of the same counterparty, reference, amount and direction within the match
// window. Such pairs are certain, so they leave the pool before any other stage looks.
// Returns the matches in the order of their expected rows.
std::vector<Match> MatchExact(Pool& pool);

}  // namespace matching
