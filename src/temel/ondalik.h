#pragma once

#include <cstddef>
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

// The most characters that text takes: the smallest subnormal, negative, is "-0." with
// 323 zeros and one digit after them.
inline constexpr std::size_t kKisaMetinSiniri = 327;
// The same text written at `hedef`, which has room for kKisaMetinSiniri characters, for
// a reader that writes millions of numbers; returns the end of the text.
char* KisaMetinYaz(double sayi, char* hedef);

}  // namespace temel
