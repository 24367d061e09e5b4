/*
 * Sorts added entries by value into parallel value and position arrays for equal_range look-ups,
 * and finds the earliest repeating position.
 */
#include "matching/position_index.h"

namespace matching {

void PositionIndex::seal() {
  // Stable, so each value's positions keep their ascending add order.
  std::ranges::stable_sort(entries_, {}, &entry::value);
  values_.reserve(entries_.size());
  positions_.reserve(entries_.size());
  for (const entry& e : entries_) {
    values_.push_back(e.value);
    positions_.push_back(e.position);
  }
  entries_ = {};
}

std::size_t PositionIndex::firstRepeat(std::size_t none) const {
  std::size_t first = none;
  for (std::size_t k = 1; k < values_.size(); ++k)
    if (values_[k] == values_[k - 1]) first = std::min(first, positions_[k]);
  return first;
}

}  // namespace matching
