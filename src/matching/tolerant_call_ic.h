#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "domain/domain.h"
#include "matching/contest.h"
#include "matching/days.h"
#include "matching/match.h"
#include "matching/near_ic.h"
#include "matching/pool.h"
#include "matching/position_index.h"
#include "matching/spread_ic.h"
#include "matching/stages_ic.h"
#include "temel/zaman.h"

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
    return c.left ? pool_.expected[c.j]->ID : pool_.others[c.j]->ID;
  }

  // Hands the candidates of left row i that a pass admits (kind 0 in pass 0, kinds 0
  // and 1 in pass 1) to `visit` in walk order until it answers false. Used rows are
  // never candidates.
  template <class Visit>
  void walkAdmitted(std::size_t i, int pass, Visit&& visit) const;

  // The number of candidates that a pass admits for each left and each right row,
  // counted only up to 2: the passes only ask whether a count is exactly 1, and a row
  // that the whole crowd of a month competes for would otherwise cost the crowd.
  void countAdmitted(int pass, std::vector<int>& degL, std::vector<int>& degR) const;

  // Every row with every row that could still be its partner, each list in walk order
  // and cut at the rivals cap, as recording the pairs of a full walk over the left rows
  // would leave them.
  Contest contest() const;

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
    return i < n_ ? *pool_.expected[i] : *openPayouts_[i - n_];
  }
  // The bank row j as a candidate of the expected row i, or nothing.
  std::optional<candidate> bankCandidate(std::size_t i, std::size_t j) const;
  // RefsAgree and Pool::RefConflict for the expected row i and the right row j, read
  // from the call's own tables: equal (counterparty, reference) numbers are equal texts.
  bool refsAgree(std::size_t i, std::size_t j) const {
    const std::uint32_t ref = leftKeys_[i].ref;
    return ref != RowKeys::kNone && ref == rightKeys_[j].ref;
  }
  bool refConflict(std::size_t i, std::size_t j) const {
    return !refsAgree(i, j) && (boundLeft_[i] || boundRight_[j]);
  }
  // The expected debit j as a reversal candidate of the expected credit i, or nothing.
  std::optional<candidate> debitCandidate(std::size_t i, std::size_t j) const;
  template <class Visit>
  void walkDebits(std::size_t i, const nearRange& window, Visit& visit) const;
  template <class Visit>
  void walkPayoutBanks(std::size_t i, Visit& visit) const;

  // Up to `cap` of what one row's list can take: the bank candidates of expected row i
  // in walk order, the expected rows and then the open payouts that have bank row j as
  // a candidate, and the expected credits that have the debit q as a reversal
  // candidate, each in left order (positions, payouts as n + offset).
  void banksOf(std::size_t i, std::size_t cap, std::vector<std::size_t>& out) const;
  void leftRowsNaming(std::size_t j, std::size_t cap, std::vector<std::size_t>& out) const;
  void creditsNaming(std::size_t q, std::size_t cap, std::vector<std::size_t>& out) const;

  // How many left rows a pass admits bank row j, or debit q, for; counted up to `cap`.
  int admittedNaming(std::size_t j, int pass, int cap) const;
  int admittedCreditsNaming(std::size_t q, int pass, int cap) const;

  bool bankRivalOfExpected(std::size_t i, std::size_t j) const;
  bool bankRivalOfPayout(std::size_t i, std::size_t j) const;
  bool expectedRivalOfBank(std::size_t i, std::size_t j) const;
  bool payoutRivalOfBank(std::size_t i, std::size_t j) const;

  Pool& pool_;
  std::int64_t window_;
  std::int64_t horizon_;
  // Days on either side of a row's own day that hold every row within the window, with
  // a day to spare for the hours that the window's whole days leave over.
  std::int64_t reach_;
  std::size_t n_;
  // The open payouts' rows and the slots they came from, in slot order.
  PoolRows openPayouts_;
  std::vector<std::size_t> openSlots_;

  // The pool's numbered keys of each left (expected) and right row, by position, and
  // the (counterparty, direction) number of each right row that is a bank row.
  std::vector<RowKeys::Ids> leftKeys_;
  std::vector<RowKeys::Ids> rightKeys_;
  std::vector<std::uint32_t> rightParty_;
  // Rows whose own reference makes them conflict with every row whose reference
  // disagrees (Pool::refBindsExpected, Pool::refBindsOther). A bound row's partners are
  // the rows of its reference, all bound too (carrying the same key is what binds both
  // sides); an unbound row has no rows of its reference and meets only the other side's
  // unbound rows of its party. So each contest list reads one of these look-ups by day
  // and amount: unbound bank and expected rows by (counterparty, direction), bound ones
  // by (counterparty, direction, reference). Walking the whole party instead would
  // reject most of a busy month's rows one by one, each for a conflicting reference.
  std::vector<bool> boundLeft_;
  std::vector<bool> boundRight_;
  // What the candidate tests read of each left (expected) and right row, by position:
  // a busy month tests every row against many others, and the rows themselves are large.
  std::vector<moment> leftAt_;
  std::vector<moment> rightAt_;
  std::vector<moment> payoutAt_;  // by offset into openPayouts_
  std::vector<bool> leftCredit_;
  std::vector<bool> leftDebit_;
  std::vector<bool> rightCredit_;
  std::vector<std::int64_t> leftAmount_;
  std::vector<std::int64_t> rightAmount_;
  std::vector<std::int64_t> leftLimit_;  // the tolerance of each expected amount
  spreadIndex unboundBanks_;
  spreadIndex unboundExpected_;
  spreadIndex bankRefs_;
  spreadIndex expectedRefs_;
  // By the numbered keys: bank rows and expected rows by (counterparty, direction,
  // reference) and by (counterparty, direction, amount).
  KeyBuckets bankByRef_;
  KeyBuckets expectedByRef_;
  KeyBuckets bankByAmount_;
  KeyBuckets expectedByAmount_;
  PositionIndex bankCreditsByAmount_;
  PositionIndex openPayoutsByAmount_;  // offsets into openPayouts_
  PositionIndex marketplaceRows_;      // by ID

  std::vector<bool> usedLeft_;
  std::vector<bool> usedRight_;
  std::vector<std::size_t> takenLeft_;
  std::vector<std::size_t> takenRight_;
};

template <class Visit>
void tolerantCall::walkAdmitted(std::size_t i, int pass, Visit&& visit) const {
  if (usedLeft_[i]) return;
  const auto admitted = [&](const candidate& c) { return c.kind > pass || visit(c); };
  if (i >= n_) {
    walkPayoutBanks(i, admitted);
    return;
  }
  // Pass 0 admits agreeing references only, pass 1 also equal amounts: the rows of
  // the reference and those of the amount, merged in position order, are all that can
  // be admitted, however many other rows of the party the window holds.
  // A row without a reference has no reference key, and no key has no rows.
  const nearRange window(leftAt_[i], window_);
  const std::span<const std::size_t> byRef =
      near(rightAt_, bankByRef_.at(leftKeys_[i].partyRef), window);
  std::span<const std::size_t> byAmount;
  if (pass >= 1) byAmount = near(rightAt_, bankByAmount_.at(leftKeys_[i].amount), window);
  auto r = byRef.begin();
  auto a = byAmount.begin();
  while (r != byRef.end() || a != byAmount.end()) {
    std::size_t j = 0;
    if (a == byAmount.end() || (r != byRef.end() && *r < *a)) {
      j = *r++;
    } else {
      if (r != byRef.end() && *r == *a) ++r;
      j = *a++;
    }
    const std::optional<candidate> c = bankCandidate(i, j);
    if (c && !admitted(*c)) return;
  }
  if (leftCredit_[i] && leftAmount_[i] != 0) walkDebits(i, window, admitted);
}

template <class Visit>
void tolerantCall::walkDebits(std::size_t i, const nearRange& window, Visit& visit) const {
  // The expected rows of the row's counterparty and amount in the other direction: debits.
  const auto debits = expectedByAmount_.at(leftKeys_[i].mirror);
  for (std::size_t j : near(leftAt_, debits, window)) {
    const std::optional<candidate> c = debitCandidate(i, j);
    if (c && !visit(*c)) return;
  }
}

template <class Visit>
void tolerantCall::walkPayoutBanks(std::size_t i, Visit& visit) const {
  const std::size_t k = i - n_;
  const domain::Transaction& x = *openPayouts_[k];
  const bool pairable = pool_.payouts()[openSlots_[k]].pairable;
  const auto banks = bankCreditsByAmount_.at(x.AmountKurus);
  for (std::size_t j : near(rightAt_, banks, nearRange(payoutAt_[k], window_))) {
    const std::int64_t days = DayDiff(rightAt_[j], payoutAt_[k]);
    if (usedRight_[j] || days > window_) continue;
    const domain::Transaction& b = *pool_.others[j];
    if (pool_.payoutConflict(x, b)) continue;
    const int kind = payoutRefsAgree(x, b) ? 0 : 1;
    if (!visit(candidate{j, false, kind, pairable, 0, days})) return;
  }
}

}  // namespace matching
