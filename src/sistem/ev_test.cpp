#include "sistem/ev.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace sistem {
namespace {

// Sets HOME for one test and puts the earlier value back.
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

}  // namespace
}  // namespace sistem
