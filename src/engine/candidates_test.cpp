/*
 * Checks that rivals are sorted and deduplicated, and that 100 rivals shrink to the 64 smallest.
 * Unknown and match-level discrepancies must be skipped, and an ambiguous row absent from the
 * contest must get an empty list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/engine_test.h"
#include "engine/steps_ic.h"

namespace engine {
namespace {

using namespace classification::entries;
namespace c = classification;

TEST(Candidates, DistinctAscendingAtMost64) {
  std::vector<std::int64_t> many;
  // The IDs run from 200 down to 101, so only sorting before the cut leaves 101 to 164.
  for (std::int64_t id = 200; id > 100; --id) many.push_back(id);
  const matching::Contest rivals = {
      {1, {9, 4, 9, 7, 4}},
      {2, many},
      {3, {5}},
      {4, {6}},
  };
  const std::vector<c::Discrepancy> discrepancies = {
      onRow(1, c::Ambiguous, 10), onRow(2, c::Ambiguous, 10),   onRow(3, c::Unknown, 10),
      onRow(5, c::Ambiguous, 10), onMatch(0, c::Ambiguous, 10), onRow(1, c::Ambiguous, 10),
  };
  std::vector<std::int64_t> smallest;
  for (std::int64_t id = 101; id <= 164; ++id) smallest.push_back(id);

  EXPECT_EQ(candidates(discrepancies, rivals),
            (CandidateMap{{1, {4, 7, 9}}, {2, smallest}, {5, {}}}));
}

}  // namespace
}  // namespace engine
