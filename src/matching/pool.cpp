#include "matching/pool.h"

#include <functional>
#include <utility>

#include "matching/order.h"
#include "matching/stages_ic.h"

namespace matching {

Pool NewPool(std::span<const domain::Transaction> rows, const IDSet& excluded,
             const domain::Policy& policy) {
  Pool pool;
  pool.policy_ = policy;
  // Sized for the book up front, so that no set is rehashed as it fills.
  for (auto* refs : {&pool.expectedRefs_, &pool.otherRefs_}) refs->reserve(rows.size());
  pool.bankRefs_.reserve(rows.size());
  pool.expected.reserve(rows.size());
  pool.others.reserve(rows.size());
  for (const domain::Transaction& row : rows) {
    const bool hasRef = !row.ExternalRef.empty();
    if (hasRef && row.Source == domain::Marketplace) pool.marketplaceRefs_.insert(row.ExternalRef);
    if (hasRef && row.Source == domain::Bank) pool.bankRefs_.insert(row.ExternalRef);
    const bool isExpected = row.Source.IsExpected();
    if (hasRef) (isExpected ? pool.expectedRefs_ : pool.otherRefs_).insert(RefKeyOf(row));
    if (!excluded.contains(row.ID)) (isExpected ? pool.expected : pool.others).push_back(&row);
  }
  pool.rows_ = rows;
  pool.flags_.reserve(rows.size());
  for (const domain::Transaction& row : rows) pool.flags_.push_back(pool.lookUpFlags(row));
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

std::uint8_t Pool::lookUpFlags(const domain::Transaction& row) const {
  const RefKey key = RefKeyOf(row);
  std::uint8_t out = 0;
  if (otherRefs_.contains(key)) out |= kKeyOfOthers;
  if (expectedRefs_.contains(key)) out |= kKeyOfExpected;
  if (marketplaceRefs_.contains(row.ExternalRef)) out |= kRefOfMarketplace;
  if (bankRefs_.contains(row.ExternalRef)) out |= kRefOfBank;
  return out;
}

std::uint8_t Pool::flags(const domain::Transaction& row) const {
  const std::less<const domain::Transaction*> before;
  const domain::Transaction* const first = rows_.data();
  if (before(&row, first) || !before(&row, first + rows_.size())) return lookUpFlags(row);
  return flags_[static_cast<std::size_t>(&row - first)];
}

bool Pool::RefConflict(const domain::Transaction& e, const domain::Transaction& o) const {
  if (RefsAgree(e, o)) return false;
  const std::uint8_t of = flags(o);
  return (flags(e) & kKeyOfOthers) != 0 || (of & kKeyOfExpected) != 0 ||
         (o.Source == domain::Bank && (of & kRefOfMarketplace) != 0);
}

bool Pool::payoutConflict(const domain::Transaction& x, const domain::Transaction& b) const {
  if (payoutRefsAgree(x, b)) return false;
  return (flags(x) & kRefOfBank) != 0 || (flags(b) & (kRefOfMarketplace | kKeyOfExpected)) != 0;
}

void Pool::settlePayout(std::int64_t id) {
  if (auto it = payoutIndex_.find(id); it != payoutIndex_.end())
    payouts_[it->second].pairable = true;
}

}  // namespace matching
