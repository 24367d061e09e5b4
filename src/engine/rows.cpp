/*
 * Indexes the book by row ID and validates it before matching: checkRows walks the rows in book
 * order and stops at the first row whose money the policy's currencies reject, at the first
 * repeated ID, or where the running total of amounts and commissions would overflow int64.
 */
#include <optional>
#include <span>

#include "engine/steps_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace engine {

RowIndex::RowIndex(std::span<const domain::Transaction> book) : book_(book) {
  byID_.reserve(book.size());
  for (std::size_t i = 0; i < book.size(); ++i) byID_.add(book[i].ID, i);
  byID_.seal();
  firstRepeat_ = byID_.firstRepeat(book.size());
}

// Returns the first row stored under the ID, or null when no row has it.
const domain::Transaction* RowIndex::find(std::int64_t id) const {
  const std::span<const std::size_t> at = byID_.at(id);
  return at.empty() ? nullptr : &book_[at.front()];
}

temel::HataVeya<RowIndex> checkRows(std::span<const domain::Transaction> book,
                                    const domain::Policy& policy) {
  RowIndex rows(book);
  // Every later sum over rows stays below this total, so it may add without checks.
  std::int64_t total = 0;
  for (std::size_t i = 0; i < book.size(); ++i) {
    const domain::Transaction& t = book[i];
    if (auto ok = t.ValidateMoneyIn(policy.Currencies); !ok)
      return std::unexpected(temel::Hataf("transaction %d: %w", t.ID, ok.error()));
    // firstRepeat is a book position, so the duplicate is reported only when the walk reaches that
    // row, after its own money check.
    if (i == rows.firstRepeat())
      return std::unexpected(temel::Hataf("duplicate transaction ID %d", t.ID));
    for (std::int64_t part : {t.AmountKurus, t.CommissionKurus}) {
      const std::optional<std::int64_t> sum = temel::Topla(total, part);
      if (!sum) return std::unexpected(temel::Hata("book total exceeds int64 minor units"));
      total = *sum;
    }
  }
  return rows;
}

}  // namespace engine
