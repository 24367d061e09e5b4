#include <optional>

#include "engine/steps_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace engine {

temel::HataVeya<RowIndex> checkRows(std::span<const domain::Transaction> book,
                                    const domain::Policy& policy) {
  RowIndex rows;
  rows.reserve(book.size());
  // Every later sum over rows stays below this total, so it may add without checks.
  std::int64_t total = 0;
  for (const domain::Transaction& t : book) {
    if (auto ok = t.ValidateMoneyIn(policy.Currencies); !ok)
      return std::unexpected(temel::Hataf("transaction %d: %w", t.ID, ok.error()));
    if (!rows.emplace(t.ID, &t).second)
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
