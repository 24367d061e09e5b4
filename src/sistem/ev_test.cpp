#include "sistem/ev.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "sistem/kok.h"

namespace sistem {
namespace {

namespace fs = std::filesystem;

TEST(EvKlasoru, NamesAnExistingFolder) {
  auto yol = EvKlasoru();
  ASSERT_TRUE(yol) << yol.error().Metin();
  EXPECT_TRUE(fs::path(*yol).is_absolute()) << *yol;
  EXPECT_EQ(YolBilgisi(*yol).value_or(Bilgi{}).Tur, Tur::Klasor) << *yol;
}

#ifndef _WIN32
// Sets HOME for one test and puts the earlier value back. Windows has no HOME of its
// own: the user's profile folder is the home there.
class EvDegiskeni {
 public:
  explicit EvDegiskeni(const char* deger) {
    if (const char* eski = getenv("HOME")) eski_ = eski;
    if (deger == nullptr)
      unsetenv("HOME");
    else
      setenv("HOME", deger, 1);
  }
  ~EvDegiskeni() {
    if (eski_)
      setenv("HOME", eski_->c_str(), 1);
    else
      unsetenv("HOME");
  }

 private:
  std::optional<std::string> eski_;
};

TEST(EvKlasoru, HomeWinsAndAnEmptyOrMissingHomeFallsBackToThePasswordDatabase) {
  {
    EvDegiskeni ev("/ev/deneme klasörü");
    auto yol = EvKlasoru();
    ASSERT_TRUE(yol) << yol.error().Metin();
    EXPECT_EQ(*yol, "/ev/deneme klasörü");
  }
  for (const char* deger : {static_cast<const char*>(nullptr), ""}) {
    EvDegiskeni ev(deger);
    auto yol = EvKlasoru();
    ASSERT_TRUE(yol) << yol.error().Metin();
    EXPECT_TRUE(yol->starts_with('/')) << *yol;
  }
}
#endif

}  // namespace
}  // namespace sistem
