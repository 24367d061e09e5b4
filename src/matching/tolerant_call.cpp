/*
 * Holds one tolerant matching call over a Pool. The constructor copies per-row columns and builds
 * indexes by reference, party, amount and date. Left positions are the expected rows followed by
 * the open payouts at n_ + k; right positions are the pool's other rows. The candidate tests judge
 * one pair, while the naming and admitted functions count or list rows from the far side, so a
 * pass can require a single candidate both ways. pair and reverse mark rows used; contest reads
 * rows by pool position, so it must run before takeOut, which removes taken rows and renumbers the
 * pool.
 */
#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "matching/order.h"
#include "matching/tolerant_call_ic.h"
#include "temel/sayi.h"

namespace matching {
namespace {

// Upper amount bound used when an addition or scaling overflows.
constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int64_t>::max();

// For 3 days and a 50 bp amount gap, the score is 10000 - 300 - 50 = 9650. It never drops below 0.
std::int64_t score(std::int64_t days, std::int64_t deltaBP = 0) {
  return std::max<std::int64_t>(0, 10000 - 100 * days - deltaBP);
}

}  // namespace

// Index lookups span window + 2 days. Each row they find is checked again against window_ by the
// candidate tests.
tolerantCall::tolerantCall(Pool& pool)
    : pool_(pool),
      window_(pool.policy().MatchWindowDays),
      horizon_(pool.policy().AmountHorizonDays),
      reach_(pool.policy().MatchWindowDays + 2),
      n_(pool.expected.size()) {
  bankCreditsByAmount_.reserve(pool.others.size());
  const std::span<const payoutSlot> slots = pool.payouts();
  for (std::size_t k = 0; k < slots.size(); ++k) {
    // Payouts already joined are skipped. An open one gets number k, openSlots_ maps k back to its
    // slot, and it becomes left position n_ + k.
    if (slots[k].joined) continue;
    openPayoutsByAmount_.add(slots[k].tx->AmountKurus, openPayouts_.size());
    openPayouts_.push_back(slots[k].tx);
    payoutAt_.emplace_back(slots[k].tx->OccurredAt);
    openSlots_.push_back(k);
  }
  const RowKeys& keys = pool.keys();
  // Rows without a key keep kNone and so join no bucket. On the right, that covers every row not
  // from the bank.
  std::vector<std::uint32_t> refs(n_, RowKeys::kNone);
  std::vector<std::uint32_t> amounts(n_, RowKeys::kNone);
  leftKeys_.reserve(n_);
  boundLeft_.reserve(n_);
  leftAt_.reserve(n_);
  leftCredit_.reserve(n_);
  leftDebit_.reserve(n_);
  leftAmount_.reserve(n_);
  leftLimit_.reserve(n_);
  // Either index may take every row of its side; room not written to costs nothing.
  unboundExpected_.reserve(n_);
  expectedRefs_.reserve(n_);
  for (std::size_t i = 0; i < n_; ++i) {
    const domain::Transaction& t = *pool.expected[i];
    leftKeys_.push_back(pool.keysOf(t));
    boundLeft_.push_back(pool.refBindsExpected(t));
    leftAt_.emplace_back(t.OccurredAt);
    leftCredit_.push_back(t.Direction == domain::Credit);
    leftDebit_.push_back(t.Direction == domain::Debit);
    leftAmount_.push_back(t.AmountKurus);
    leftLimit_.push_back(pool.policy().TolerantLimit(t.AmountKurus));
    amounts[i] = leftKeys_[i].amount;
    refs[i] = leftKeys_[i].partyRef;
    // Each expected row goes into exactly one of the two spread indexes, the one banksOf will
    // search for it.
    if (boundLeft_[i]) {
      expectedRefs_.add(refs[i], t.OccurredAt, t.AmountKurus, i);
    } else {
      unboundExpected_.add(leftKeys_[i].party, t.OccurredAt, t.AmountKurus, i);
    }
  }
  expectedByRef_ = KeyBuckets(refs, keys.partyRefCount());
  expectedByAmount_ = KeyBuckets(amounts, keys.amountCount());
  const std::size_t m = pool.others.size();
  refs.assign(m, RowKeys::kNone);
  amounts.assign(m, RowKeys::kNone);
  rightKeys_.reserve(m);
  rightParty_.assign(m, RowKeys::kNone);
  boundRight_.reserve(m);
  rightAt_.reserve(m);
  rightCredit_.reserve(m);
  rightAmount_.reserve(m);
  unboundBanks_.reserve(m);
  bankRefs_.reserve(m);
  for (std::size_t j = 0; j < m; ++j) {
    const domain::Transaction& o = *pool.others[j];
    rightKeys_.push_back(pool.keysOf(o));
    boundRight_.push_back(pool.refBindsOther(o));
    rightAt_.emplace_back(o.OccurredAt);
    rightCredit_.push_back(o.Direction == domain::Credit);
    rightAmount_.push_back(o.AmountKurus);
    // Lets pair find a payout's marketplace row by ID, so that row is taken out too.
    if (o.Source == domain::Marketplace) marketplaceRows_.add(o.ID, j);
    // Only bank rows get a party, bucket keys and index entries. rightParty_ left at kNone marks
    // every other row.
    if (o.Source != domain::Bank) continue;
    rightParty_[j] = rightKeys_[j].party;
    refs[j] = rightKeys_[j].partyRef;
    amounts[j] = rightKeys_[j].amount;
    if (boundRight_[j]) {
      bankRefs_.add(refs[j], o.OccurredAt, o.AmountKurus, j);
    } else {
      unboundBanks_.add(rightParty_[j], o.OccurredAt, o.AmountKurus, j);
    }
    if (o.Direction == domain::Credit) bankCreditsByAmount_.add(o.AmountKurus, j);
  }
  bankByRef_ = KeyBuckets(refs, keys.partyRefCount());
  bankByAmount_ = KeyBuckets(amounts, keys.amountCount());
  // Sealed once every row has been added, before any lookup.
  for (spreadIndex* spread : {&unboundBanks_, &unboundExpected_, &bankRefs_, &expectedRefs_})
    spread->seal();
  for (PositionIndex* index : {&bankCreditsByAmount_, &openPayoutsByAmount_, &marketplaceRows_})
    index->seal();
  usedLeft_.assign(leftCount(), false);
  usedRight_.assign(rightCount(), false);
}

// Rejects a used bank row, a gap past the expected row's limit, a date beyond window_ or a
// reference conflict. Kind 0 means agreeing references, kind 1 equal amounts without them, kind 2
// a gap without them; only kinds 0 and 1 are usable. For example, 10000 against 10020 with a limit
// that allows 20 and no agreement is kind 2.
std::optional<candidate> tolerantCall::bankCandidate(std::size_t i, std::size_t j) const {
  // Both amounts are non-negative, so the difference cannot overflow.
  const std::int64_t delta = std::abs(rightAmount_[j] - leftAmount_[i]);
  if (usedRight_[j] || delta > leftLimit_[i]) return std::nullopt;
  const std::int64_t days = DayDiff(rightAt_[j], leftAt_[i]);
  if (days > window_ || refConflict(i, j)) return std::nullopt;
  const bool agree = refsAgree(i, j);
  const int kind = agree ? 0 : delta == 0 ? 1 : 2;
  return candidate{j, false, kind, agree || delta == 0, delta, days};
}

// i is the credit and j the debit that may reverse it. Amounts are not compared here:
// creditsNaming and admittedCreditsNaming reach the credits through the debit's mirror amount key.
std::optional<candidate> tolerantCall::debitCandidate(std::size_t i, std::size_t j) const {
  const std::int64_t days = DayDiff(leftAt_[j], leftAt_[i]);
  if (usedLeft_[j] || days > window_) return std::nullopt;
  // Unreferenced pairs compete but never reverse each other: only a shared reference
  // says that the debit takes back this very credit.
  const std::uint32_t ref = leftKeys_[i].ref;
  const bool agree = ref != RowKeys::kNone && ref == leftKeys_[j].ref;
  if (!agree && !(ref == RowKeys::kNone && leftKeys_[j].ref == RowKeys::kNone)) return std::nullopt;
  // An unreferenced pair is kind 1 and is never usable.
  return candidate{j, true, agree ? 0 : 1, agree, 0, days};
}

// Searches the index the constructor put row i in, by date within reach_ and amount within its
// limit. It keeps up to cap bank rows that pass bankCandidate.
void tolerantCall::banksOf(std::size_t i, std::size_t cap, std::vector<std::size_t>& out) const {
  const domain::Transaction& t = *pool_.expected[i];
  const std::int64_t limit = pool_.policy().TolerantLimit(t.AmountKurus);
  const std::int64_t day = dayNumber(t.OccurredAt);
  const spreadRange range{.from = day - reach_,
                          .to = day + reach_,
                          .lo = t.AmountKurus - limit,
                          .hi = temel::Topla(t.AmountKurus, limit).value_or(kMaxAmount)};
  const auto accept = [&](std::size_t j) { return bankCandidate(i, j).has_value(); };
  if (boundLeft_[i]) {
    bankRefs_.collect(leftKeys_[i].partyRef, range, cap, accept, out);
  } else {
    unboundBanks_.collect(leftKeys_[i].party, range, cap, accept, out);
  }
}

void tolerantCall::leftRowsNaming(std::size_t j, std::size_t cap,
                                  std::vector<std::size_t>& out) const {
  const domain::Transaction& o = *pool_.others[j];
  // An expected amount x has o within its limit only between these bounds: below o,
  // x's limit is at most o's; above it, x less its limit may not pass o's amount.
  const std::int64_t bp = pool_.policy().AmountToleranceBP;
  const std::int64_t day = dayNumber(o.OccurredAt);
  const spreadRange range{
      .from = day - reach_,
      .to = day + reach_,
      .lo = o.AmountKurus - pool_.policy().TolerantLimit(o.AmountKurus),
      .hi = temel::CarpBol(o.AmountKurus, 10000, 10000 - bp, temel::Yuvarlama::Asagi)
                .value_or(kMaxAmount)};
  // Unlike in banksOf, used expected rows must be skipped here, since bankCandidate checks only
  // the bank row's flag.
  const auto accept = [&](std::size_t q) {
    return !usedLeft_[q] && bankCandidate(q, j).has_value();
  };
  if (boundRight_[j]) {
    expectedRefs_.collect(rightKeys_[j].partyRef, range, cap, accept, out);
  } else {
    unboundExpected_.collect(rightParty_[j], range, cap, accept, out);
  }
  // Only a bank credit can settle an open payout, and only at the payout's exact amount.
  if (!rightCredit_[j]) return;
  const auto payouts = openPayoutsByAmount_.at(o.AmountKurus);
  for (std::size_t k : near(payoutAt_, payouts, nearRange(rightAt_[j], window_))) {
    if (out.size() >= cap) return;
    if (!usedLeft_[n_ + k] && DayDiff(rightAt_[j], payoutAt_[k]) <= window_ &&
        !pool_.payoutConflict(*openPayouts_[k], o))
      out.push_back(n_ + k);
  }
}

void tolerantCall::creditsNaming(std::size_t q, std::size_t cap,
                                 std::vector<std::size_t>& out) const {
  // The expected rows of the debit's counterparty and amount in the other direction:
  // credits.
  const auto credits = expectedByAmount_.at(leftKeys_[q].mirror);
  for (std::size_t i : near(leftAt_, credits, nearRange(leftAt_[q], window_))) {
    if (out.size() >= cap) return;
    if (!usedLeft_[i] && debitCandidate(i, q)) out.push_back(i);
  }
}

// Counts, up to cap, the unused left rows that admit bank j in this pass. Kind 0 rows come through
// the reference bucket, kind 1 rows from pass 1 through the amount bucket, and open payouts count
// as kind 0 when references agree.
int tolerantCall::admittedNaming(std::size_t j, int pass, int cap) const {
  const nearRange window(rightAt_[j], window_);
  int count = 0;
  const auto admits = [&](std::size_t q, int kind) {
    if (usedLeft_[q]) return;
    const auto c = bankCandidate(q, j);
    if (c && c->kind == kind) ++count;
  };
  // Agreeing references give kind 0 and equal amounts without them kind 1, so the two
  // lists count no row twice. A row without a reference has no reference key, and no
  // key has no rows.
  for (std::size_t q : near(leftAt_, expectedByRef_.at(rightKeys_[j].partyRef), window)) {
    // The count stops at cap; a pass pairs only when the count is exactly 1.
    if (count >= cap) return count;
    admits(q, 0);
  }
  if (pass >= 1) {
    const auto same = expectedByAmount_.at(rightKeys_[j].amount);
    for (std::size_t q : near(leftAt_, same, window)) {
      if (count >= cap) return count;
      admits(q, 1);
    }
  }
  if (!rightCredit_[j]) return count;
  const domain::Transaction& o = *pool_.others[j];
  const auto payouts = openPayoutsByAmount_.at(o.AmountKurus);
  for (std::size_t k : near(payoutAt_, payouts, window)) {
    if (count >= cap) return count;
    const domain::Transaction& x = *openPayouts_[k];
    if (usedLeft_[n_ + k] || DayDiff(rightAt_[j], payoutAt_[k]) > window_ ||
        pool_.payoutConflict(x, o))
      continue;
    if ((payoutRefsAgree(x, o) ? 0 : 1) <= pass) ++count;
  }
  return count;
}

// Counts, up to cap, the unused credits that debit q could reverse at a kind no greater than pass.
int tolerantCall::admittedCreditsNaming(std::size_t q, int pass, int cap) const {
  const auto credits = expectedByAmount_.at(leftKeys_[q].mirror);
  int count = 0;
  for (std::size_t i : near(leftAt_, credits, nearRange(leftAt_[q], window_))) {
    if (count >= cap) break;
    if (usedLeft_[i]) continue;
    if (const auto c = debitCandidate(i, q); c && c->kind <= pass) ++count;
  }
  return count;
}

// walkAdmitted stops once the callback returns false, so each row counts at most two of its own
// candidates. A positive debit then adds the credits naming it, up to the same two. Right rows
// that are used or not from the bank keep the values the caller set.
void tolerantCall::countAdmitted(int pass, std::vector<int>& degL, std::vector<int>& degR) const {
  constexpr int kEnough = 2;
  for (std::size_t i = 0; i < leftCount(); ++i) {
    int own = 0;
    walkAdmitted(i, pass, [&](const candidate&) { return ++own < kEnough; });
    degL[i] = own;
  }
  for (std::size_t q = 0; q < n_; ++q) {
    if (usedLeft_[q] || !leftDebit_[q] || leftAmount_[q] <= 0 || degL[q] >= kEnough) continue;
    degL[q] += admittedCreditsNaming(q, pass, kEnough - degL[q]);
  }
  for (std::size_t j = 0; j < rightCount(); ++j) {
    // Only bank rows are numbered by party.
    if (!usedRight_[j] && rightParty_[j] != RowKeys::kNone)
      degR[j] = admittedNaming(j, pass, kEnough);
  }
}

// Lists, for each unmatched row, up to kMaxRivals IDs it competes with. record trims longer lists
// and stores nothing for an empty one.
Contest tolerantCall::contest() const {
  Contest out;
  std::vector<std::size_t> positions;
  const auto record = [&](std::int64_t id, std::vector<std::int64_t> rivals) {
    if (rivals.size() > kMaxRivals) rivals.resize(kMaxRivals);
    if (!rivals.empty()) out[id] = std::move(rivals);
  };
  for (std::size_t i = 0; i < leftCount(); ++i) {
    if (usedLeft_[i]) continue;
    std::vector<std::int64_t> own;
    const auto partner = [&](const candidate& c) {
      own.push_back(partnerID(c));
      return own.size() < kMaxRivals;
    };
    // A payout position has only bank rows to name.
    if (i >= n_) {
      walkPayoutBanks(i, partner);
      record(leftID(i), std::move(own));
      continue;
    }
    const domain::Transaction& t = *pool_.expected[i];
    positions.clear();
    banksOf(i, kMaxRivals, positions);
    for (std::size_t j : positions) own.push_back(pool_.others[j]->ID);
    if (own.size() < kMaxRivals && leftCredit_[i] && leftAmount_[i] != 0)
      walkDebits(i, nearRange(leftAt_[i], window_), partner);
    if (t.Direction != domain::Debit || t.AmountKurus <= 0) {
      record(t.ID, std::move(own));
      continue;
    }
    // A debit also hears from the credits it may reverse, each when that credit's own
    // walk reaches it: the earlier credits before its own candidates, the later after.
    positions.clear();
    creditsNaming(i, kMaxRivals, positions);
    // upper_bound needs positions in ascending order. It splits the credits at i, the debit's own
    // position.
    const auto later = std::ranges::upper_bound(positions, i);
    std::vector<std::int64_t> rivals;
    for (auto p = positions.begin(); p != later; ++p) rivals.push_back(pool_.expected[*p]->ID);
    rivals.insert(rivals.end(), own.begin(), own.end());
    for (auto p = later; p != positions.end(); ++p) rivals.push_back(pool_.expected[*p]->ID);
    record(t.ID, std::move(rivals));
  }
  // Each unmatched bank row lists the left rows that name it.
  for (std::size_t j = 0; j < rightCount(); ++j) {
    if (usedRight_[j] || pool_.others[j]->Source != domain::Bank) continue;
    positions.clear();
    leftRowsNaming(j, kMaxRivals, positions);
    std::vector<std::int64_t> rivals;
    for (std::size_t p : positions) rivals.push_back(leftID(p));
    record(pool_.others[j]->ID, std::move(rivals));
  }
  return out;
}

Match tolerantCall::pair(std::size_t i, const candidate& c) {
  usedLeft_[i] = true;
  usedRight_[c.j] = true;
  takenRight_.push_back(c.j);
  const domain::Transaction& o = *pool_.others[c.j];
  if (i < n_) {
    const domain::Transaction& t = *pool_.expected[i];
    // Only expected rows are queued here; payout positions lie past the expected rows and name
    // none of them.
    takenLeft_.push_back(i);
    // The gap is in basis points of the expected amount. With a non-positive amount it counts as
    // 0, and the score uses days alone.
    const std::int64_t deltaBP =
        t.AmountKurus > 0 ? domain::BasisPoints(c.delta, t.AmountKurus) : 0;
    return {.Kind = "tolerant", .ScoreBP = score(c.days, deltaBP), .TxIDs = {t.ID, o.ID}};
  }
  const domain::Transaction& x = *openPayouts_[i - n_];
  // Marks the pool's slot joined, so a later call over this pool leaves the payout out.
  pool_.payouts()[openSlots_[i - n_]].joined = true;
  // The payout row itself may already have left the pool with its group.
  // Of rows sharing an ID, the last stands for it, as it would in a map by ID.
  if (const auto rows = marketplaceRows_.at(x.ID); !rows.empty())
    takenRight_.push_back(rows.back());
  return {.Kind = "payout", .ScoreBP = score(c.days), .TxIDs = {x.ID, o.ID}};
}

Match tolerantCall::reverse(std::size_t i, const candidate& c) {
  usedLeft_[i] = true;
  usedLeft_[c.j] = true;
  takenLeft_.push_back(i);
  takenLeft_.push_back(c.j);
  return {.Kind = "reversal",
          .ScoreBP = score(c.days),
          .TxIDs = {pool_.expected[i]->ID, pool_.expected[c.j]->ID}};
}

// Both lists are sorted before removal. Every position held by this call is stale afterwards.
void tolerantCall::takeOut() {
  std::ranges::sort(takenLeft_);
  std::ranges::sort(takenRight_);
  pool_.expected = remove(std::move(pool_.expected), takenLeft_);
  pool_.others = remove(std::move(pool_.others), takenRight_);
}

}  // namespace matching
