#pragma once

#include <span>
#include <string>
#include <string_view>

namespace donustur {

// The first five entries joined by ", ", then the number of the others through the given
// text (" ve %d emir daha") when there are more: notes stay readable on long lists.
std::string ilkBesi(std::span<const std::string> liste, std::string_view devami);

}  // namespace donustur
