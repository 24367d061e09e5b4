/*
 * Checks TL against pairs of kuruş and expected text: zero, amounts under one lira, each point
 * where a new thousands dot appears, negatives, and both int64 extremes, whose minimum has no
 * positive int64 counterpart.
 */
#include "donustur/hucre/tl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace donustur {
namespace {

TEST(TL, TurkishMoneyText) {
  const std::vector<std::pair<std::int64_t, std::string_view>> durumlar{
      {0, "0,00"},
      {5, "0,05"},
      {-5, "-0,05"},
      {99, "0,99"},
      {100, "1,00"},
      {99999, "999,99"},
      {100000, "1.000,00"},
      {-123456, "-1.234,56"},
      {123456789, "1.234.567,89"},
      {100'000'000'000'000, "1.000.000.000.000,00"},
      {std::numeric_limits<std::int64_t>::max(), "92.233.720.368.547.758,07"},
      {std::numeric_limits<std::int64_t>::min(), "-92.233.720.368.547.758,08"},
  };
  for (const auto& [kurus, beklenen] : durumlar) EXPECT_EQ(TL(kurus), beklenen) << kurus;
}

}  // namespace
}  // namespace donustur
