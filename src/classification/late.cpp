/*
 * Finds, for each remaining row, rows on the other side that lie beyond the match window, and
 * turns them into timing or ambiguous entries. pairLate stores up to two partner places per row in
 * partners_, and partnerDecision reads them for a row and for its partner. Reference buckets
 * supply partners at any distance. Amount buckets, read in time order, supply the others within
 * the horizon. hasRival and inLateSplit read the same buckets and the remaining flags.
 */
#include <algorithm>
#include <chrono>

#include "classification/classifier_ic.h"
#include "temel/sayi.h"

namespace classification {

namespace {

// The instant `days` whole days before `at`.
temel::Zaman daysBefore(const temel::Zaman& at, std::int64_t days) {
  // Days become 24-hour steps back, so with days 31 the result is 744 hours earlier.
  return at.Ekle(-std::chrono::hours(24 * days));
}

}  // namespace

Classifier::latePartners Classifier::findLatePartners(const domain::Transaction& t) const {
  constexpr std::size_t kEnough = 2;
  const std::int64_t window = refs_.policy().MatchWindowDays;
  const std::int64_t horizon = refs_.policy().AmountHorizonDays;
  const Kind kind = kindOf(t);
  const bool expected = expectedKind(kind);
  latePartners found;
  // Places fit in 32 bits, as the pool's positions do.
  const auto add = [&](std::size_t i) {
    // Returns true on the second partner, and every caller stops there, so at most two places are
    // stored.
    found.at[found.count++] = static_cast<std::uint32_t>(i);
    return found.count == kEnough;
  };
  // Rows whose references agree pair at any distance beyond the window, either way.
  for (std::size_t i : byRef(t)) {
    const domain::Transaction& x = *rows_[i];
    // Skips rows that are on t's side, already settled, of the other direction, of a different
    // exact amount, or inside the window.
    if (expectedAt(i) == expected || !remaining(i) || kinds_[i].direction != kind.direction ||
        x.AmountKurus != t.AmountKurus || matching::DayDiff(x.OccurredAt, t.OccurredAt) <= window)
      continue;
    if (add(i)) return found;
  }
  // Any other pair lies beyond the window and within the horizon, the non-expected row
  // not the earlier one; only that stretch of the other side is read.
  const auto other = [&](const domain::Transaction& x) {
    const domain::Transaction& e = expected ? t : x;
    const domain::Transaction& o = expected ? x : t;
    // Rows whose references agree are left to the reference loop above, and a row with a reference
    // conflict is not a partner.
    return !matching::RefsAgree(e, o) && !refs_.RefConflict(e, o);
  };
  const Bucket rows = opposite(t);
  if (expected) {
    const auto after = since(rows, t.OccurredAt);
    // The rows after t that are still inside the window form a prefix. With window 3, rows 1 and 3
    // days later are passed over, and a row 4 days later is the first one read.
    const auto beyond = std::ranges::partition_point(after, [&](std::size_t i) {
      return matching::DayDiff(rows_[i]->OccurredAt, t.OccurredAt) <= window;
    });
    for (auto it = beyond; it != after.end(); ++it) {
      const domain::Transaction& o = *rows_[*it];
      if (matching::DayDiff(o.OccurredAt, t.OccurredAt) > horizon) break;
      if (!other(o)) continue;
      if (add(*it)) break;
    }
    return found;
  }
  // The read starts one day beyond the horizon, and rows there that are still past it are skipped
  // below.
  for (std::size_t i : since(rows, daysBefore(t.OccurredAt, horizon + 1))) {
    const domain::Transaction& e = *rows_[i];
    const std::int64_t days = matching::DayDiff(e.OccurredAt, t.OccurredAt);
    // Walking forward toward t, once a row is later than t or inside the window, so is every later
    // row. With window 3 and horizon 30, a row 10 days before t is kept, and a row 2 days before
    // ends the scan.
    if (t.OccurredAt < e.OccurredAt || days <= window) break;
    if (days > horizon || !other(e)) continue;
    if (add(i)) break;
  }
  return found;
}

void Classifier::pairLate(std::span<const domain::Transaction* const> expected,
                          std::span<const domain::Transaction* const> others) {
  // Every place starts with no partners, so rows not passed in here have none.
  partners_.assign(rows_.size(), {});
  for (const auto side : {expected, others}) {
    for (const domain::Transaction* t : side)
      if (const std::size_t i = place(*t); i < rows_.size()) partners_[i] = findLatePartners(*t);
  }
}

// Whether t is part of a late split: exactly one remaining expected row in t's reference bucket,
// and at least two remaining bank rows of its direction that sum exactly to its amount, one of
// them beyond the split window. An expected 10000 kuruş against bank rows of 6000 and 4000, one of
// them 5 days away under a 3-day window, gives true.
bool Classifier::inLateSplit(const domain::Transaction& t) const {
  const Bucket bucket = byRef(t);
  const domain::Transaction* e = nullptr;
  std::size_t eAt = 0;
  for (std::size_t i : bucket) {
    if (!remaining(i) || !expectedAt(i)) continue;
    // A second remaining expected row on the same reference key leaves no single row to split.
    if (e != nullptr) return false;
    e = rows_[i];
    eAt = i;
  }
  if (e == nullptr) return false;

  // The rows of the bucket, t among them, share the counterparty of the reference key.
  const auto splitRow = [&](const Kind& kind, bool remains) {
    return remains && is(kind.source, bank_) && kind.direction == kinds_[eAt].direction;
  };
  // t must be the expected row itself or one of the bank rows that could split it.
  if (t.ID != e->ID && !splitRow(kindOf(t), remaining(t))) return false;

  std::size_t count = 0;
  std::optional<std::int64_t> sum = 0;
  bool late = false;
  for (std::size_t i : bucket) {
    if (!splitRow(kinds_[i], remaining(i))) continue;
    const domain::Transaction& x = *rows_[i];
    ++count;
    // The sum is only added to while it holds a value, and an empty sum never equals the expected
    // amount below.
    if (sum) sum = temel::Topla(*sum, x.AmountKurus);
    late = late || matching::DayDiff(x.OccurredAt, e->OccurredAt) > refs_.policy().SplitWindowDays;
  }
  return count >= 2 && sum == e->AmountKurus && late;
}

std::optional<Discrepancy> Classifier::partnerDecision(const domain::Transaction& t) const {
  const std::size_t i = place(t);
  // A place past partners_, which happens before pairLate runs or for a row it was not given,
  // yields no decision, and so does a row with no partner.
  if (i >= partners_.size() || partners_[i].count == 0) return std::nullopt;
  const latePartners& partners = partners_[i];
  if (partners.count == 1) {
    const domain::Transaction& q = *rows_[partners.at[0]];
    // A timing entry needs a one-to-one pair: q also has a single partner, neither ID is marked
    // ambiguous, and no third row could stand in for either of the two.
    if (partners_[partners.at[0]].count == 1 && !ambiguous(t.ID) && !ambiguous(q.ID) &&
        !hasRival(t, q.ID) && !hasRival(q, t.ID)) {
      Discrepancy timing = rowEntry(t, Timing, 0);
      timing.PartnerID = q.ID;
      return timing;
    }
  }
  // Two partners or a contested single one give an ambiguous entry for t's full amount.
  return rowEntry(t, Ambiguous, t.AmountKurus);
}

// A rival is any other remaining row on the opposite side that could be the same money,
// at any distance when the references agree, else within the horizon.
bool Classifier::hasRival(const domain::Transaction& r, std::int64_t excluded) const {
  const Kind kind = kindOf(r);
  const bool expected = expectedKind(kind);
  for (std::size_t i : byRef(r)) {
    const domain::Transaction& x = *rows_[i];
    if (x.ID != excluded && expectedAt(i) != expected && remaining(i) &&
        kinds_[i].direction == kind.direction && x.AmountKurus == r.AmountKurus)
      return true;
  }
  const std::int64_t horizon = refs_.policy().AmountHorizonDays;
  for (std::size_t i : since(opposite(r), daysBefore(r.OccurredAt, horizon + 1))) {
    const domain::Transaction& x = *rows_[i];
    const std::int64_t days = matching::DayDiff(x.OccurredAt, r.OccurredAt);
    // Later rows only drift further past the horizon, so the scan ends, while earlier rows past it
    // are only skipped.
    if (r.OccurredAt <= x.OccurredAt && days > horizon) break;
    if (x.ID == excluded || days > horizon) continue;
    // RefConflict gets the expected row first, whichever of r and x that is.
    if (!refs_.RefConflict(expected ? r : x, expected ? x : r)) return true;
  }
  return false;
}

}  // namespace classification
