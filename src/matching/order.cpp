#include "matching/order.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "matching/stages_ic.h"

namespace matching {
namespace {

auto orderKey(const domain::Transaction& t) {
  return std::tie(t.OccurredAt, t.ExternalRef, t.CounterpartyRef, t.AmountKurus, t.Direction,
                  t.Source, t.GrossKurus, t.ID);
}

}  // namespace

bool PoolLess(const domain::Transaction& a, const domain::Transaction& b) {
  return orderKey(a) < orderKey(b);
}

void sortTxs(std::span<domain::Transaction> rows) { std::ranges::sort(rows, PoolLess); }

std::vector<domain::Transaction> remove(std::vector<domain::Transaction> rows,
                                        std::span<const std::size_t> positions) {
  std::size_t kept = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (next < positions.size() && positions[next] == i) {
      ++next;
      continue;
    }
    if (kept != i) rows[kept] = std::move(rows[i]);
    ++kept;
  }
  rows.resize(kept);
  return rows;
}

}  // namespace matching
