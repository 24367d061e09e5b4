#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace donustur {

inline constexpr std::string_view kHarfler = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view kHarfVeRakamlar = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The non-empty runs of the given characters in a folded text; every other character
// separates them.
std::vector<std::string_view> kelimeler(std::string_view katli, std::string_view harfler);

// The word is one of the list's.
bool icinde(const auto& liste, std::string_view soz) {
  return std::ranges::find(liste, soz) != std::ranges::end(liste);
}

}  // namespace donustur
