#include "matching/contest.h"

#include <cstddef>

#include "matching/stages_ic.h"

namespace matching {

void add(Contest& contest, std::int64_t a, std::int64_t b) {
  constexpr std::size_t kMaxRivals = 64;
  if (std::vector<std::int64_t>& rivals = contest[a]; rivals.size() < kMaxRivals)
    rivals.push_back(b);
  if (std::vector<std::int64_t>& rivals = contest[b]; rivals.size() < kMaxRivals)
    rivals.push_back(a);
}

}  // namespace matching
