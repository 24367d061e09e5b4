#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace matching {

// Positions by a 64-bit value (an amount, an ID), each value's positions ascending, so
// in time order too: one sorted array instead of a hash node and a list for every
// value, of which a large book has hundreds of thousands.
class PositionIndex {
 public:
  void reserve(std::size_t n) { entries_.reserve(n); }
  // Positions are added in ascending order.
  void add(std::int64_t value, std::size_t position) { entries_.push_back({value, position}); }
  // Orders the entries for look-ups; called once after the last add.
  void seal();

  std::span<const std::size_t> at(std::int64_t value) const {
    const auto [first, last] = std::ranges::equal_range(values_, value);
    return std::span<const std::size_t>(positions_)
        .subspan(static_cast<std::size_t>(first - values_.begin()),
                 static_cast<std::size_t>(last - first));
  }
  // The smallest position whose value a smaller position has too, or `none` when every
  // value is held once.
  std::size_t firstRepeat(std::size_t none) const;

 private:
  struct entry {
    std::int64_t value;
    std::size_t position;
  };
  std::vector<entry> entries_;  // until sealed
  std::vector<std::int64_t> values_;
  std::vector<std::size_t> positions_;
};

}  // namespace matching
