#pragma once

#include <string>
#include <string_view>

#include "donustur/katla.h"

namespace donustur {

// Only the characters A to Z and 0 to 9 of the text, in order.
std::string harfVeRakam(std::string_view metin);

}  // namespace donustur
