#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "matching/state_table_ic.h"
#include "matching/subset_ic.h"

namespace matching {
namespace {

// A value that tells the states apart, so that a lookup landing on a neighbour's slot
// shows.
statePaths pathsOf(std::size_t k) { return {{k, ~k}, 2}; }

void expectPaths(const stateTable<statePaths>& table, searchState s, std::size_t k) {
  const statePaths* got = table.find(s);
  ASSERT_NE(got, nullptr) << s.i << " " << s.rem;
  EXPECT_EQ(got->path[0], k);
  EXPECT_EQ(got->path[1], ~k);
  EXPECT_EQ(got->count, 2);
}

// States as the search makes them: few positions, remainders close together and all
// even, so that a hash of their low bits alone would crowd them into the same slots.
std::vector<searchState> crowdedStates(std::size_t count) {
  std::vector<searchState> states;
  for (std::size_t k = 0; k < count; ++k) {
    const auto r = static_cast<std::int64_t>(k / 60) * 2;
    states.push_back({k % 60, k % 2 == 0 ? r : -r});
  }
  return states;
}

TEST(StateTable, AnEmptyTableFindsNothing) {
  stateTable<statePaths> table;
  EXPECT_EQ(table.find({0, 0}), nullptr);
  table.clear();
  EXPECT_EQ(table.find({0, 0}), nullptr);
}

TEST(StateTable, KeepsEveryStateAndItsValueWhileGrowing) {
  const std::vector<searchState> states = crowdedStates(100'000);
  stateTable<statePaths> table;
  for (std::size_t k = 0; k < states.size(); ++k) {
    table.insert(states[k], pathsOf(k));
    // A lookup that misses ends at a free slot, so the table must never fill up.
    ASSERT_EQ(table.find({states[k].i, 1}), nullptr) << "after " << k + 1 << " states";
  }
  for (std::size_t k = 0; k < states.size(); ++k) expectPaths(table, states[k], k);
  EXPECT_EQ(table.find({60, 0}), nullptr);
}

TEST(StateTable, TellsApartStatesThatDifferInOneField) {
  stateTable<std::monostate> table;
  const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::vector<searchState> stored = {{0, 0}, {3, 100}, {3, -100}, {7, kMin}, {7, kMax}};
  for (const searchState& s : stored) table.insert(s, {});
  for (const searchState& s : stored) EXPECT_NE(table.find(s), nullptr) << s.i << " " << s.rem;

  const std::vector<searchState> absent = {
      {1, 0},   {0, 1},    {0, -1},       {2, 100},      {4, 100},  {3, 101},  {3, 99},  {4, -100},
      {3, -99}, {6, kMin}, {7, kMin + 1}, {7, kMax - 1}, {8, kMax}, {3, kMin}, {100, 0}, {0, kMax},
  };
  for (const searchState& s : absent) EXPECT_EQ(table.find(s), nullptr) << s.i << " " << s.rem;
}

TEST(StateTable, ClearForgetsEveryStateAndTheTableFillsAgain) {
  std::vector<searchState> states = crowdedStates(5'000);
  states.push_back({7, std::numeric_limits<std::int64_t>::min()});
  stateTable<statePaths> table;
  for (std::size_t k = 0; k < states.size(); ++k) table.insert(states[k], pathsOf(k));
  table.clear();
  for (const searchState& s : states) ASSERT_EQ(table.find(s), nullptr) << s.i << " " << s.rem;

  // The same states with other values: none of the old values may come back.
  for (std::size_t k = 0; k < states.size(); ++k) {
    table.insert(states[k], pathsOf(states.size() + k));
  }
  for (std::size_t k = 0; k < states.size(); ++k) {
    expectPaths(table, states[k], states.size() + k);
  }
}

}  // namespace
}  // namespace matching
