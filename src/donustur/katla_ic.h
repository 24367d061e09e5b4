#pragma once

#include <string>
#include <string_view>

namespace donustur {

// `Katla` with only A to Z and 0 to 9 kept: the key under which headers and row types
// are compared, blind to spaces, punctuation and letter case.
std::string sade(std::string_view metin);

// Only the characters A to Z and 0 to 9 of the text, in order.
std::string harfVeRakam(std::string_view metin);

}  // namespace donustur
