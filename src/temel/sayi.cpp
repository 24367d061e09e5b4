/*
 * Checked, wrapping, saturating and rounding 64-bit arithmetic, and strict decimal parsing. The
 * checked forms use the compiler's overflow builtins, the wrapping forms compute in uint64_t, and
 * both Bol and CarpBol widen to Int128 so that Bol128 alone does the rounding and the final range
 * check.
 */
#include "temel/sayi.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace temel {

std::optional<std::int64_t> Topla(std::int64_t a, std::int64_t b) {
  std::int64_t sonuc;
  // The builtin stores the wrapped value and reports the overflow; on overflow that value is
  // dropped.
  if (__builtin_add_overflow(a, b, &sonuc)) return std::nullopt;
  return sonuc;
}

std::optional<std::int64_t> Cikar(std::int64_t a, std::int64_t b) {
  std::int64_t sonuc;
  if (__builtin_sub_overflow(a, b, &sonuc)) return std::nullopt;
  return sonuc;
}

std::optional<std::int64_t> Carp(std::int64_t a, std::int64_t b) {
  std::int64_t sonuc;
  if (__builtin_mul_overflow(a, b, &sonuc)) return std::nullopt;
  return sonuc;
}

// Unsigned arithmetic wraps by definition, and the conversion back is modular.
std::int64_t SarmalTopla(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t SarmalCikar(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

std::int64_t SarmalCarp(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

std::int64_t Doygun(Int128 x) {
  constexpr auto kEnKucuk = std::numeric_limits<std::int64_t>::min();
  constexpr auto kEnBuyuk = std::numeric_limits<std::int64_t>::max();
  // Values in range pass unchanged; min − 1 gives min and max + 1 gives max.
  return static_cast<std::int64_t>(x < kEnKucuk ? kEnKucuk : x > kEnBuyuk ? kEnBuyuk : x);
}

// Both operands lie within the range of a 64-bit product, so neither the quotient's
// adjustment nor twice the remainder can leave 128 bits.
std::optional<std::int64_t> Bol128(Int128 pay, Int128 payda, Yuvarlama yuvarlama) {
  // A zero divisor gives nothing before any division is tried.
  if (payda == 0) return std::nullopt;
  // C++ division truncates toward zero, so SifiraDogru needs no adjustment and the other modes
  // change the quotient only when the remainder is non-zero.
  Int128 bolum = pay / payda;
  const Int128 kalan = pay % payda;
  if (kalan != 0) {
    // The exact quotient is negative when the signs differ: −5 / 2 truncates to −2, and Asagi
    // moves it down to −3.
    const bool negatif = (pay < 0) != (payda < 0);
    switch (yuvarlama) {
      case Yuvarlama::SifiraDogru:
        break;
      case Yuvarlama::Asagi:
        if (negatif) --bolum;
        break;
      case Yuvarlama::YarimSifirdanUzak: {
        const Int128 mutlakKalan = kalan < 0 ? -kalan : kalan;
        const Int128 mutlakPayda = payda < 0 ? -payda : payda;
        // Twice the remainder against the divisor finds the half: 5 / 2 leaves 1, 2 ≥ 2, so 2
        // becomes 3; 7 / 3 leaves 2, 4 < 3 is false, so 2 becomes 3 only for 8 / 3 where 2 × 2 ≥ 3
        // as well, while 7 / 3 has remainder 1 and stays 2.
        if (2 * mutlakKalan >= mutlakPayda) bolum += negatif ? -1 : 1;
        break;
      }
    }
  }
  // The range check is the only other failure: min / −1 is 2^63 and gives nothing.
  if (bolum < std::numeric_limits<std::int64_t>::min() ||
      bolum > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return static_cast<std::int64_t>(bolum);
}

std::optional<std::int64_t> Bol(std::int64_t a, std::int64_t b, Yuvarlama yuvarlama) {
  return Bol128(a, b, yuvarlama);
}

std::optional<std::int64_t> CarpBol(std::int64_t a, std::int64_t b, std::int64_t c,
                                    Yuvarlama yuvarlama) {
  // The product is formed in 128 bits first, so max × max / max gives max exactly.
  return Bol128(static_cast<Int128>(a) * b, c, yuvarlama);
}

std::optional<std::int64_t> TamSayiOku(std::string_view metin) {
  bool eksi = false;
  if (!metin.empty() && (metin.front() == '+' || metin.front() == '-')) {
    eksi = metin.front() == '-';
    metin.remove_prefix(1);
  }
  // from_chars would take a second sign; only ASCII digits may follow the first.
  if (metin.empty() || !std::ranges::all_of(metin, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::uint64_t mutlak;
  // from_chars reports an error for a value past uint64_t, such as twenty-three nines.
  const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), mutlak);
  // The negative side allows one more: 9223372036854775808 is accepted only after '-'.
  const std::uint64_t sinir =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (eksi ? 1 : 0);
  if (hata != std::errc{} || mutlak > sinir) return std::nullopt;
  // Negating in unsigned arithmetic reaches the most negative value without overflow.
  return static_cast<std::int64_t>(eksi ? 0 - mutlak : mutlak);
}

}  // namespace temel
