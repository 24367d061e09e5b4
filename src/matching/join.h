#pragma once

#include <span>
#include <vector>

#include "matching/match.h"

namespace matching {

// Folds each "payout" match whose payout belongs to a "group" match into that group,
// which then also names the bank row. The input is left as it is.
std::vector<Match> JoinPayouts(std::span<const Match> matches);

}  // namespace matching
