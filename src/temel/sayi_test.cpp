/*
 * Table-driven tests of the integer helpers: each row pairs a call with the expected result,
 * mostly at or next to the 64-bit limits. Division rows are checked under all three rounding modes
 * through Dene, and parsing rows cover signs, leading zeros, both limits and the texts that must
 * be rejected.
 */
#include "temel/sayi.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace temel {
namespace {

constexpr std::int64_t kEnBuyukSayi = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kEnKucukSayi = std::numeric_limits<std::int64_t>::min();
// The expected value for a result that overflows or a text that is rejected.
constexpr std::optional<std::int64_t> kYok = std::nullopt;

TEST(Sayi, CheckedArithmeticReportsOverflow) {
  struct Durum {
    const char* ad;
    std::optional<std::int64_t> sonuc, beklenen;
  };
  // Each overflow sits beside a case that just fits: max + min is −1, −1 − max is min, and −2^32 ×
  // 2^31 is exactly −2^63 while 2^32 × 2^31 is one past max.
  const Durum durumlar[] = {
      {"max + 1", Topla(kEnBuyukSayi, 1), kYok},
      {"min + -1", Topla(kEnKucukSayi, -1), kYok},
      {"max + min", Topla(kEnBuyukSayi, kEnKucukSayi), -1},
      {"min - 1", Cikar(kEnKucukSayi, 1), kYok},
      {"0 - min", Cikar(0, kEnKucukSayi), kYok},
      {"-1 - max", Cikar(-1, kEnBuyukSayi), kEnKucukSayi},
      {"min * -1", Carp(kEnKucukSayi, -1), kYok},
      {"2^32 * 2^31", Carp(std::int64_t{1} << 32, std::int64_t{1} << 31), kYok},
      {"-2^32 * 2^31", Carp(-(std::int64_t{1} << 32), std::int64_t{1} << 31), kEnKucukSayi},
  };
  for (const auto& d : durumlar) EXPECT_EQ(d.sonuc, d.beklenen) << d.ad;
}

// Run under UBSan: any signed overflow inside the helpers fails the test run.
TEST(Sayi, WrappingArithmeticWrapsLikeHardware) {
  struct Durum {
    const char* ad;
    std::int64_t sonuc, beklenen;
  };
  // Expected values follow arithmetic mod 2^64: max × max is 2^126 − 2^64 + 1, which leaves 1, and
  // min × min is 2^126, which leaves 0.
  const Durum durumlar[] = {
      {"max + 1", SarmalTopla(kEnBuyukSayi, 1), kEnKucukSayi},
      {"min + -1", SarmalTopla(kEnKucukSayi, -1), kEnBuyukSayi},
      {"min + min", SarmalTopla(kEnKucukSayi, kEnKucukSayi), 0},
      {"-3 + 5", SarmalTopla(-3, 5), 2},
      {"min - 1", SarmalCikar(kEnKucukSayi, 1), kEnBuyukSayi},
      {"max - -1", SarmalCikar(kEnBuyukSayi, -1), kEnKucukSayi},
      {"0 - min", SarmalCikar(0, kEnKucukSayi), kEnKucukSayi},
      {"-1 - max", SarmalCikar(-1, kEnBuyukSayi), kEnKucukSayi},
      {"3 - 5", SarmalCikar(3, 5), -2},
      {"min * -1", SarmalCarp(kEnKucukSayi, -1), kEnKucukSayi},
      {"max * 2", SarmalCarp(kEnBuyukSayi, 2), -2},
      {"max * max", SarmalCarp(kEnBuyukSayi, kEnBuyukSayi), 1},
      {"min * min", SarmalCarp(kEnKucukSayi, kEnKucukSayi), 0},
      {"2^32 * 2^31", SarmalCarp(std::int64_t{1} << 32, std::int64_t{1} << 31), kEnKucukSayi},
      {"-7 * 6", SarmalCarp(-7, 6), -42},
  };
  for (const auto& d : durumlar) EXPECT_EQ(d.sonuc, d.beklenen) << d.ad;
}

// The quotient under each rounding: toward zero, floor, half away from zero.
struct Bolumler {
  // A nullopt field means the quotient must be rejected under that rounding.
  std::optional<std::int64_t> sifiraDogru, asagi, yarim;
};

// Calls `bol` once per rounding mode and labels each failure with the case and the mode.
void Dene(const Bolumler& beklenen, const std::string& ad, auto bol) {
  EXPECT_EQ(bol(Yuvarlama::SifiraDogru), beklenen.sifiraDogru) << ad << " toward zero";
  EXPECT_EQ(bol(Yuvarlama::Asagi), beklenen.asagi) << ad << " floor";
  EXPECT_EQ(bol(Yuvarlama::YarimSifirdanUzak), beklenen.yarim) << ad << " half away from zero";
}

TEST(Sayi, SaturationHoldsAtTheLimits) {
  struct Durum {
    const char* ad;
    Int128 deger;
    std::int64_t beklenen;
  };
  // Both limits are straddled: the values one past them and far past them must clamp, the limits
  // themselves pass through.
  const Durum durumlar[] = {
      {"far below", Int128{kEnKucukSayi} * 3, kEnKucukSayi},
      {"one below", Int128{kEnKucukSayi} - 1, kEnKucukSayi},
      {"the least", kEnKucukSayi, kEnKucukSayi},
      {"within", -42, -42},
      {"the most", kEnBuyukSayi, kEnBuyukSayi},
      {"one above", Int128{kEnBuyukSayi} + 1, kEnBuyukSayi},
  };
  for (const auto& d : durumlar) EXPECT_EQ(Doygun(d.deger), d.beklenen) << d.ad;
}

TEST(Sayi, DivisionRoundsAsAsked) {
  struct Durum {
    std::int64_t a, b;
    Bolumler beklenen;
  };
  // The modes part only on a remainder: −5 / 2 is −2.5, giving −2, −3 and −3, while 5 / 2 gives 2,
  // 2 and 3; −7 / 3 is about −2.33, so only floor reaches −3; max / 2 ends in .5 and rounds up
  // only half away from zero.
  const Durum durumlar[] = {
      {-5, 2, {-2, -3, -3}},
      {5, 2, {2, 2, 3}},
      {5, -2, {-2, -3, -3}},
      {-5, -2, {2, 2, 3}},
      {7, 3, {2, 2, 2}},
      {-7, 3, {-2, -3, -2}},
      {8, 3, {2, 2, 3}},
      {-8, 3, {-2, -3, -3}},
      {-6, 3, {-2, -2, -2}},
      {kEnBuyukSayi, 2, {kEnBuyukSayi / 2, kEnBuyukSayi / 2, kEnBuyukSayi / 2 + 1}},
      {kEnKucukSayi, -1, {kYok, kYok, kYok}},  // 2^63 does not fit
      {1, 0, {kYok, kYok, kYok}},
  };
  for (const auto& d : durumlar)
    Dene(d.beklenen, std::to_string(d.a) + " / " + std::to_string(d.b),
         [&](Yuvarlama y) { return Bol(d.a, d.b, y); });
}

TEST(Sayi, ProductDividedUses128Bits) {
  struct Durum {
    std::int64_t a, b, c;
    Bolumler beklenen;
  };
  // The first two rows need products near 2^126 that 64 bits cannot hold; 1250 × 12345 / 10000 is
  // 1543.125, whose negative floors to −1544; min × min / −1 is −2^126 and gives nothing.
  const Durum durumlar[] = {
      {kEnBuyukSayi, kEnBuyukSayi, kEnBuyukSayi, {kEnBuyukSayi, kEnBuyukSayi, kEnBuyukSayi}},
      {kEnKucukSayi, kEnKucukSayi, kEnKucukSayi, {kEnKucukSayi, kEnKucukSayi, kEnKucukSayi}},
      {1250, 12345, 10000, {1543, 1543, 1543}},      // 1543.125
      {-1250, 12345, 10000, {-1543, -1544, -1543}},  // −1543.125
      {3, 5, 10, {1, 1, 2}},
      {-3, 5, 10, {-1, -2, -2}},
      {3, -5, -10, {1, 1, 2}},
      {kEnBuyukSayi, 2, 1, {kYok, kYok, kYok}},
      {kEnKucukSayi, kEnKucukSayi, -1, {kYok, kYok, kYok}},
      {5, 7, 0, {kYok, kYok, kYok}},
  };
  for (const auto& d : durumlar)
    Dene(d.beklenen,
         std::to_string(d.a) + " * " + std::to_string(d.b) + " / " + std::to_string(d.c),
         [&](Yuvarlama y) { return CarpBol(d.a, d.b, d.c, y); });
}

TEST(Sayi, IntegerTextWithinSixtyFourBits) {
  // One leading sign then ASCII digits only; spaces, separators, hex, decimals, doubled signs and
  // non-ASCII digits are rejected, and each limit is exact to the last digit.
  const std::pair<std::string_view, std::optional<std::int64_t>> durumlar[] = {
      {"+5", 5},
      {"-5", -5},
      {"007", 7},
      {"9223372036854775807", kEnBuyukSayi},
      {"-9223372036854775808", kEnKucukSayi},
      {"+9223372036854775808", kYok},
      {"-9223372036854775809", kYok},
      {"99999999999999999999999", kYok},
      {"", kYok},
      {"+", kYok},
      {"-", kYok},
      {"+-5", kYok},
      {"--5", kYok},
      {" 5", kYok},
      {"5 ", kYok},
      {"1_000", kYok},
      {"0x10", kYok},
      {"1.0", kYok},
      {"\xd9\xa1", kYok},  // ARABIC-INDIC DIGIT ONE
  };
  for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(TamSayiOku(metin), beklenen) << metin;
}

}  // namespace
}  // namespace temel
