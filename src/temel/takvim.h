#pragma once

#include <cstdint>

// The proleptic Gregorian calendar on day and second counts from 0001-01-01.
namespace temel::takvim {

inline constexpr std::int64_t kGunSaniyesi = 86'400;

// Floor division and the remainder that goes with it, in [0, b) for b > 0.
struct Bolum {
  std::int64_t bolum;
  std::int64_t kalan;
};
// Inline, so that a constant divisor becomes a multiplication.
inline Bolum TabanBol(std::int64_t a, std::int64_t b) {
  // With b > 0 the truncated quotient is one too high just when the remainder is negative.
  const std::int64_t kalan = a % b;
  return kalan < 0 ? Bolum{a / b - 1, kalan + b} : Bolum{a / b, kalan};
}

// Days from 0001-01-01 to the given date. Month and day may lie outside their range
// and carry over: month 13 is January of the next year, day 0 the last of the month
// before.
std::int64_t GunSirasi(std::int64_t yil, std::int64_t ay, std::int64_t gun);

// A wall-clock reading, taken apart.
struct Ayrinti {
  std::int64_t yil;
  int ay;  // 1 to 12
  int gun;
  int saat;
  int dakika;
  int saniye;
  int haftaGunu;  // 0 Sunday … 6 Saturday
  int yilinGunu;  // 1 to 366
};
// Seconds of a wall clock since 0001-01-01 00:00:00, taken apart.
Ayrinti Ayir(std::int64_t saniye);

}  // namespace temel::takvim
