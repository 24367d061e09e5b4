#pragma once

#include <span>
#include <string>
#include <string_view>

namespace donustur {

// Shorter references first, equal lengths in byte order, so that payment-order numbers
// without leading zeros come out in numeric order.
struct kisaOnce {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The first five entries joined by ", ", then the number of the others through the given
// text (" ve %d emir daha") when there are more: notes stay readable on long lists.
std::string ilkBesi(std::span<const std::string> liste, std::string_view devami);

}  // namespace donustur
