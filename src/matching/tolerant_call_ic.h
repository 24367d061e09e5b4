#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "domain/domain.h"
#include "matching/days.h"
#include "matching/match.h"
#include "matching/near_ic.h"
#include "matching/pool.h"
#include "matching/refs.h"
#include "matching/stages_ic.h"
#include "matching/tolerant_keys_ic.h"

namespace matching {

// One possible partner of a left row.
struct candidate {
  std::size_t j = 0;    // a right position, or a left position when `left` is set
  bool left = false;    // the partner is an expected debit that may reverse the row
  int kind = 0;         // 0: references agree; 1: equal amounts; 2: within the tolerance only
  bool usable = false;  // may be matched; an unusable candidate still competes
  std::int64_t delta = 0;
  std::int64_t days = 0;
};

// The indexes, used flags and removals of one tolerant call. Left positions are the
// pool's expected rows followed by the open payouts; right positions are the pool's
// other rows. Nothing leaves the pool before `takeOut`, so positions stay valid.
class tolerantCall {
 public:
  explicit tolerantCall(Pool& pool);

  std::size_t leftCount() const { return n_ + openPayouts_.size(); }
  std::size_t rightCount() const { return pool_.others.size(); }
  std::int64_t leftID(std::size_t i) const { return leftRow(i).ID; }
  std::int64_t partnerID(const candidate& c) const {
    return c.left ? pool_.expected[c.j].ID : pool_.others[c.j].ID;
  }

  // Hands the candidates of left row i to `visit` in order until it answers false.
  // Used rows are never candidates.
  template <class Visit>
  void walk(std::size_t i, Visit&& visit) const;

  // Whether an unused row of the same amount within the horizon competes with left row
  // i or with the candidate's row for the pair.
  bool hasRival(std::size_t i, const candidate& c) const;

  // Pairs left row i with its bank candidate: a "tolerant" or a "payout" match.
  Match pair(std::size_t i, const candidate& c);
  // Pairs the expected credit i with its expected debit: a "reversal" match.
  Match reverse(std::size_t i, const candidate& c);

  // Takes every matched row out of the pool; the call is over after it.
  void takeOut();

 private:
  const domain::Transaction& leftRow(std::size_t i) const {
    return i < n_ ? pool_.expected[i] : openPayouts_[i - n_];
  }
  template <class Visit>
  bool walkBanks(std::size_t i, Visit& visit) const;
  template <class Visit>
  void walkDebits(std::size_t i, Visit& visit) const;
  template <class Visit>
  void walkPayoutBanks(std::size_t i, Visit& visit) const;

  bool bankRivalOfExpected(std::size_t i, std::size_t j) const;
  bool bankRivalOfPayout(std::size_t i, std::size_t j) const;
  bool expectedRivalOfBank(std::size_t i, std::size_t j) const;
  bool payoutRivalOfBank(std::size_t i, std::size_t j) const;

  Pool& pool_;
  std::int64_t window_;
  std::int64_t horizon_;
  std::size_t n_;
  // Copies of the open payouts' rows and the slots they came from, in slot order.
  std::vector<domain::Transaction> openPayouts_;
  std::vector<std::size_t> openSlots_;

  positionIndex<bankKey, bankKeyHash> bankByParty_;
  positionIndex<std::int64_t> bankCreditsByAmount_;
  positionIndex<debitKey, debitKeyHash> expectedDebits_;
  positionIndex<AmountKey, AmountKeyHash> bankByAmount_;
  positionIndex<AmountKey, AmountKeyHash> expectedByAmount_;
  positionIndex<std::int64_t> openPayoutsByAmount_;  // offsets into openPayouts_
  std::unordered_map<std::int64_t, std::size_t> marketplaceRows_;

  std::vector<bool> usedLeft_;
  std::vector<bool> usedRight_;
  std::vector<std::size_t> takenLeft_;
  std::vector<std::size_t> takenRight_;
};

template <class Visit>
void tolerantCall::walk(std::size_t i, Visit&& visit) const {
  if (usedLeft_[i]) return;
  if (i >= n_) {
    walkPayoutBanks(i, visit);
    return;
  }
  const domain::Transaction& t = pool_.expected[i];
  if (!walkBanks(i, visit)) return;
  if (t.Direction == domain::Credit && t.AmountKurus != 0) walkDebits(i, visit);
}

template <class Visit>
bool tolerantCall::walkBanks(std::size_t i, Visit& visit) const {
  const domain::Transaction& t = pool_.expected[i];
  const std::int64_t limit = pool_.policy().TolerantLimit(t.AmountKurus);
  const auto banks = positionsAt(bankByParty_, {t.CounterpartyRef, t.Direction});
  for (std::size_t j : near(pool_.others, banks, t.OccurredAt, window_)) {
    const domain::Transaction& o = pool_.others[j];
    // Both amounts are non-negative, so the difference cannot overflow. Most rows of a
    // party differ by more than the limit, so the amount is tested before the date.
    const std::int64_t delta = std::abs(o.AmountKurus - t.AmountKurus);
    if (usedRight_[j] || delta > limit) continue;
    const std::int64_t days = DayDiff(o.OccurredAt, t.OccurredAt);
    if (days > window_ || pool_.RefConflict(t, o)) continue;
    const bool agree = RefsAgree(t, o);
    const int kind = agree ? 0 : delta == 0 ? 1 : 2;
    if (!visit(candidate{j, false, kind, agree || delta == 0, delta, days})) return false;
  }
  return true;
}

template <class Visit>
void tolerantCall::walkDebits(std::size_t i, Visit& visit) const {
  const domain::Transaction& t = pool_.expected[i];
  const auto debits = positionsAt(expectedDebits_, {t.CounterpartyRef, t.AmountKurus});
  for (std::size_t j : near(pool_.expected, debits, t.OccurredAt, window_)) {
    const domain::Transaction& u = pool_.expected[j];
    const std::int64_t days = DayDiff(u.OccurredAt, t.OccurredAt);
    if (usedLeft_[j] || days > window_) continue;
    // Unreferenced pairs compete but never reverse each other: only a shared reference
    // says that the debit takes back this very credit.
    const bool agree = RefsAgree(t, u);
    if (!agree && !(t.ExternalRef.empty() && u.ExternalRef.empty())) continue;
    if (!visit(candidate{j, true, agree ? 0 : 1, agree, 0, days})) return;
  }
}

template <class Visit>
void tolerantCall::walkPayoutBanks(std::size_t i, Visit& visit) const {
  const domain::Transaction& x = openPayouts_[i - n_];
  const bool pairable = pool_.payouts()[openSlots_[i - n_]].pairable;
  const auto banks = positionsAt(bankCreditsByAmount_, x.AmountKurus);
  for (std::size_t j : near(pool_.others, banks, x.OccurredAt, window_)) {
    const domain::Transaction& b = pool_.others[j];
    const std::int64_t days = DayDiff(b.OccurredAt, x.OccurredAt);
    if (usedRight_[j] || days > window_ || pool_.payoutConflict(x, b)) continue;
    const int kind = payoutRefsAgree(x, b) ? 0 : 1;
    if (!visit(candidate{j, false, kind, pairable, 0, days})) return;
  }
}

}  // namespace matching
