#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Checked 64-bit integer arithmetic. Signed overflow is undefined in C++, so every sum
// that may overflow goes through these.
namespace temel {

// A 128-bit integer for exact products of two 64-bit values. __extension__ keeps
// -Wpedantic quiet about the compiler's own type.
__extension__ using Int128 = __int128;

// The sum or difference, or nothing when it does not fit in 64 bits.
std::optional<std::int64_t> Topla(std::int64_t a, std::int64_t b);
std::optional<std::int64_t> Cikar(std::int64_t a, std::int64_t b);
std::optional<std::int64_t> Carp(std::int64_t a, std::int64_t b);

// Plain 64-bit sums, differences and products that wrap around, as two's complement
// hardware computes them.
std::int64_t SarmalTopla(std::int64_t a, std::int64_t b);
std::int64_t SarmalCikar(std::int64_t a, std::int64_t b);
std::int64_t SarmalCarp(std::int64_t a, std::int64_t b);

// The 128-bit value held at the 64-bit limits: the nearest 64-bit value to it.
std::int64_t Doygun(Int128 x);

enum class Yuvarlama { SifiraDogru, Asagi, YarimSifirdanUzak };

// a / b rounded as asked; nothing when b is 0 or the quotient does not fit.
std::optional<std::int64_t> Bol(std::int64_t a, std::int64_t b, Yuvarlama yuvarlama);
// a / b of 128-bit operands, rounded as asked; nothing when b is 0 or the quotient does
// not fit in 64 bits. Both lie within the range of a product of two 64-bit values.
std::optional<std::int64_t> Bol128(Int128 a, Int128 b, Yuvarlama yuvarlama);
// a × b / c with a 128-bit product, rounded as asked; nothing when c is 0 or the
// result does not fit in 64 bits.
std::optional<std::int64_t> CarpBol(std::int64_t a, std::int64_t b, std::int64_t c,
                                    Yuvarlama yuvarlama);

// A decimal integer with an optional leading '+' or '-', digits only, within 64 bits.
std::optional<std::int64_t> TamSayiOku(std::string_view metin);

}  // namespace temel
