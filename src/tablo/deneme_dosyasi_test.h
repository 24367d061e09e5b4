#pragma once

// The bytes of a file under the package's test data, for the tests of the readers.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tablo::deneme {

inline std::string DosyaOku(std::string_view ad) {
  std::ifstream girdi(std::string(NORVAK_TESTDATA) + "/" + std::string(ad), std::ios::binary);
  std::ostringstream icerik;
  icerik << girdi.rdbuf();
  return icerik.str();
}

}  // namespace tablo::deneme
