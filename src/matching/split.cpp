/*
 * Turns each reference whose expected rows and bank rows add up to the same amount into one split
 * match. Expected rows, and among the others only bank rows, are bucketed by the pool's reference
 * key number. Each key is tried once, at its first expected row, which sets the direction and the
 * day window for all of the key's rows. Matched positions are gathered during the loop and removed
 * from the pool only at the end, so the indices the loop reads stay valid.
 */
#include "matching/split.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "matching/days.h"
#include "matching/order.h"
#include "matching/stages_ic.h"
#include "temel/sayi.h"

namespace matching {
namespace {

// The total of the rows at the positions, or nothing when it passes 64 bits.
std::optional<std::int64_t> total(std::span<const domain::Transaction* const> rows,
                                  std::span<const std::size_t> positions) {
  std::int64_t sum = 0;
  for (std::size_t p : positions) {
    const auto next = temel::Topla(sum, rows[p]->AmountKurus);
    if (!next) return std::nullopt;
    sum = *next;
  }
  return sum;
}

}  // namespace

std::vector<Match> MatchSplits(Pool& pool) {
  const std::int64_t window = pool.policy().SplitWindowDays;
  // By the pool's numbered (counterparty, reference) keys.
  std::vector<std::uint32_t> keys(pool.expected.size());
  for (std::size_t i = 0; i < pool.expected.size(); ++i)
    keys[i] = pool.keysOf(*pool.expected[i]).ref;
  const KeyBuckets expectedByKey(keys, pool.keys().refCount());
  // Rows that are not bank rows keep RowKeys::kNone and fall in no real key's bucket.
  keys.assign(pool.others.size(), RowKeys::kNone);
  for (std::size_t j = 0; j < pool.others.size(); ++j) {
    const domain::Transaction& o = *pool.others[j];
    if (o.Source == domain::Bank) keys[j] = pool.keysOf(o).ref;
  }
  const KeyBuckets banksByKey(keys, pool.keys().refCount());

  std::vector<std::size_t> matchedExpected;
  std::vector<std::size_t> matchedOthers;
  std::vector<Match> matches;
  for (std::size_t i = 0; i < pool.expected.size(); ++i) {
    const domain::Transaction& t = *pool.expected[i];
    if (t.ExternalRef.empty()) continue;
    const std::uint32_t k = pool.keysOf(t).ref;
    const std::span<const std::size_t> members = expectedByKey.at(k);
    // members contains i, so it is never empty; acting only at its first position handles each key
    // once.
    if (members.front() != i) continue;

    // The window is measured from the key's first (earliest) expected row only.
    const auto fits = [&](const domain::Transaction& row) {
      return row.Direction == t.Direction && DayDiff(row.OccurredAt, t.OccurredAt) <= window;
    };
    // One unfit expected row leaves the whole key alone, while bank rows that miss the window or
    // direction are only left out of the match.
    if (!std::ranges::all_of(members, [&](std::size_t q) { return fits(*pool.expected[q]); }))
      continue;
    std::vector<std::size_t> banks;
    std::ranges::copy_if(banksByKey.at(k), std::back_inserter(banks),
                         [&](std::size_t j) { return fits(*pool.others[j]); });
    // Two rows would be a one-to-one pair, not a split.
    if (banks.empty() || members.size() + banks.size() < 3) continue;

    const auto expectedTotal = total(pool.expected, members);
    const auto bankTotal = total(pool.others, banks);
    if (!expectedTotal || !bankTotal || *expectedTotal != *bankTotal) continue;

    Match match{.Kind = "split", .ScoreBP = 10000, .TxIDs = {}};
    for (std::size_t q : members) match.TxIDs.push_back(pool.expected[q]->ID);
    for (std::size_t j : banks) match.TxIDs.push_back(pool.others[j]->ID);
    matches.push_back(std::move(match));
    matchedExpected.insert(matchedExpected.end(), members.begin(), members.end());
    matchedOthers.insert(matchedOthers.end(), banks.begin(), banks.end());
  }

  // remove needs ascending positions; the buckets of different keys do not overlap, so no position
  // repeats.
  std::ranges::sort(matchedExpected);
  std::ranges::sort(matchedOthers);
  pool.expected = remove(std::move(pool.expected), matchedExpected);
  pool.others = remove(std::move(pool.others), matchedOthers);
  return matches;
}

}  // namespace matching
