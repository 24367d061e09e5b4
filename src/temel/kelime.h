#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace temel {

inline constexpr std::string_view kHarfler = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view kHarfVeRakamlar = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The non-empty runs of the given characters in a folded text; every other character
// separates them.
std::vector<std::string_view> Kelimeler(std::string_view katli, std::string_view harfler);

// The word is one of the list's.
bool Icinde(const auto& liste, std::string_view soz) {
  return std::ranges::find(liste, soz) != std::ranges::end(liste);
}

}  // namespace temel
