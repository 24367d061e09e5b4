#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "domain/domain.h"
#include "matching/hash_ic.h"

// The keys of the indexes that one tolerant call builds over its rows.
namespace matching {

// Bank rows that an expected row may meet: same counterparty, same direction.
struct bankKey {
  std::string cp;
  domain::Direction dir;

  friend bool operator==(const bankKey&, const bankKey&) = default;
};

struct bankKeyHash {
  std::size_t operator()(const bankKey& k) const {
    const std::hash<std::string> hash;
    return hashMix(hash(k.cp), hash(k.dir.value));
  }
};

// Positions by a 64-bit value (an amount, an ID), each value's positions ascending, so
// in time order too: one sorted array instead of a hash node and a list for every
// value, of which a month with thousands of distinct amounts has thousands.
class positionIndex {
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

 private:
  std::vector<std::pair<std::int64_t, std::size_t>> entries_;  // until sealed
  std::vector<std::int64_t> values_;
  std::vector<std::size_t> positions_;
};

inline void positionIndex::seal() {
  std::ranges::stable_sort(entries_, {}, &std::pair<std::int64_t, std::size_t>::first);
  values_.reserve(entries_.size());
  positions_.reserve(entries_.size());
  for (const auto& [value, position] : entries_) {
    values_.push_back(value);
    positions_.push_back(position);
  }
  entries_ = {};
}

}  // namespace matching
