#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "matching/rows_test.h"
#include "matching/tolerant.h"

// Cases of one tolerant call on a pool built directly from the book.
namespace matching::testrows {

// A Contest in key order, so that whole contests compare in one expectation.
using Rivals = std::map<std::int64_t, std::vector<std::int64_t>>;

inline Rivals sorted(const Contest& contest) { return {contest.begin(), contest.end()}; }

struct TolerantCase {
  const char* name;
  std::vector<domain::Transaction> book;
  std::vector<Match> want;
  std::vector<std::int64_t> expectedLeft;
  std::vector<std::int64_t> othersLeft;
  Rivals contest;
  // Payouts that the group stage has settled before the call.
  std::vector<std::int64_t> pairable = {};
  // Payouts whose slots are joined after the call.
  std::vector<std::int64_t> joined = {};
};

inline std::vector<std::int64_t> joinedIDs(const Pool& pool) {
  std::vector<std::int64_t> out;
  for (const payoutSlot& slot : pool.payouts())
    if (slot.joined) out.push_back(slot.tx->ID);
  return out;
}

inline void runTolerantCases(std::span<const TolerantCase> cases) {
  for (const TolerantCase& c : cases) {
    Pool pool = NewPool(c.book, {}, domain::DefaultPolicy());
    for (std::int64_t id : c.pairable) pool.settlePayout(id);
    const TolerantResult got = MatchTolerant(pool);
    EXPECT_EQ(got.matches, c.want) << c.name;
    EXPECT_EQ(ids(pool.expected), c.expectedLeft) << c.name;
    EXPECT_EQ(ids(pool.others), c.othersLeft) << c.name;
    EXPECT_EQ(sorted(got.contest), c.contest) << c.name;
    EXPECT_EQ(joinedIDs(pool), c.joined) << c.name;
  }
}

}  // namespace matching::testrows
