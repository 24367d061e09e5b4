#include "matching/pool.h"

#include <utility>

#include "matching/order.h"
#include "matching/stages_ic.h"

namespace matching {

Pool NewPool(std::span<const domain::Transaction> rows, const IDSet& excluded,
             const domain::Policy& policy) {
  Pool pool;
  pool.policy_ = policy;
  for (const domain::Transaction& row : rows) {
    const bool hasRef = !row.ExternalRef.empty();
    if (hasRef && row.Source == domain::Marketplace) pool.marketplaceRefs_.insert(row.ExternalRef);
    if (hasRef && row.Source == domain::Bank) pool.bankRefs_.insert(row.ExternalRef);
    const bool isExpected = row.Source.IsExpected();
    if (hasRef) (isExpected ? pool.expectedRefs_ : pool.otherRefs_).insert(RefKeyOf(row));
    if (!excluded.contains(row.ID)) (isExpected ? pool.expected : pool.others).push_back(&row);
  }
  SortInPoolOrder(pool.expected);
  SortInPoolOrder(pool.others);
  for (const domain::Transaction* p : pool.others) {
    const domain::Transaction& row = *p;
    if (row.Source == domain::Marketplace && row.Direction == domain::Credit &&
        row.AmountKurus > 0) {
      pool.payoutIndex_[row.ID] = pool.payouts_.size();
      pool.payouts_.push_back({.tx = row});
    }
  }
  return pool;
}

bool Pool::RefConflict(const domain::Transaction& e, const domain::Transaction& o) const {
  if (RefsAgree(e, o)) return false;
  return otherRefs_.contains(RefKeyOf(e)) || expectedRefs_.contains(RefKeyOf(o)) ||
         (o.Source == domain::Bank && marketplaceRefs_.contains(o.ExternalRef));
}

bool Pool::payoutConflict(const domain::Transaction& x, const domain::Transaction& b) const {
  if (payoutRefsAgree(x, b)) return false;
  return bankRefs_.contains(x.ExternalRef) || marketplaceRefs_.contains(b.ExternalRef) ||
         expectedRefs_.contains(RefKeyOf(b));
}

void Pool::settlePayout(std::int64_t id) {
  if (auto it = payoutIndex_.find(id); it != payoutIndex_.end())
    payouts_[it->second].pairable = true;
}

}  // namespace matching
