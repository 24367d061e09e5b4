#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "domain/domain.h"
#include "matching/keys.h"
#include "matching/position_index.h"
#include "matching/refs.h"

namespace matching {

using IDSet = std::unordered_set<std::int64_t>;

// Rows of a pool, in pool order. They point into the rows the pool was made from.
using PoolRows = std::vector<const domain::Transaction*>;

// The rows of a book as a run reads them: the caller's rows, and copies standing in for
// the few whose reference was derived. Every row has a slot, its offset in the book or,
// past the book, among the copies, found from its address alone: a run then keeps its
// tables by slot without copying the book into one array.
struct BookRows {
  std::span<const domain::Transaction> book;
  std::span<const domain::Transaction> copies;

  std::size_t size() const { return book.size() + copies.size(); }
  // The slot of the row, or size() for a row of neither. Asked for every candidate a
  // stage weighs, so it stays inline.
  std::size_t slotOf(const domain::Transaction& row) const {
    const std::less<const domain::Transaction*> before;
    if (!before(&row, book.data()) && before(&row, book.data() + book.size()))
      return static_cast<std::size_t>(&row - book.data());
    if (!before(&row, copies.data()) && before(&row, copies.data() + copies.size()))
      return book.size() + static_cast<std::size_t>(&row - copies.data());
    return size();
  }
};

// A marketplace payout waiting for its group (pairable) and its bank credit (joined).
// Once set, a flag stays set for the rest of the run.
struct payoutSlot {
  const domain::Transaction* tx = nullptr;  // a row of the pool
  bool pairable = false;
  bool joined = false;
};

// The working set of one currency. Stages take their matched rows out of the two row
// lists, which keep pool order; the reference sets are built once from every row,
// fixed ones included, so they still know the references of rows already taken out.
// The lists point into the rows given to NewPool, which must outlive the pool: rows
// are large, and a month's stages would otherwise copy and move them again and again.
class Pool {
 public:
  PoolRows expected;
  PoolRows others;

  const domain::Policy& policy() const { return policy_; }

  // One slot per marketplace payout, in pool order. Stages change only the flags.
  std::span<payoutSlot> payouts() { return payouts_; }
  std::span<const payoutSlot> payouts() const { return payouts_; }

  // Whether the references of the expected row e and the other row o contradict: some
  // other row of the currency carries e's reference, some expected row carries o's,
  // or a marketplace row carries the bank row o's reference. Rows whose references
  // agree never conflict, nor do rows without references.
  bool RefConflict(const domain::Transaction& e, const domain::Transaction& o) const;
  // The two sides of that question, each decided by one row's own reference: the
  // expected row e conflicts with every row whose reference disagrees when another row
  // carries e's; the other row o likewise when an expected row carries its reference, or
  // a marketplace row the bank row o's.
  bool refBindsExpected(const domain::Transaction& e) const;
  bool refBindsOther(const domain::Transaction& o) const;

  // The same question for the payout x and the bank row b.
  bool payoutConflict(const domain::Transaction& x, const domain::Transaction& b) const;

  // Marks the payout slot of that row pairable; a row without a slot is left alone.
  void settlePayout(std::int64_t id);

  // The numbered keys of the rows the pool was made from, and those of one row: read
  // for a row of the pool, looked up by its values for a row from elsewhere.
  const RowKeys& keys() const { return keys_; }
  RowKeys::Ids keysOf(const domain::Transaction& row) const;
  RowKeys::Kind kindOf(const domain::Transaction& row) const;

  // Every row the pool was made from, fixed and matched ones included, in the order
  // given; a row's position is its place here.
  const PoolRows& rows() const { return rows_; }
  // Whether those rows are in pool order.
  bool rowsInPoolOrder() const { return ordered_; }
  // The position of a row of the pool, or rows().size() for a row from elsewhere.
  std::size_t positionOf(const domain::Transaction& row) const {
    const std::size_t slot = from_.slotOf(row);
    const std::uint32_t at = slot < positions_.size() ? positions_[slot] : RowKeys::kNone;
    return at == RowKeys::kNone ? rows_.size() : at;
  }

 private:
  friend Pool NewPool(const BookRows& from, PoolRows rows, const IDSet& excluded,
                      const domain::Policy& policy);
  friend Pool NewPool(std::span<const domain::Transaction> rows, const IDSet& excluded,
                      const domain::Policy& policy);
  static Pool make(const BookRows& from, PoolRows rows, const IDSet& excluded,
                   const domain::Policy& policy, bool ordered);

  // What the reference sets say of a row's own reference, one bit each.
  enum refFlag : std::uint8_t {
    kKeyOfOthers = 1,    // another row carries its (counterparty, reference)
    kKeyOfExpected = 2,  // an expected row carries its (counterparty, reference)
    kRefOfMarketplace = 4,
    kRefOfBank = 8,
    kOutside = 128,  // a slot whose row is not in the pool
  };
  std::uint8_t flagsOf(const RowKeys::Ids& ids) const;
  // The flags of a row of the pool, read from the table that NewPool fills; a row from
  // elsewhere is looked up by its keys. The stages ask about the same rows many times.
  std::uint8_t flags(const domain::Transaction& row) const {
    const std::size_t slot = from_.slotOf(row);
    const std::uint8_t out = slot < flags_.size() ? flags_[slot] : std::uint8_t{kOutside};
    return out != kOutside ? out : flagsOf(keys_.find(row));
  }

  domain::Policy policy_;
  BookRows from_;
  PoolRows rows_;
  bool ordered_ = false;
  std::vector<std::uint32_t> positions_;  // by slot in from_, RowKeys::kNone outside the pool
  RowKeys keys_;
  // By slot in from_: the flags are read for both rows of every candidate, and a slot
  // is found from the address alone.
  std::vector<std::uint8_t> flags_;
  std::vector<std::uint8_t> refFlags_;   // kKeyOf… by (counterparty, reference) key
  std::vector<std::uint8_t> textFlags_;  // kRefOf… by reference text
  std::vector<payoutSlot> payouts_;
  // Slots in payouts_ by ID: few payouts are settled, and a hash node per payout of a
  // large month costs more than the sort.
  PositionIndex payoutIndex_;
};

// The pool of the rows of one currency, given in pool order as pointers into `from`.
// Excluded rows (fixed by confirmed matches) stay out of the row lists but lend their
// references to the sets. Rows in pool order spare the sorts, and a large book's rows,
// scattered in memory, are not read once more only to find that they are in order.
Pool NewPool(const BookRows& from, PoolRows rows, const IDSet& excluded,
             const domain::Policy& policy);
// The pool of every row of the span, in its order, whatever that is.
Pool NewPool(std::span<const domain::Transaction> rows, const IDSet& excluded,
             const domain::Policy& policy);
// The pool would point into a vector about to go away.
Pool NewPool(std::vector<domain::Transaction>&& rows, const IDSet& excluded,
             const domain::Policy& policy) = delete;

}  // namespace matching
