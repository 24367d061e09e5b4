/*
 * Finds up to two subsets of values that sum to target by walking include-then-exclude choices
 * depth-first over the values ordered by falling magnitude, pruned by suffix bounds. Finished
 * states go to dead_ (no subset) or solved_ (their paths). Each subset is a chain of entries in
 * steps_ whose tails are shared with the child states. Every search clears all three tables. The
 * budget caps how many new states are expanded, and running out with fewer than two subsets makes
 * the outcome fail.
 */
#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include "matching/subset_ic.h"

namespace matching {

namespace {

// Ends a chain in steps_; used as a path, it stands for taking nothing more.
constexpr std::size_t kNoStep = std::numeric_limits<std::size_t>::max();

std::int64_t magnitude(std::int64_t v) { return v < 0 ? -v : v; }

// One state of the walk whose children are being searched: first with its value
// included, then, while fewer than two subsets are known, without it.
struct walkFrame {
  searchState state;
  enum { including, included, excluded } step = including;
  statePaths found{};
};

// A third path and any later one are dropped, so count stays at most two.
void record(statePaths& into, std::size_t path) {
  if (into.count < 2) into.path[into.count++] = path;
}

}  // namespace

memoTables::outcome memoTables::search(std::span<const std::int64_t> values, std::int64_t target,
                                       std::int64_t budget) {
  const std::size_t n = values.size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return magnitude(values[a]) > magnitude(values[b]);
  });
  std::vector<std::int64_t> v(n);
  for (std::size_t k = 0; k < n; ++k) v[k] = values[order[k]];

  // These are suffix bounds. For v = {5, -3, 2}: positive[0] = 7, negative[0] = -3 and smallest[0]
  // = 2. smallest holds the smallest positive value left, or 0 when there is none.
  std::vector<std::int64_t> positive(n + 1), negative(n + 1), smallest(n + 1);
  for (std::size_t i = n; i-- > 0;) {
    positive[i] = positive[i + 1] + (v[i] > 0 ? v[i] : 0);
    negative[i] = negative[i + 1] + (v[i] < 0 ? v[i] : 0);
    smallest[i] =
        v[i] > 0 && (smallest[i + 1] == 0 || v[i] < smallest[i + 1]) ? v[i] : smallest[i + 1];
  }
  dead_.clear();
  solved_.clear();
  steps_.clear();
  std::int64_t states = 0;

  // Settles the state without descending when it can, leaving its subsets in out.
  const auto settled = [&](searchState s, statePaths& out) {
    out = {};
    const auto [i, rem] = s;
    // With no debits left, any further value would overshoot, so the empty rest is the only
    // subset. With debits left, the walk goes on.
    if (rem == 0 && negative[i] == 0) {
      record(out, kNoStep);
      return true;
    }
    if (i == n || positive[i] < rem || rem < negative[i] ||
        (negative[i] == 0 && rem < smallest[i])) {
      return true;
    }
    if (dead_.find(s)) return true;
    if (const statePaths* known = solved_.find(s)) {
      out = *known;
      return true;
    }
    // Once past the budget, every new state settles with no subsets, so the walk winds down.
    return ++states > budget;
  };

  // The walk keeps its own stack: a long list of small values would otherwise
  // recurse once per value.
  std::vector<walkFrame> stack;
  statePaths last;
  if (!settled({0, target}, last)) stack.push_back({{0, target}});
  while (!stack.empty()) {
    walkFrame& f = stack.back();
    const auto [i, rem] = f.state;
    std::optional<searchState> child;
    switch (f.step) {
      case walkFrame::including:
        f.step = walkFrame::included;
        child = searchState{i + 1, rem - v[i]};
        break;
      case walkFrame::included:
        // Each subset of the included child gets a step naming i put in front of it.
        for (int k = 0; k < last.count; ++k) {
          steps_.push_back({i, last.path[k]});
          record(f.found, steps_.size() - 1);
        }
        if (f.found.count < 2 && states <= budget) {
          f.step = walkFrame::excluded;
          child = searchState{i + 1, rem};
        }
        break;
      case walkFrame::excluded:
        for (int k = 0; k < last.count; ++k) record(f.found, last.path[k]);
        break;
    }
    if (child) {
      if (!settled(*child, last)) stack.push_back({*child});
      continue;
    }
    // Subsets found after the budget ran out may be incomplete, so they are not stored.
    if (states <= budget) {
      if (f.found.count == 0) {
        dead_.insert(f.state, {});
      } else {
        solved_.insert(f.state, f.found);
      }
    }
    // The parent frame reads this on its next step.
    last = f.found;
    stack.pop_back();
  }

  if (states > budget && last.count < 2) return {{}, false};
  subsetSolutions found;
  for (int k = 0; k < last.count; ++k) {
    std::vector<std::size_t> positions;
    for (std::size_t s = last.path[k]; s != kNoStep; s = steps_[s].rest) {
      positions.push_back(order[steps_[s].position]);
    }
    std::sort(positions.begin(), positions.end());
    found.record(std::move(positions));
  }
  return {std::move(found), true};
}

}  // namespace matching
