#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace matching {

struct searchState {
  std::size_t i = 0;
  std::int64_t rem = 0;

  friend bool operator==(const searchState&, const searchState&) = default;
};

// The remainders settled at one position: open addressing with linear probing over one
// flat array that doubles when three quarters full, so that a remainder costs no
// allocation of its own and a lookup mostly touches one cache line.
template <class Value>
class remainderTable {
 public:
  const Value* find(std::int64_t rem) const {
    if (rem == kFree) return freeKey_ ? &*freeKey_ : nullptr;
    if (slots_.empty()) return nullptr;
    for (std::size_t k = home(rem);; k = next(k)) {
      const slot& at = slots_[k];
      if (at.rem == rem) return &at.value;
      if (at.rem == kFree) return nullptr;
    }
  }

  void insert(std::int64_t rem, const Value& value) {
    if (rem == kFree) {
      freeKey_ = value;
      return;
    }
    if (4 * (used_ + 1) > 3 * slots_.size()) grow();
    place({rem, value});
    ++used_;
  }

  void clear() {
    freeKey_.reset();
    if (used_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), slot{});
    used_ = 0;
  }

 private:
  // The remainder that marks a free slot; as a key it is kept apart.
  static constexpr std::int64_t kFree = std::numeric_limits<std::int64_t>::min();
  static constexpr std::size_t kFirstSlots = 16;

  struct slot {
    std::int64_t rem = kFree;
    [[no_unique_address]] Value value{};
  };

  // Remainders are often all even or all multiples of a round amount, so every bit is
  // mixed in before the low ones pick a slot.
  std::size_t home(std::int64_t rem) const {
    std::uint64_t h = static_cast<std::uint64_t>(rem);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h) & (slots_.size() - 1);
  }

  std::size_t next(std::size_t k) const { return (k + 1) & (slots_.size() - 1); }

  void place(const slot& entry) {
    std::size_t k = home(entry.rem);
    while (slots_[k].rem != kFree) k = next(k);
    slots_[k] = entry;
  }

  void grow() {
    std::vector<slot> old(slots_.empty() ? kFirstSlots : 2 * slots_.size());
    old.swap(slots_);
    for (const slot& entry : old) {
      if (entry.rem != kFree) place(entry);
    }
  }

  std::vector<slot> slots_;
  std::size_t used_ = 0;
  std::optional<Value> freeKey_;
};

// The memoised search's table of settled states, one remainder table per position: a
// key then takes half the room of a whole state, and a table's doubling copies only its
// own position's states. An empty Value makes it a set of states.
template <class Value>
class stateTable {
 public:
  // The value stored for the state, or null when there is none.
  const Value* find(searchState s) const {
    return s.i < byPosition_.size() ? byPosition_[s.i].find(s.rem) : nullptr;
  }

  // Stores a state that is not in the table yet.
  void insert(searchState s, const Value& value) {
    if (s.i >= byPosition_.size()) byPosition_.resize(s.i + 1);
    byPosition_[s.i].insert(s.rem, value);
  }

  // Empties the table but keeps its slots, so that the next search of a run does not
  // allocate them again.
  void clear() {
    for (remainderTable<Value>& t : byPosition_) t.clear();
  }

 private:
  std::vector<remainderTable<Value>> byPosition_;
};

}  // namespace matching
