#include <algorithm>
#include <optional>

#include "engine/steps_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace engine {

RowIndex::RowIndex(std::span<const domain::Transaction> book)
    : book_(book), firstRepeat_(book.size()) {
  byID_.reserve(book.size());
  for (std::size_t i = 0; i < book.size(); ++i) byID_.emplace_back(book[i].ID, i);
  std::ranges::sort(byID_);
  for (std::size_t k = 1; k < byID_.size(); ++k) {
    if (byID_[k].first == byID_[k - 1].first)
      firstRepeat_ = std::min(firstRepeat_, byID_[k].second);
  }
}

const domain::Transaction* RowIndex::find(std::int64_t id) const {
  const auto it = std::ranges::lower_bound(byID_, std::pair<std::int64_t, std::size_t>(id, 0));
  return it != byID_.end() && it->first == id ? &book_[it->second] : nullptr;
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
