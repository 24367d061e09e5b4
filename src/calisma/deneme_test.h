#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>

#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

namespace calisma::deneme {

// A test on a working folder of its own.
class KlasorTesti : public ::testing::Test {
 protected:
  // Makes the folders inside the working folder, then opens it as `k`.
  void ac(std::initializer_list<const char*> klasorler) {
    for (const char* klasor : klasorler) std::filesystem::create_directories(g / klasor);
    auto acilan = AcMevcut(g.yol().string());
    ASSERT_TRUE(acilan) << acilan.error().Metin();
    k = std::move(*acilan);
  }

  sistem::deneme::GeciciKlasor g;
  std::unique_ptr<Klasor> k;
};

}  // namespace calisma::deneme
