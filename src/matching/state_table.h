#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace matching {

struct searchState {
  std::size_t i = 0;
  std::int64_t rem = 0;

  friend bool operator==(const searchState&, const searchState&) = default;
};

// The memoised search's table of settled states: open addressing with linear probing
// over one flat array that doubles when three quarters full, so that a state costs
// no allocation of its own and a lookup mostly touches one cache line. An empty Value
// makes it a set of states that takes no room beyond the keys.
template <class Value>
class stateTable {
 public:
  // The value stored for the state, or null when there is none.
  const Value* find(searchState s) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t k = home(s);; k = next(k)) {
      const slot& at = slots_[k];
      if (at.key == s) return &at.value;
      if (at.key.i == kFree) return nullptr;
    }
  }

  // Stores a state that is not in the table yet.
  void insert(searchState s, const Value& value) {
    if (4 * (used_ + 1) > 3 * slots_.size()) grow();
    place({s, value});
    ++used_;
  }

  // Empties the table but keeps its slots, so that the next search of a run does not
  // allocate them again.
  void clear() {
    if (used_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), slot{});
    used_ = 0;
  }

 private:
  // No state has this position: it is at most the number of values searched.
  static constexpr std::size_t kFree = std::numeric_limits<std::size_t>::max();
  static constexpr std::size_t kFirstSlots = 64;

  struct slot {
    searchState key{kFree, 0};
    [[no_unique_address]] Value value{};
  };

  // The remainders of one search are often all even or all multiples of a round
  // amount, so the key is mixed through every bit before the low ones pick a slot.
  std::size_t home(searchState s) const {
    std::uint64_t h = static_cast<std::uint64_t>(s.rem) ^ (s.i * 0x9e3779b97f4a7c15ULL);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h) & (slots_.size() - 1);
  }

  std::size_t next(std::size_t k) const { return (k + 1) & (slots_.size() - 1); }

  void place(const slot& entry) {
    std::size_t k = home(entry.key);
    while (slots_[k].key.i != kFree) k = next(k);
    slots_[k] = entry;
  }

  void grow() {
    std::vector<slot> old(slots_.empty() ? kFirstSlots : 2 * slots_.size());
    old.swap(slots_);
    for (const slot& entry : old) {
      if (entry.key.i != kFree) place(entry);
    }
  }

  std::vector<slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace matching
