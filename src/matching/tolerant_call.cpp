#include <algorithm>
#include <span>
#include <utility>

#include "matching/order.h"
#include "matching/stages_ic.h"
#include "matching/tolerant_call_ic.h"

namespace matching {
namespace {

std::int64_t score(std::int64_t days, std::int64_t deltaBP = 0) {
  return std::max<std::int64_t>(0, 10000 - 100 * days - deltaBP);
}

}  // namespace

tolerantCall::tolerantCall(Pool& pool)
    : pool_(pool),
      window_(pool.policy().MatchWindowDays),
      horizon_(pool.policy().AmountHorizonDays),
      n_(pool.expected.size()) {
  const std::span<const payoutSlot> slots = pool.payouts();
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (slots[k].joined) continue;
    openPayoutsByAmount_[slots[k].tx.AmountKurus].push_back(openPayouts_.size());
    openPayouts_.push_back(slots[k].tx);
    openSlots_.push_back(k);
  }
  for (std::size_t i = 0; i < n_; ++i) {
    const domain::Transaction& t = pool.expected[i];
    if (t.Direction == domain::Debit && t.AmountKurus > 0)
      expectedDebits_[{t.CounterpartyRef, t.AmountKurus}].push_back(i);
    expectedByAmount_[{t.CounterpartyRef, t.Direction, t.AmountKurus}].push_back(i);
  }
  for (std::size_t j = 0; j < pool.others.size(); ++j) {
    const domain::Transaction& o = pool.others[j];
    if (o.Source == domain::Marketplace) marketplaceRows_[o.ID] = j;
    if (o.Source != domain::Bank) continue;
    bankByParty_[{o.CounterpartyRef, o.Direction}].push_back(j);
    bankByAmount_[{o.CounterpartyRef, o.Direction, o.AmountKurus}].push_back(j);
    if (o.Direction == domain::Credit) bankCreditsByAmount_[o.AmountKurus].push_back(j);
  }
  usedLeft_.assign(leftCount(), false);
  usedRight_.assign(rightCount(), false);
}

Match tolerantCall::pair(std::size_t i, const candidate& c) {
  usedLeft_[i] = true;
  usedRight_[c.j] = true;
  takenRight_.push_back(c.j);
  const domain::Transaction& o = pool_.others[c.j];
  if (i < n_) {
    const domain::Transaction& t = pool_.expected[i];
    takenLeft_.push_back(i);
    const std::int64_t deltaBP =
        t.AmountKurus > 0 ? domain::BasisPoints(c.delta, t.AmountKurus) : 0;
    return {.Kind = "tolerant", .ScoreBP = score(c.days, deltaBP), .TxIDs = {t.ID, o.ID}};
  }
  const domain::Transaction& x = openPayouts_[i - n_];
  pool_.payouts()[openSlots_[i - n_]].joined = true;
  // The payout row itself may already have left the pool with its group.
  if (const auto row = marketplaceRows_.find(x.ID); row != marketplaceRows_.end())
    takenRight_.push_back(row->second);
  return {.Kind = "payout", .ScoreBP = score(c.days), .TxIDs = {x.ID, o.ID}};
}

Match tolerantCall::reverse(std::size_t i, const candidate& c) {
  usedLeft_[i] = true;
  usedLeft_[c.j] = true;
  takenLeft_.push_back(i);
  takenLeft_.push_back(c.j);
  return {.Kind = "reversal",
          .ScoreBP = score(c.days),
          .TxIDs = {pool_.expected[i].ID, pool_.expected[c.j].ID}};
}

void tolerantCall::takeOut() {
  std::ranges::sort(takenLeft_);
  std::ranges::sort(takenRight_);
  pool_.expected = remove(std::move(pool_.expected), takenLeft_);
  pool_.others = remove(std::move(pool_.others), takenRight_);
}

}  // namespace matching
