/*
 * Records a pair of competing rows under each row, appending to each list only while it holds
 * fewer than kMaxRivals; repeats are kept.
 */
#include "matching/contest.h"

#include "matching/stages_ic.h"

namespace matching {

void add(Contest& contest, std::int64_t a, std::int64_t b) {
  if (std::vector<std::int64_t>& rivals = contest[a]; rivals.size() < kMaxRivals)
    rivals.push_back(b);
  if (std::vector<std::int64_t>& rivals = contest[b]; rivals.size() < kMaxRivals)
    rivals.push_back(a);
}

}  // namespace matching
