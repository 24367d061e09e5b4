#include "matching/order.h"

#include <algorithm>
#include <tuple>

namespace matching {
namespace {

auto orderKey(const domain::Transaction& t) {
  return std::tie(t.OccurredAt, t.ExternalRef, t.CounterpartyRef, t.AmountKurus, t.Direction,
                  t.Source, t.GrossKurus, t.ID);
}

}  // namespace

bool poolLess(const domain::Transaction& a, const domain::Transaction& b) {
  return orderKey(a) < orderKey(b);
}

void sortTxs(std::span<domain::Transaction> rows) { std::ranges::sort(rows, poolLess); }

std::vector<domain::Transaction> remove(std::span<const domain::Transaction> rows,
                                        std::span<const std::size_t> positions) {
  std::vector<domain::Transaction> kept;
  kept.reserve(rows.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (next < positions.size() && positions[next] == i) {
      ++next;
      continue;
    }
    kept.push_back(rows[i]);
  }
  return kept;
}

}  // namespace matching
