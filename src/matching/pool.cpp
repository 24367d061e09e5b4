/*
 * Builds the pool of one currency from rows that point into a book and answers questions about it
 * by the rows' slots. make numbers the rows' keys, marks for each (counterparty, reference) key
 * and each reference text which kinds of rows carry it, splits the rows not excluded into Psp rows
 * and the others, sorts both when the input was not in pool order, and makes a payout slot for
 * each marketplace credit above zero. The conflict tests read one flag byte per row and compare
 * the rows' own references only when a flag is set; settlePayout finds a slot by ID through an
 * index sealed at the end of make.
 */
#include "matching/pool.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "matching/order.h"
#include "matching/stages_ic.h"

namespace matching {

// Every row in `rows` must lie in `from`, since its slot indexes positions_ and flags_, both sized
// from.size().
Pool Pool::make(const BookRows& from, PoolRows rows, const IDSet& excluded,
                const domain::Policy& policy, bool ordered) {
  // Positions and key numbers are 32 bits wide; a book that large would not fit in
  // memory, but a wrapped position would read another row's keys.
  if (from.size() >= RowKeys::kNone) throw std::length_error("book too large to match");
  Pool pool;
  pool.policy_ = policy;
  pool.from_ = from;
  pool.rows_ = std::move(rows);
  // A book of five whose rows_ point at slots 3 and 1 gives {kNone, 1, kNone, 0, kNone}.
  pool.positions_.assign(from.size(), RowKeys::kNone);
  for (std::size_t i = 0; i < pool.rows_.size(); ++i)
    pool.positions_[from.slotOf(*pool.rows_[i])] = static_cast<std::uint32_t>(i);
  pool.keys_ = RowKeys(pool.rows_);
  pool.refFlags_.assign(pool.keys_.refCount(), 0);
  pool.textFlags_.assign(pool.keys_.refTextCount(), 0);
  pool.expected.reserve(pool.rows_.size());
  pool.others.reserve(pool.rows_.size());
  const RowKeys& keys = pool.keys_;
  const std::uint32_t psp = keys.sourceNumber(domain::Psp);
  const std::uint32_t marketplace = keys.sourceNumber(domain::Marketplace);
  const std::uint32_t bank = keys.sourceNumber(domain::Bank);
  // The marks record only who carries a key, so a Psp row sets kKeyOfExpected on its own key and
  // never kKeyOfOthers; the tests below each read only bits that the asking row cannot set itself.
  for (std::size_t i = 0; i < pool.rows_.size(); ++i) {
    const domain::Transaction& row = *pool.rows_[i];
    const RowKeys::Ids& ids = keys.at(i);
    const std::uint32_t source = keys.kindAt(i).source;
    const bool isExpected = source == psp;
    if (ids.ref != RowKeys::kNone) {
      pool.refFlags_[ids.ref] |= isExpected ? Pool::kKeyOfExpected : Pool::kKeyOfOthers;
      if (source == marketplace) pool.textFlags_[ids.refText] |= Pool::kRefOfMarketplace;
      if (source == bank) pool.textFlags_[ids.refText] |= Pool::kRefOfBank;
    }
    // Excluded rows are skipped here only after their references have been marked.
    if (!excluded.contains(row.ID)) (isExpected ? pool.expected : pool.others).push_back(&row);
  }
  // A second pass is needed: a row's flags must include the marks of rows later in the list.
  pool.flags_.assign(from.size(), Pool::kOutside);
  for (std::size_t i = 0; i < pool.rows_.size(); ++i)
    pool.flags_[from.slotOf(*pool.rows_[i])] = pool.flagsOf(pool.keys_.at(i));
  // Lists taken from rows in pool order are in it already.
  pool.ordered_ = ordered;
  if (!ordered) {
    SortInPoolOrder(pool.expected);
    SortInPoolOrder(pool.others);
  }
  const std::uint32_t credit = keys.directionNumber(domain::Credit);
  for (const domain::Transaction* row : pool.others) {
    const RowKeys::Kind kind = pool.kindOf(*row);
    // Only others is walked, so excluded rows get no slot; because the lists are sorted first,
    // payouts_ follows pool order.
    if (kind.source == marketplace && kind.direction == credit && row->AmountKurus > 0) {
      pool.payoutIndex_.add(row->ID, pool.payouts_.size());
      pool.payouts_.push_back({.tx = row});
    }
  }
  // at() is read only after seal, so every slot must be added before this.
  pool.payoutIndex_.seal();
  return pool;
}

Pool NewPool(const BookRows& from, PoolRows rows, const IDSet& excluded,
             const domain::Policy& policy) {
  return Pool::make(from, std::move(rows), excluded, policy, true);
}

Pool NewPool(std::span<const domain::Transaction> rows, const IDSet& excluded,
             const domain::Policy& policy) {
  PoolRows pointers;
  pointers.reserve(rows.size());
  for (const domain::Transaction& row : rows) pointers.push_back(&row);
  // Unsorted input costs two sorts in make; sorted input skips them.
  const bool ordered = std::ranges::is_sorted(rows, PoolLess);
  return Pool::make(BookRows{.book = rows, .copies = {}}, std::move(pointers), excluded, policy,
                    ordered);
}

RowKeys::Kind Pool::kindOf(const domain::Transaction& row) const {
  const std::size_t at = positionOf(row);
  // positionOf gives rows_.size() for a row from elsewhere, which selects the lookup by the row's
  // values.
  return at < rows_.size() ? keys_.kindAt(at) : keys_.findKind(row);
}

std::uint8_t Pool::flagsOf(const RowKeys::Ids& ids) const {
  std::uint8_t out = 0;
  if (ids.ref != RowKeys::kNone) out |= refFlags_[ids.ref];
  if (ids.refText != RowKeys::kNone) out |= textFlags_[ids.refText];
  return out;
}

RowKeys::Ids Pool::keysOf(const domain::Transaction& row) const {
  const std::size_t at = positionOf(row);
  return at < rows_.size() ? keys_.at(at) : keys_.find(row);
}

bool Pool::refBindsExpected(const domain::Transaction& e) const {
  return (flags(e) & kKeyOfOthers) != 0;
}

bool Pool::refBindsOther(const domain::Transaction& o) const {
  const std::uint8_t of = flags(o);
  // A bank row's own reference sets kRefOfBank, so the second test fires only when a marketplace
  // row shares its text.
  return (of & kKeyOfExpected) != 0 || ((of & kRefOfMarketplace) != 0 && o.Source == domain::Bank);
}

// The flags, one byte per row, answer most questions; the rows themselves, scattered
// over a large book, are read only when a flag is set.
bool Pool::RefConflict(const domain::Transaction& e, const domain::Transaction& o) const {
  return (refBindsExpected(e) || refBindsOther(o)) && !RefsAgree(e, o);
}

bool Pool::payoutConflict(const domain::Transaction& x, const domain::Transaction& b) const {
  const bool contradicted =
      (flags(x) & kRefOfBank) != 0 || (flags(b) & (kRefOfMarketplace | kKeyOfExpected)) != 0;
  // A payout sets kRefOfMarketplace on its own text and a bank row sets kRefOfBank and
  // kKeyOfOthers, so none of the bits tested here comes from the row itself.
  return contradicted && !payoutRefsAgree(x, b);
}

void Pool::settlePayout(std::int64_t id) {
  // IDs are unique in a checked book; of equal ones the last payout answers, as a map
  // filled in pool order would.
  if (const std::span<const std::size_t> at = payoutIndex_.at(id); !at.empty())
    payouts_[at.back()].pairable = true;
}

}  // namespace matching
