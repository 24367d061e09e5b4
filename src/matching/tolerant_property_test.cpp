#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "matching/matching.h"
#include "matching/months_test.h"
#include "matching/tolerant_cases_test.h"
#include "matching/tolerant_reference_test.h"

namespace matching {
namespace {

using namespace testrows;

// Policies that move the window, the tolerance and the horizon, so that the indexes'
// day and amount ranges are tried at other widths than the defaults.
domain::Policy policyFor(std::uint64_t seed) {
  domain::Policy policy = domain::DefaultPolicy();
  switch (seed % 3) {
    case 1:
      policy.MatchWindowDays = 1;
      policy.AmountToleranceBP = 400;
      policy.AmountHorizonDays = 5;
      break;
    case 2:
      policy.MatchWindowDays = 6;
      policy.AmountToleranceBP = 9;
      policy.AmountHorizonDays = 6;
      break;
    default:
      break;
  }
  return policy;
}

void expectSameCall(Pool& indexed, Pool& plain, const char* call, std::uint64_t seed) {
  const TolerantResult got = MatchTolerant(indexed);
  const TolerantResult want = reference::MatchTolerant(plain);
  EXPECT_EQ(got.matches, want.matches) << call << ", seed " << seed;
  // Lists compare in the order they were recorded, not only as sets.
  EXPECT_EQ(sorted(got.contest), sorted(want.contest)) << call << ", seed " << seed;
  EXPECT_EQ(ids(indexed.expected), ids(plain.expected)) << call << ", seed " << seed;
  EXPECT_EQ(ids(indexed.others), ids(plain.others)) << call << ", seed " << seed;
  EXPECT_EQ(joinedIDs(indexed), joinedIDs(plain)) << call << ", seed " << seed;
}

// Both tolerant calls of a run, on the pools the earlier stages leave, against the walk
// over every row.
TEST(MatchTolerant, AgreesWithThePlainWalkOnGeneratedMonths) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const std::vector<domain::Transaction> book = monthMaker(seed).month(60);
    Pool indexed = NewPool(book, {}, policyFor(seed));
    MatchExact(indexed);
    MatchSplits(indexed);
    Pool plain = indexed;
    expectSameCall(indexed, plain, "first call", seed);
    MatchGroups(indexed);
    MatchGroups(plain);
    expectSameCall(indexed, plain, "second call", seed);
  }
}

// Rows crowded on one day and a handful of amounts, where the counters and the rivals
// lists stop early: every list must still be the first 64 of the full walk.
TEST(MatchTolerant, AgreesWithThePlainWalkOnACrowdedDay) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    std::vector<domain::Transaction> book;
    std::mt19937_64 random(seed);
    for (std::int64_t id = 1; id <= 400; ++id) {
      const std::int64_t amounts[] = {100'000, 100'300, 100'000, 250'000};
      book.push_back(row(id, id % 2 == 0 ? domain::Psp : domain::Bank, id % 7 == 0 ? "R1" : "",
                         amounts[random() % 4], at(3, static_cast<int>(random() % 3)),
                         id % 11 == 0 ? domain::Debit : domain::Credit));
    }
    Pool indexed = NewPool(book, {}, domain::DefaultPolicy());
    Pool plain = indexed;
    expectSameCall(indexed, plain, "crowded day", seed);
  }
}

// A crowded day on which references bind rows: shared ones that bank and expected rows
// both carry, one that only marketplace rows of another counterparty carry besides the
// bank, references of one row only, none at all, and rows outside the pool that still
// lend their references. A bound row meets only its own reference's rows, an unbound one
// the other side's unbound rows, and both kinds of list reach the rivals cap.
TEST(MatchTolerant, AgreesWithThePlainWalkOnACrowdedDayOfConflictingReferences) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    std::vector<domain::Transaction> book;
    IDSet excluded;
    std::mt19937_64 random(seed);
    for (std::int64_t id = 1; id <= 900; ++id) {
      const std::int64_t amounts[] = {100'000, 100'300, 100'000, 250'000};
      const std::string refs[] = {"",  "", "", "R1", "R1", "R1", "R2", "U" + std::to_string(id),
                                  "M1"};
      const bool elsewhere = id % 10 == 0;
      const domain::SourceType source = id % 23 == 0  ? domain::Marketplace
                                        : id % 2 == 0 ? domain::Psp
                                                      : domain::Bank;
      book.push_back(row(id, source, refs[random() % 9], amounts[random() % 4],
                         at(3, static_cast<int>(random() % 3)),
                         id % 11 == 0 ? domain::Debit : domain::Credit,
                         elsewhere || source == domain::Marketplace ? "hepsiburada" : "trendyol"));
      if (id % 17 == 0) excluded.insert(id);
    }
    Pool indexed = NewPool(book, excluded, domain::DefaultPolicy());
    Pool plain = indexed;
    const TolerantResult got = MatchTolerant(indexed);
    const TolerantResult want = reference::MatchTolerant(plain);
    EXPECT_EQ(got.matches, want.matches) << "seed " << seed;
    EXPECT_EQ(sorted(got.contest), sorted(want.contest)) << "seed " << seed;
    EXPECT_EQ(ids(indexed.expected), ids(plain.expected)) << "seed " << seed;
    EXPECT_EQ(ids(indexed.others), ids(plain.others)) << "seed " << seed;
    // The case is only worth its rows while lists of both kinds are cut at the cap.
    const auto full = [&](const std::string& ref) {
      return std::ranges::any_of(book, [&](const domain::Transaction& t) {
        const auto list = want.contest.find(t.ID);
        return t.ExternalRef == ref && list != want.contest.end() &&
               list->second.size() == kMaxRivals;
      });
    };
    EXPECT_TRUE(full("R1")) << "seed " << seed;
    EXPECT_TRUE(full("")) << "seed " << seed;
  }
}

}  // namespace
}  // namespace matching
