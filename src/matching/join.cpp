#include "matching/join.h"

namespace matching {

// Not built yet: the matches pass through unchanged.
std::vector<Match> JoinPayouts(std::span<const Match> matches) {
  return {matches.begin(), matches.end()};
}

}  // namespace matching
