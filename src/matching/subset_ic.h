#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "matching/state_table_ic.h"

// Searches for the subsets of a list of signed values that add up to a target. Each
// stops at the second subset found, since two already make a payout ambiguous. The
// callers guarantee that the target plus every absolute value fits in 64 bits, so no
// partial sum can overflow.
namespace matching {

// Up to two subsets, each as value positions in ascending order.
struct subsetSolutions {
  std::vector<std::size_t> first;
  std::vector<std::size_t> second;
  int count = 0;

  // Keeps a subset: the first and second are kept, any further one is ignored.
  void record(std::vector<std::size_t> positions);
};

// Plain depth-first search, for lists short enough to walk every subset.
subsetSolutions depthFirst(std::span<const std::int64_t> values, std::int64_t target);

// The sum of one subset of the second half and the bit set of that subset.
struct halfSum {
  std::int64_t sum = 0;
  std::uint32_t mask = 0;
};

// Meet-in-the-middle search for up to 32 values. The buffers are kept between searches
// so that a run of payouts allocates them once.
class mitmBuffers {
 public:
  subsetSolutions search(std::span<const std::int64_t> values, std::int64_t target);

 private:
  std::vector<std::int64_t> firstHalf_;
  std::vector<halfSum> secondHalf_;
};

// Up to two subsets of the values past a state, each as the index of its first step in
// the memoised search's shared list of steps (or of none, for the empty subset).
struct statePaths {
  std::size_t path[2] = {};
  int count = 0;
};

// One step of a subset: a value position and the index of the next step.
struct pathStep {
  std::size_t position = 0;
  std::size_t rest = 0;
};

// Memoised search for long lists, bounded by a number of counted states; the largest
// values are decided first. ok is false when the budget ran out before two subsets
// were found. The tables are kept between searches and emptied at the start of each;
// subsets share their tails, so memory grows with the states, not with their length.
class memoTables {
 public:
  struct outcome {
    subsetSolutions solutions;
    bool ok = true;
  };

  outcome search(std::span<const std::int64_t> values, std::int64_t target, std::int64_t budget);

 private:
  stateTable<std::monostate> dead_;
  stateTable<statePaths> solved_;
  std::vector<pathStep> steps_;
};

}  // namespace matching
