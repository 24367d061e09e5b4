/*
 * Exhaustive subset search. depthWalk tries, at each position, the branch that takes the value
 * before the one that skips it. It cuts any branch whose remainder lies beyond what the rest of
 * the list can add, and the walk stops when the second subset is recorded.
 */
#include <utility>

#include "matching/subset_ic.h"

namespace matching {

void subsetSolutions::record(std::vector<std::size_t> positions) {
  if (count == 0) {
    first = std::move(positions);
  } else if (count == 1) {
    second = std::move(positions);
  } else {
    return;
  }
  ++count;
}

namespace {

class depthWalk {
 public:
  depthWalk(std::span<const std::int64_t> values)
      : values_(values), positive_(values.size() + 1), negative_(values.size() + 1) {
    // Bounds on what the rest of the list can still add, to cut hopeless branches.
    for (std::size_t i = values.size(); i-- > 0;) {
      positive_[i] = positive_[i + 1] + (values[i] > 0 ? values[i] : 0);
      negative_[i] = negative_[i + 1] + (values[i] < 0 ? values[i] : 0);
    }
  }

  subsetSolutions run(std::int64_t target) {
    walk(0, target);
    return std::move(found_);
  }

 private:
  // Whether the search is over.
  bool walk(std::size_t i, std::int64_t rem) {
    // Once the remainder is zero and no negative value remains, taking any positive value would
    // overshoot, so the path is recorded here. For 5, 3, 2 with target 5, {0} is found first, then
    // {1, 2}, which ends the walk.
    if (rem == 0 && negative_[i] == 0) {
      found_.record(path_);
      return found_.count == 2;
    }
    if (i == values_.size()) return false;
    if (positive_[i] < rem || rem < negative_[i]) return false;
    path_.push_back(i);
    if (walk(i + 1, rem - values_[i])) return true;
    path_.pop_back();
    return walk(i + 1, rem);
  }

  std::span<const std::int64_t> values_;
  std::vector<std::int64_t> positive_;
  std::vector<std::int64_t> negative_;
  std::vector<std::size_t> path_;
  subsetSolutions found_;
};

}  // namespace

subsetSolutions depthFirst(std::span<const std::int64_t> values, std::int64_t target) {
  return depthWalk(values).run(target);
}

}  // namespace matching
