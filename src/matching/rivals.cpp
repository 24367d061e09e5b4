/*
 * Rival checks for tolerantCall: a candidate pair of left row i and right row j has a rival when
 * another unused row could pair with either side. Left positions below n_ are expected rows, the
 * rest open payouts at i - n_. Each check takes same-amount rows from an index, narrows them with
 * nearRange around the date, then keeps one that is not the candidate's partner, lies within the
 * window and has no reference conflict.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "matching/stages_ic.h"
#include "matching/tolerant_call_ic.h"

namespace matching {
namespace {

// The payout's own window for rivals: a bank credit may come up to the match window
// before the payout and up to the horizon after it.
bool inPayoutWindow(const domain::Transaction& x, const domain::Transaction& b,
                    const domain::Policy& policy) {
  // With a match window of 3 and a horizon of 10 days, d from -3 to 10 passes, so a credit 4 days
  // before the payout or 11 after is no rival.
  const std::int64_t d = dayOffset(x.OccurredAt, b.OccurredAt);
  return -policy.MatchWindowDays <= d && d <= policy.AmountHorizonDays;
}

}  // namespace

bool tolerantCall::hasRival(std::size_t i, const candidate& c) const {
  // A payout rival of the bank row is sought only when row j is a credit.
  const bool otherBank = i < n_ ? bankRivalOfExpected(i, c.j) : bankRivalOfPayout(i, c.j);
  return otherBank || expectedRivalOfBank(i, c.j) ||
         (rightCredit_[c.j] && payoutRivalOfBank(i, c.j));
}

bool tolerantCall::bankRivalOfExpected(std::size_t i, std::size_t j) const {
  const auto banks = bankByAmount_.at(leftKeys_[i].amount);
  const nearRange range(leftAt_[i], horizon_);
  return std::ranges::any_of(near(rightAt_, banks, range), [&](std::size_t r) {
    return r != j && !usedRight_[r] && DayDiff(rightAt_[r], leftAt_[i]) <= horizon_ &&
           !refConflict(i, r);
  });
}

bool tolerantCall::bankRivalOfPayout(std::size_t i, std::size_t j) const {
  const domain::Transaction& x = *openPayouts_[i - n_];
  const auto banks = bankCreditsByAmount_.at(x.AmountKurus);
  const nearRange range(payoutAt_[i - n_], horizon_);
  return std::ranges::any_of(near(rightAt_, banks, range), [&](std::size_t r) {
    const domain::Transaction& b = *pool_.others[r];
    return r != j && !usedRight_[r] && inPayoutWindow(x, b, pool_.policy()) &&
           !pool_.payoutConflict(x, b);
  });
}

bool tolerantCall::expectedRivalOfBank(std::size_t i, std::size_t j) const {
  const auto rows = expectedByAmount_.at(rightKeys_[j].amount);
  return std::ranges::any_of(
      near(leftAt_, rows, nearRange(rightAt_[j], horizon_)), [&](std::size_t q) {
        return q != i && !usedLeft_[q] && DayDiff(leftAt_[q], rightAt_[j]) <= horizon_ &&
               !refConflict(q, j);
      });
}

bool tolerantCall::payoutRivalOfBank(std::size_t i, std::size_t j) const {
  const domain::Transaction& b = *pool_.others[j];
  const auto payouts = openPayoutsByAmount_.at(b.AmountKurus);
  return std::ranges::any_of(
      near(payoutAt_, payouts, nearRange(rightAt_[j], horizon_)), [&](std::size_t k) {
        const domain::Transaction& x = *openPayouts_[k];
        // Open payout k sits at left position n_ + k, which tells it apart from the candidate's
        // own row i.
        return n_ + k != i && !usedLeft_[n_ + k] && inPayoutWindow(x, b, pool_.policy()) &&
               !pool_.payoutConflict(x, b);
      });
}

}  // namespace matching
