/*
 * Checks the three subset searches against known answers, each search's order of its two subsets,
 * brute-force counts over random lists, the memoised search's budget, and a list too long to
 * recurse through. Each search object is shared by every call made through searches(), so its
 * buffers and tables carry over from case to case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "matching/subset_ic.h"

namespace matching {
namespace {

using positions = std::vector<std::size_t>;
using searchFn = std::function<subsetSolutions(const std::vector<std::int64_t>&, std::int64_t)>;

struct namedSearch {
  const char* name;
  searchFn run;
};

// The three searches, the memoised one with room enough never to run out.
std::vector<namedSearch> searches() {
  // Shared pointers let the copied lambdas keep one object alive across all their calls.
  auto mitm = std::make_shared<mitmBuffers>();
  auto memo = std::make_shared<memoTables>();
  return {
      {"depth-first", [](const auto& v, std::int64_t t) { return depthFirst(v, t); }},
      {"meet-in-the-middle", [mitm](const auto& v, std::int64_t t) { return mitm->search(v, t); }},
      {"memoised",
       [memo](const auto& v, std::int64_t t) {
         // Lists run through here hold at most 12 values, so a million states cannot run out; ok
         // is still checked.
         const memoTables::outcome o = memo->search(v, t, 1'000'000);
         EXPECT_TRUE(o.ok);
         return o.solutions;
       }},
  };
}

// Used where two subsets are found, since which two come back, and in what order, depends on the
// search.
std::int64_t sumAt(const std::vector<std::int64_t>& values, const positions& p) {
  std::int64_t sum = 0;
  for (std::size_t i : p) sum += values[i];
  return sum;
}

// The count is capped at two. The exact subset is checked only when it is unique; two subsets are
// checked only by their sums and by differing.
TEST(SubsetSearch, EverySearchFindsTheSameSubsetsUpToTwo) {
  struct testCase {
    const char* name;
    std::vector<std::int64_t> values;
    std::int64_t target;
    int count;
    positions only;  // the subset, when there is exactly one
  };
  const std::vector<testCase> cases = {
      {"no values", {}, 300, 0, {}},
      {"one value that fits", {300}, 300, 1, {0}},
      {"a debit brings the sum down", {500, -200}, 300, 1, {0, 1}},
      {"a debit that must be left out", {300, -200}, 300, 1, {0}},
      {"a debit with nothing to offset it is no subset", {-300, 600}, 300, 1, {0, 1}},
      {"all values too small", {100, 100}, 300, 0, {}},
      {"odd target from even values", {2, 4, 6, 8, 10, 12}, 13, 0, {}},
      {"one subset among many", {7, 11, 19, 23, 31}, 53, 1, {1, 2, 3}},
      {"an ambiguous pair", {100, 200, 300}, 300, 2, {}},
      {"equal values", {150, 150, 150}, 300, 2, {}},
  };
  for (const namedSearch& s : searches()) {
    for (const testCase& c : cases) {
      const subsetSolutions got = s.run(c.values, c.target);
      const std::string where = std::string(s.name) + ": " + c.name;
      EXPECT_EQ(got.count, c.count) << where;
      if (c.count == 1) {
        EXPECT_EQ(got.first, c.only) << where;
      }
      if (c.count == 2) {
        EXPECT_EQ(sumAt(c.values, got.first), c.target) << where;
        EXPECT_EQ(sumAt(c.values, got.second), c.target) << where;
        EXPECT_NE(got.first, got.second) << where;
      }
    }
  }
}

// Which subset comes first decides which rows become members and which rivals.
TEST(SubsetSearch, EachSearchGivesItsSubsetsInItsOwnOrder) {
  const std::vector<std::int64_t> values = {100, 200, 300};
  // For meet-in-the-middle h = 1. The empty first half needs 300 from {200, 300}, giving {2}. Then
  // first-half mask 1 needs 200, giving {0, 1}.
  const std::vector<std::pair<positions, positions>> want = {
      {{0, 1}, {2}},  // includes before it excludes, from the first value on
      {{2}, {0, 1}},  // first-half subsets in bit order, the empty one first
      {{2}, {0, 1}},  // largest values first
  };
  const std::vector<namedSearch> all = searches();
  for (std::size_t k = 0; k < all.size(); ++k) {
    const subsetSolutions got = all[k].run(values, 300);
    EXPECT_EQ(got.first, want[k].first) << all[k].name;
    EXPECT_EQ(got.second, want[k].second) << all[k].name;
  }
}

// Against every subset of random short lists with debits among them: the number found,
// capped at two, and that each found subset is distinct, ascending and sums up.
TEST(SubsetSearch, AgreesWithCountingEverySubset) {
  // A fixed seed makes every run check the same 300 rounds.
  std::mt19937_64 rng(20261214);
  std::uniform_int_distribution<std::int64_t> amount(-40, 60);
  std::uniform_int_distribution<std::size_t> length(0, 12);
  const std::vector<namedSearch> all = searches();
  for (int round = 0; round < 300; ++round) {
    std::vector<std::int64_t> values(length(rng));
    for (std::int64_t& v : values) {
      do v = amount(rng);
      while (v == 0);
    }
    // The target is positive, so the empty subset never counts, and the count below starts at mask
    // 1.
    const std::int64_t target = std::uniform_int_distribution<std::int64_t>(1, 80)(rng);
    int total = 0;
    for (std::uint32_t mask = 1; mask < (1u << values.size()); ++mask) {
      std::int64_t sum = 0;
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (mask >> i & 1) sum += values[i];
      }
      if (sum == target) ++total;
    }
    for (const namedSearch& s : all) {
      const subsetSolutions got = s.run(values, target);
      ASSERT_EQ(got.count, std::min(total, 2)) << s.name << " round " << round;
      const positions* found[] = {&got.first, &got.second};
      for (int k = 0; k < got.count; ++k) {
        EXPECT_TRUE(std::is_sorted(found[k]->begin(), found[k]->end())) << s.name;
        EXPECT_EQ(sumAt(values, *found[k]), target) << s.name;
      }
      if (got.count == 2) {
        EXPECT_NE(got.first, got.second) << s.name;
      }
    }
  }
}

// The evens 2 to 80 total 1640. The odd target 101 passes every bound, yet no subset reaches it,
// so budget 1 fails while a million proves there is none. A target of 10000 exceeds the total, so
// the first state settles before any state is counted.
TEST(SubsetSearch, MemoisedSearchRunsOutOfStates) {
  std::vector<std::int64_t> evens;
  for (std::int64_t v = 2; v <= 80; v += 2) evens.push_back(v);
  memoTables memo;
  struct testCase {
    const char* name;
    std::vector<std::int64_t> values;
    std::int64_t target;
    std::int64_t budget;
    bool ok;
    int count;
  };
  // With budget 2 and target 158, 80 then 78 reach zero for one subset. The third state, (2, 78),
  // then runs out, so the root never tries leaving 80 out. For {300, 300, 300}, the first value
  // alone and then the second alone are found before (2, 300) runs out.
  const std::vector<testCase> cases = {
      {"one state is not enough", evens, 101, 1, false, 0},
      {"one subset found before the budget ran out is not enough", evens, 158, 2, false, 0},
      {"two subsets found as the budget ran out", {300, 300, 300}, 300, 2, true, 2},
      {"a roomy budget proves there is none", evens, 101, 1'000'000, true, 0},
      {"beyond the total needs no state", evens, 10'000, 1, true, 0},
  };
  for (const testCase& c : cases) {
    const memoTables::outcome got = memo.search(c.values, c.target, c.budget);
    EXPECT_EQ(got.ok, c.ok) << c.name;
    EXPECT_EQ(got.solutions.count, c.count) << c.name;
  }
}

// The first 150000 ones settle at zero about 150000 frames deep, held on the walk's own stack.
// Leaving out the last of them finds the second subset.
TEST(SubsetSearch, LongListsOfSmallValuesDoNotExhaustTheStack) {
  const std::vector<std::int64_t> values(200'000, 1);
  memoTables memo;
  const memoTables::outcome got = memo.search(values, 150'000, 1'000'000);
  ASSERT_TRUE(got.ok);
  EXPECT_EQ(got.solutions.count, 2);
}

}  // namespace
}  // namespace matching
