#include "matching/order.h"

#include <algorithm>
#include <cstddef>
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

void SortInPoolOrder(std::span<const domain::Transaction*> rows) {
  // The time decides almost every comparison, so it is sorted beside the pointer: a sort
  // that reads the large rows through their pointers misses the cache on every step.
  struct entry {
    temel::Zaman at;
    const domain::Transaction* row;
  };
  std::vector<entry> entries;
  entries.reserve(rows.size());
  for (const domain::Transaction* row : rows) entries.push_back({row->OccurredAt, row});
  std::ranges::sort(entries, [](const entry& a, const entry& b) {
    if (a.at != b.at) return a.at < b.at;
    return PoolLess(*a.row, *b.row);
  });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = entries[i].row;
}

PoolRows remove(PoolRows rows, std::span<const std::size_t> positions) {
  std::size_t kept = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (next < positions.size() && positions[next] == i) {
      ++next;
      continue;
    }
    rows[kept] = rows[i];
    ++kept;
  }
  rows.resize(kept);
  return rows;
}

}  // namespace matching
