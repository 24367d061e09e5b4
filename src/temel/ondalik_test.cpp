/*
 * Checks OndalikOku, KisaMetin and KisaMetinYaz from the outside. Tables of accepted and refused
 * texts cover the reader. Separate tests cover the signs of zero and NaN, the expected
 * fixed-notation texts, round trips through both functions, a randomized comparison of amounts in
 * cents with the standard fixed form, and the length bound kKisaMetinSiniri. Table cases use
 * EXPECT and stream the case, so one failing case does not hide the others and names itself.
 */
#include "temel/ondalik.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace temel {
namespace {

constexpr double kSonsuz = std::numeric_limits<double>::infinity();
// A refused text: comparing the optional against nullopt checks that OndalikOku returned no value
// at all.
constexpr std::optional<double> kRet = std::nullopt;

TEST(Ondalik, ReadsTheAcceptedForms) {
  // In the mixed cases, the leading digit's place and the exponent add up. For "0." with 500 zeros
  // then "1e300", the digit stands at place -501, and -501 + 300 = -201 is below 0, yet the value
  // 1e-201 is in range. For "1", 400 zeros and "e-50", 400 - 50 = 350, so the out-of-range value
  // counts as overflow and is refused.
  const std::pair<std::string, std::optional<double>> durumlar[] = {
      {"0", 0.0},
      {"+1.5", 1.5},
      {"-2.5e3", -2500.0},
      {"1E3", 1000.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"00012", 12.0},
      {"0.1", 0.1},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"0x1p3", 8.0},
      {"0X1P3", 8.0},
      {"-0x1.8p1", -3.0},
      {"0x.8p1", 1.0},
      {"0x1p-1074", std::numeric_limits<double>::denorm_min()},
      {"inf", kSonsuz},
      {"+Inf", kSonsuz},
      {"-INFINITY", -kSonsuz},
      {"iNfInItY", kSonsuz},
      // Underflow reads as zero; overflow is refused, in either notation.
      {"1e-400", 0.0},
      {"0x1p-1075", 0.0},
      {"1e400", kRet},
      {"1.8e308", kRet},
      {"0x1p1024", kRet},
      {"1e99999999999999999999999", kRet},
      {"1e-99999999999999999999999", 0.0},
      // Where the value lies is decided by digits and exponent together.
      {"0." + std::string(500, '0') + "1e300", 1e-201},
      {"0." + std::string(500, '0') + "1e100", 0.0},
      {"1" + std::string(400, '0') + "e-50", kRet},
      {"1" + std::string(400, '0') + "e-395", 1e5},
      {"0x" + std::string(300, '0') + "1p-1080", 0.0},
      // Anything else is refused.
      {"", kRet},
      {"+", kRet},
      {".", kRet},
      {"-.e1", kRet},
      {"1e", kRet},
      {"1e+", kRet},
      {"1..2", kRet},
      {"1.2.3", kRet},
      {"1e5.5", kRet},
      {"1_000", kRet},
      {" 1", kRet},
      {"1 ", kRet},
      {"++1", kRet},
      {"+-1", kRet},
      {"1p3", kRet},
      {"0x1", kRet},
      {"0x1e3", kRet},
      {"0x1p", kRet},
      {"0xp3", kRet},
      {"0x", kRet},
      {"infinit", kRet},
      {"infx", kRet},
      {"+-inf", kRet},
      {"nan(1)", kRet},
      {"1,5", kRet},
      {"\xd9\xa1", kRet},  // ARABIC-INDIC DIGIT ONE
  };
  for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(OndalikOku(metin), beklenen) << metin;
}

TEST(Ondalik, SignsSurviveZeroAndNaNIsRead) {
  // The underflow becomes 0 before the sign is applied, giving -0.0. EXPECT_EQ against 0.0 cannot
  // see the sign, so signbit is checked instead.
  const auto eksiSifir = OndalikOku("-1e-400");
  ASSERT_TRUE(eksiSifir);
  EXPECT_TRUE(std::signbit(*eksiSifir));
  for (const char* metin : {"nan", "NaN", "NAN", "+nan", "-nan"}) {
    const auto deger = OndalikOku(metin);
    ASSERT_TRUE(deger) << metin;
    EXPECT_TRUE(std::isnan(*deger)) << metin;
  }
}

// The cases reach each writing path. Whole numbers below 2^53 take the integer path, 0.1 and
// 1234.5 the cents path, and 1e-7 and 5e-324 the path that puts zeros after "0.". 2^53 and beyond
// are spread out from the scientific digits, so 123456789012345678 keeps 17 digits and gets one
// zero.
TEST(Ondalik, ShortestTextInFixedNotation) {
  const std::pair<double, std::string> durumlar[] = {
      {0.1, "0.1"},
      {1e21, "1000000000000000000000"},
      {1234.5, "1234.5"},
      {1e-7, "0.0000001"},
      {100, "100"},
      {-2.5, "-2.5"},
      {0.0, "0"},
      {-0.0, "-0"},
      {-45292, "-45292"},
      {9007199254740991.0, "9007199254740991"},
      {-9007199254740991.0, "-9007199254740991"},
      {9007199254740992.0, "9007199254740992"},
      {123456789012345678.0, "123456789012345680"},
      {1e23, "100000000000000000000000"},
      {1.5e300, "15" + std::string(299, '0')},
      {5e-324, "0." + std::string(323, '0') + "5"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {kSonsuz, "+Inf"},
      {-kSonsuz, "-Inf"},
  };
  // The expected text is streamed rather than the double, whose default printing may round.
  for (const auto& [sayi, beklenen] : durumlar) EXPECT_EQ(KisaMetin(sayi), beklenen) << beklenen;
}

TEST(Ondalik, ShortestTextReadsBackToTheSameFloat) {
  for (double sayi : {0.1, 1.0 / 3, 2.0 / 3 * 1e-300, 1e300 / 7, 5e-324, -9007199254740993.0,
                      std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
    const std::string metin = KisaMetin(sayi);
    // The text must be in fixed notation as well as read back exactly.
    EXPECT_EQ(metin.find_first_of("eE"), std::string::npos) << metin;
    EXPECT_EQ(OndalikOku(metin), sayi) << metin;
  }
}

// Amounts in cents take a shorter path than other numbers; below 2^53 the shortest text
// in fixed notation is also what the standard library writes, so the two must agree on
// every amount, on its neighbouring floats (which are not whole cents) and on amounts
// with more decimals.
TEST(Ondalik, ShortestTextOfAmountsMatchesTheStandardFixedForm) {
  // A fixed seed makes any failing amount reproducible.
  std::mt19937_64 rastgele(96);
  const auto sabit = [](double sayi) {
    std::array<char, kKisaMetinSiniri> tampon;
    const auto son =
        std::to_chars(tampon.data(), tampon.data() + tampon.size(), sayi, std::chars_format::fixed);
    return std::string(tampon.data(), son.ptr);
  };
  for (int i = 0; i < 200'000; ++i) {
    // tam lies in [-1e15, 1e15), so tam / 100 stays below 1e13 in magnitude, inside the bound of
    // the cents path.
    const auto tam =
        static_cast<std::int64_t>(rastgele() % 2'000'000'000'000'000) - 1'000'000'000'000'000;
    const auto kurus = static_cast<double>(tam);
    // kurus * 0.01 may land one float away from kurus / 100. kurus / 1000 has three decimals. The
    // two nextafter neighbours are not whole cents and must fall through to the scientific path.
    for (const double sayi :
         {kurus / 100, kurus / 1000, kurus * 0.01, static_cast<double>(tam % 100'000) / 100,
          std::nextafter(kurus / 100, 0.0), std::nextafter(kurus / 100, 1e300)}) {
      if (sayi == 0) continue;  // the fixed form drops the sign of -0
      // ASSERT stops at the first of up to 1.2 million mismatches; hexfloat shows the exact bits
      // of the failing value.
      ASSERT_EQ(KisaMetin(sayi), sabit(sayi)) << std::hexfloat << sayi;
    }
  }
  // Values at and around the 1e13 bound, and ones such as 1.005, whose float is not the written
  // cent amount.
  for (const double sayi :
       {0.01, -0.01, 0.05, 0.1, 1.005, 0.005, 9999999999999.99, 1e13 - 0.01, 1e13 + 0.5, 12.3})
    EXPECT_EQ(KisaMetin(sayi), sabit(sayi)) << sayi;
}

// The room a caller makes for the text in place is the longest text there is.
TEST(Ondalik, LongestShortestTextFillsItsRoom) {
  // "-0.", 323 zeros and "5" make exactly 327 characters.
  EXPECT_EQ(KisaMetin(-5e-324).size(), kKisaMetinSiniri);
  for (const double sayi :
       {-std::numeric_limits<double>::max(), -2.2250738585072014e-308, -4.9406564584124654e-322})
    EXPECT_LE(KisaMetin(sayi).size(), kKisaMetinSiniri);
}

}  // namespace
}  // namespace temel
