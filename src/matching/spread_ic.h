#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "temel/zaman.h"

namespace matching {

// The whole UTC day of an instant, counted from 1970. A later instant never has a
// smaller day, so rows of later days come later in pool order.
inline std::int64_t dayNumber(const temel::Zaman& at) {
  constexpr std::int64_t kDay = 86'400;
  const std::int64_t seconds = at.UnixSaniye();
  return seconds / kDay - (seconds % kDay < 0 ? 1 : 0);
}

// The days and the amounts a spread look-up wants, both bounds included.
struct spreadRange {
  std::int64_t from = 0;  // days as dayNumber counts them
  std::int64_t to = 0;
  std::int64_t lo = 0;  // amounts
  std::int64_t hi = 0;
};

// Rows grouped by a dense key number, each group by day and amount, for the look-ups
// that want a group's rows within a few days of an instant and within an amount range,
// in pool order. Walking all rows of a group in time order instead would meet every row
// of a busy month within the window, whatever its amount.
class spreadIndex {
 public:
  // Room for `rows` rows: grown by doubling instead, a large book's index would be
  // copied again at every step into fresh memory.
  void reserve(std::size_t rows) { entries_.reserve(rows); }
  // Rows are added in ascending position.
  void add(std::uint32_t group, const temel::Zaman& at, std::int64_t amount, std::size_t position) {
    entries_.push_back({group, dayNumber(at), amount, position});
  }
  // Orders the entries for look-ups; called once after the last add.
  void seal();

  // Appends to `out`, ascending, the first `limit` positions that `accept` takes among
  // the rows of `group` within the range's days and amounts. A crowded amount costs at
  // most `limit` accepted rows per day, since each amount's rows of a day are already
  // in position order.
  template <class Accept>
  void collect(std::uint32_t group, const spreadRange& range, std::size_t limit, Accept&& accept,
               std::vector<std::size_t>& out) const;

 private:
  struct entry {
    std::uint32_t group = 0;
    std::int64_t day = 0;
    std::int64_t amount = 0;
    std::size_t position = 0;

    friend auto operator<=>(const entry&, const entry&) = default;
  };

  // The entries of one day of one group. A look-up finds its first day among these and
  // then reads only the days it wants, rather than searching all entries for each day.
  struct dayRun {
    std::uint32_t group = 0;
    std::int64_t day = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  std::vector<entry> entries_;  // by group, day, amount, then position
  std::vector<dayRun> days_;    // by group, then day
};

inline void spreadIndex::seal() {
  std::ranges::sort(entries_);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const entry& e = entries_[i];
    if (days_.empty() || days_.back().group != e.group || days_.back().day != e.day)
      days_.push_back({e.group, e.day, i, i});
    days_.back().end = i + 1;
  }
}

template <class Accept>
void spreadIndex::collect(std::uint32_t group, const spreadRange& range, std::size_t limit,
                          Accept&& accept, std::vector<std::size_t>& out) const {
  const std::size_t start = out.size();
  auto d = std::partition_point(days_.begin(), days_.end(), [&](const dayRun& r) {
    return r.group < group || (r.group == group && r.day < range.from);
  });
  for (; d != days_.end() && d->group == group && d->day <= range.to && out.size() - start < limit;
       ++d) {
    const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(d->begin);
    const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(d->end);
    auto it =
        std::partition_point(first, last, [&](const entry& e) { return e.amount < range.lo; });
    const auto dayEnd =
        std::partition_point(it, last, [&](const entry& e) { return e.amount <= range.hi; });
    const std::size_t dayStart = out.size();
    const std::size_t wanted = limit - (dayStart - start);
    while (it != dayEnd) {
      const std::int64_t amount = it->amount;
      const auto runEnd =
          std::partition_point(it, dayEnd, [&](const entry& e) { return e.amount == amount; });
      std::size_t taken = 0;
      for (; it != runEnd && taken < wanted; ++it) {
        if (!accept(it->position)) continue;
        out.push_back(it->position);
        ++taken;
      }
      it = runEnd;
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(dayStart), out.end());
    if (out.size() - start > limit) out.resize(start + limit);
  }
}

}  // namespace matching
