#pragma once

#include <span>
#include <string>
#include <string_view>

// Lists written into the modes' messages.
namespace komut {

// The parts with the separator between them.
inline std::string birlestir(std::span<const std::string> parcalar, std::string_view ayrac) {
  std::string s;
  for (const std::string& p : parcalar) {
    if (!s.empty()) s += ayrac;
    s += p;
  }
  return s;
}

}  // namespace komut
