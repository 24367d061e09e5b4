#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

namespace calisma::deneme {

// A real statement file of another package's test data.
inline std::string ornek(std::string_view paket, std::string_view ad) {
  const std::filesystem::path yol =
      std::filesystem::path(NORVAK_TESTDATA).parent_path().parent_path() / paket / "testdata" / ad;
  std::ifstream girdi(yol, std::ios::binary);
  EXPECT_TRUE(girdi.is_open()) << yol;
  return {std::istreambuf_iterator<char>(girdi), std::istreambuf_iterator<char>()};
}

// The real iyzico report with one column named as only iyzico names it, so that its kind
// and party are recognised from its headers.
inline std::string iyzicoRaporu() {
  std::string rapor = ornek("donustur", "iyzico_ekim.csv");
  const std::string islemNo = ";İşlem No;";
  rapor.replace(rapor.find(islemNo), islemNo.size(), ";paymentTxId;");
  return rapor;
}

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
