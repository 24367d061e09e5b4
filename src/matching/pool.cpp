#include "matching/pool.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "matching/order.h"
#include "matching/stages_ic.h"

namespace matching {

Pool NewPool(std::span<const domain::Transaction> rows, const IDSet& excluded,
             const domain::Policy& policy) {
  Pool pool;
  pool.policy_ = policy;
  pool.rows_ = rows;
  pool.keys_ = RowKeys(rows);
  pool.refFlags_.assign(pool.keys_.refCount(), 0);
  pool.textFlags_.assign(pool.keys_.refTextCount(), 0);
  pool.expected.reserve(rows.size());
  pool.others.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const domain::Transaction& row = rows[i];
    const RowKeys::Ids& ids = pool.keys_.at(i);
    const bool isExpected = row.Source.IsExpected();
    if (ids.ref != RowKeys::kNone) {
      pool.refFlags_[ids.ref] |= isExpected ? Pool::kKeyOfExpected : Pool::kKeyOfOthers;
      if (row.Source == domain::Marketplace)
        pool.textFlags_[ids.refText] |= Pool::kRefOfMarketplace;
      if (row.Source == domain::Bank) pool.textFlags_[ids.refText] |= Pool::kRefOfBank;
    }
    if (!excluded.contains(row.ID)) (isExpected ? pool.expected : pool.others).push_back(&row);
  }
  pool.flags_.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    pool.flags_.push_back(pool.flagsOf(pool.keys_.at(i)));
  // The run hands over its rows laid out in pool order, and then the lists, taken in
  // that order, are in it already.
  if (!std::ranges::is_sorted(rows, PoolLess)) {
    SortInPoolOrder(pool.expected);
    SortInPoolOrder(pool.others);
  }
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

std::uint8_t Pool::flagsOf(const RowKeys::Ids& ids) const {
  std::uint8_t out = 0;
  if (ids.ref != RowKeys::kNone) out |= refFlags_[ids.ref];
  if (ids.refText != RowKeys::kNone) out |= textFlags_[ids.refText];
  return out;
}

std::size_t Pool::positionOf(const domain::Transaction& row) const {
  const std::less<const domain::Transaction*> before;
  const domain::Transaction* const first = rows_.data();
  if (before(&row, first) || !before(&row, first + rows_.size())) return rows_.size();
  return static_cast<std::size_t>(&row - first);
}

RowKeys::Ids Pool::keysOf(const domain::Transaction& row) const {
  const std::size_t at = positionOf(row);
  return at < rows_.size() ? keys_.at(at) : keys_.find(row);
}

std::uint8_t Pool::flags(const domain::Transaction& row) const {
  const std::size_t at = positionOf(row);
  return at < rows_.size() ? flags_[at] : flagsOf(keys_.find(row));
}

bool Pool::refBindsExpected(const domain::Transaction& e) const {
  return (flags(e) & kKeyOfOthers) != 0;
}

bool Pool::refBindsOther(const domain::Transaction& o) const {
  const std::uint8_t of = flags(o);
  return (of & kKeyOfExpected) != 0 || (o.Source == domain::Bank && (of & kRefOfMarketplace) != 0);
}

bool Pool::RefConflict(const domain::Transaction& e, const domain::Transaction& o) const {
  return !RefsAgree(e, o) && (refBindsExpected(e) || refBindsOther(o));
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
