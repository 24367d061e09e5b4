#pragma once

#include <cstdint>
#include <optional>

#include "temel/sayi.h"

// The exact rate arithmetic: a product of two 64-bit values is kept whole and divided
// with rounding half away from zero, so no amount passes through floating point.
namespace stopaj {

// The whole product; it needs up to 127 bits.
temel::Int128 carp(std::int64_t a, std::int64_t b);

// bolunen / bolen rounded half away from zero; 0 for a zero divisor. The divisor is wide
// so that a VAT rate of any value makes no overflow in 10000 + rate. Nothing when the
// quotient leaves 64 bits, which a crafted statement's sums can reach: callers treat it
// as an overflow instead of keeping a truncated figure.
std::optional<std::int64_t> bol(temel::Int128 bolunen, temel::Int128 bolen);

}  // namespace stopaj
