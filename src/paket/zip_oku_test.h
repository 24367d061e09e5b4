#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// Test support for the tests that read back an archive the package wrote.
namespace paket::deneme {

// One entry of an archive as libzip reads it back.
struct ZipGirdisi {
  std::string Ad;
  std::string Veri;
  std::uint16_t Yontem = 0;
  std::tm Zaman{};  // the entry's DOS time as a wall-clock reading
};

// The archive's entries in their order; a test failure, and none, when libzip cannot
// open it with its consistency checks.
std::vector<ZipGirdisi> ZipOku(const std::string& zip);

}  // namespace paket::deneme
