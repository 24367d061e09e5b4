#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "classification/classify_reference_test.h"
#include "engine/engine_test.h"
#include "matching/months_test.h"
#include "matching/tolerant_reference_test.h"

namespace engine {
namespace {

// The run with its indexed stages replaced by the plain walks, every other step as the
// run takes it, for books without confirmed matches.
Result plainRun(const std::vector<domain::Transaction>& book, const domain::Policy& policy) {
  std::map<std::string, std::vector<domain::Transaction>> byCurrency;
  for (domain::Transaction& t : matching::DeriveReferences(book, {}))
    byCurrency[t.Currency].push_back(std::move(t));
  Result result;
  matching::Contest rivals;
  for (const auto& [currency, rows] : byCurrency) {
    matching::Pool pool = matching::NewPool(rows, {}, policy);
    std::vector<matching::Match> found = matching::MatchExact(pool);
    std::ranges::copy(matching::MatchSplits(pool), std::back_inserter(found));
    std::ranges::copy(matching::reference::MatchTolerant(pool).matches, std::back_inserter(found));
    const matching::GroupResult groups = matching::MatchGroups(pool);
    std::ranges::copy(groups.matches, std::back_inserter(found));
    const matching::TolerantResult second = matching::reference::MatchTolerant(pool);
    std::ranges::copy(second.matches, std::back_inserter(found));
    const std::vector<matching::Match> matches = matching::JoinPayouts(found);

    std::set<std::int64_t> matched;
    for (const matching::Match& m : matches) matched.insert(m.TxIDs.begin(), m.TxIDs.end());
    for (const auto& [id, list] : groups.contest)
      for (std::int64_t rival : list)
        if (!matched.contains(rival)) rivals[id].push_back(rival);
    for (const auto& [id, list] : second.contest)
      rivals[id].insert(rivals[id].end(), list.begin(), list.end());
    const auto named = [](const matching::Contest& c, std::int64_t id) {
      return c.contains(id) && !c.at(id).empty();
    };
    std::vector<std::int64_t> ambiguous;
    for (const auto* side : {&pool.expected, &pool.others})
      for (const domain::Transaction* t : *side)
        if (named(groups.contest, t->ID) || named(second.contest, t->ID))
          ambiguous.push_back(t->ID);

    const std::size_t offset = result.Matches.size();
    for (classification::Discrepancy d :
         classification::reference::Classify(matches, groups.unsettled, ambiguous, pool, rows)) {
      if (d.MatchIdx) *d.MatchIdx += offset;
      result.Discrepancies.push_back(d);
    }
    result.Matches.insert(result.Matches.end(), matches.begin(), matches.end());
  }
  for (const classification::Discrepancy& d : result.Discrepancies) {
    if (d.Type != classification::Ambiguous || !d.TxID) continue;
    const std::vector<std::int64_t> recorded =
        rivals.contains(*d.TxID) ? rivals.at(*d.TxID) : std::vector<std::int64_t>{};
    const std::set<std::int64_t> distinct(recorded.begin(), recorded.end());
    std::vector<std::int64_t> ids(distinct.begin(), distinct.end());
    if (ids.size() > 64) ids.resize(64);
    result.Candidates[*d.TxID] = ids;
  }
  result.TxCount = book.size();
  return result;
}

// Rows two by two share a code in their descriptions, so that the rows a tie gives a
// reference stand in as copies among the caller's rows; every `foreign`-th row is in
// another currency.
std::vector<domain::Transaction> described(std::vector<domain::Transaction> book,
                                           std::int64_t foreign) {
  for (domain::Transaction& t : book) {
    t.Narrative = "ODEME TK" + std::to_string(100000 + t.ID / 2);
    if (t.ID % foreign == 0) t.Currency = "USD";
  }
  return book;
}

// Generated months under three policies, crowded and sparse: the run's matches, discrepancies and
// candidates, in their order, are those of the plain walks.
TEST(Run, AgreesWithThePlainWalksOnGeneratedMonths) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    // Even seeds draw most amounts freely, so that rows also meet no rival at all.
    std::vector<domain::Transaction> book =
        matching::testrows::monthMaker(seed, seed % 2 == 0 ? 10 : 70).month(50);
    domain::Policy policy = domain::DefaultPolicy();
    if (seed % 4 < 2) {
      book = described(std::move(book), seed % 4 == 0 ? 5 : 1000);
      policy.Currencies.push_back("USD");
      ASSERT_FALSE(matching::DerivedReferences(book, {}).empty()) << "seed " << seed;
    }
    if (seed % 3 == 1) {
      policy.MatchWindowDays = 2;
      policy.AmountToleranceBP = 300;
      policy.AmountHorizonDays = 8;
      policy.SplitWindowDays = 2;
    }
    if (seed % 3 == 2) policy.AmountHorizonDays = 3;
    const Result got = ranOK(book, {.Policy = policy});
    const Result want = plainRun(book, policy);
    EXPECT_EQ(got.Matches, want.Matches) << "seed " << seed;
    EXPECT_EQ(got.Discrepancies, want.Discrepancies) << "seed " << seed;
    EXPECT_EQ(got.Candidates, want.Candidates) << "seed " << seed;
    EXPECT_EQ(got.TxCount, want.TxCount) << "seed " << seed;
  }
}

}  // namespace
}  // namespace engine
