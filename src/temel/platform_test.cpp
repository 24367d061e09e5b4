#include "temel/platform_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

namespace temel {
namespace {

TEST(Platform, LocalOffsetFollowsTheZone) {
  // An instant in January, so that no zone here is in summer time.
  constexpr std::time_t kOcak = 1'768'000'000;
  const struct {
    const char* tz;
    std::int32_t ofset;
  } durumlar[] = {
      {"UTC0", 0},         {"XYZ-3:30", 3 * 3600 + 30 * 60},    {"TRT-3", 3 * 3600},
      {"EST5", -5 * 3600}, {"ABC+9:45", -(9 * 3600 + 45 * 60)},
  };
  for (const auto& d : durumlar) {
    DenemeBolgesi bolge(d.tz);
    ASSERT_TRUE(bolge.kuruldu()) << d.tz;
    EXPECT_EQ(platform::YerelOfset(kOcak), d.ofset) << d.tz;
  }
}

TEST(Platform, PeakMemoryCountsMemoryTouched) {
  constexpr std::size_t kBoyut = 256u << 20;
  {
    const auto blok = std::make_unique<char[]>(kBoyut);
    // Only written pages count as held; reading one byte of each keeps the writes.
    std::memset(blok.get(), 1, kBoyut);
    std::size_t toplam = 0;
    for (std::size_t i = 0; i < kBoyut; i += 4096) toplam += static_cast<std::size_t>(blok[i]);
    EXPECT_EQ(toplam, kBoyut / 4096);
  }
  EXPECT_GE(platform::TepeBellek(), static_cast<std::int64_t>(kBoyut));
}

TEST(Platform, FixturesAreFoundRelativeToTheProgram) {
  // The path is relative, so this holds only because the program runs in its own folder.
  EXPECT_FALSE(std::filesystem::path(NORVAK_TESTDATA).is_absolute());
  EXPECT_TRUE(std::ifstream(std::string(NORVAK_TESTDATA) + "/bicim_derleme.cpp").is_open());
}

}  // namespace
}  // namespace temel
