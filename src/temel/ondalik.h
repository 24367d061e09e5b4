#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace temel {

// Decimal text to a 64-bit float: an optional sign, decimal digits with an optional
// point and exponent, a hexadecimal float (0x1p3), or Inf, Infinity, NaN in any letter
// case. The whole text must be taken; a value beyond the float range is refused, one
// below it reads as 0.
std::optional<double> OndalikOku(std::string_view metin);

// The shortest decimal text that reads back to the same float, in fixed notation
// without exponent (1e21 gives 1000000000000000000000); NaN, +Inf and -Inf as words.
std::string KisaMetin(double sayi);

}  // namespace temel
