#include "temel/ondalik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace temel {
namespace {

constexpr double kSonsuz = std::numeric_limits<double>::infinity();
constexpr std::optional<double> kRet = std::nullopt;

TEST(Ondalik, ReadsTheAcceptedForms) {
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
  const auto eksiSifir = OndalikOku("-1e-400");
  ASSERT_TRUE(eksiSifir);
  EXPECT_TRUE(std::signbit(*eksiSifir));
  for (const char* metin : {"nan", "NaN", "NAN", "+nan", "-nan"}) {
    const auto deger = OndalikOku(metin);
    ASSERT_TRUE(deger) << metin;
    EXPECT_TRUE(std::isnan(*deger)) << metin;
  }
}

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
  for (const auto& [sayi, beklenen] : durumlar) EXPECT_EQ(KisaMetin(sayi), beklenen) << beklenen;
}

TEST(Ondalik, ShortestTextReadsBackToTheSameFloat) {
  for (double sayi : {0.1, 1.0 / 3, 2.0 / 3 * 1e-300, 1e300 / 7, 5e-324, -9007199254740993.0,
                      std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
    const std::string metin = KisaMetin(sayi);
    EXPECT_EQ(metin.find_first_of("eE"), std::string::npos) << metin;
    EXPECT_EQ(OndalikOku(metin), sayi) << metin;
  }
}

}  // namespace
}  // namespace temel
