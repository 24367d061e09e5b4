#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "sistem/alt_surec_test.h"

namespace calisma::deneme {

// A variable of the environment through which a second program takes its work; empty
// when it is not set.
inline std::string ortam(const char* ad) {
  const char* deger = std::getenv(ad);
  return deger == nullptr ? "" : deger;
}

// Second programs on a working folder, for the tests of writes from several processes:
// this test program started again to run one of the YazarSureci tests, which take
// their work from the environment.

// Writes the working folder's file `hedef` `kez` times as writer `yazar`, each time
// with yazilan(yazar, i), and stops early when `saniye` seconds are over. Its status
// is 0 when every write succeeded.
inline std::unique_ptr<sistem::deneme::Surec> yazarBaslat(const std::filesystem::path& klasor,
                                                          const std::string& hedef, int yazar,
                                                          int kez, int saniye) {
  return std::make_unique<sistem::deneme::Surec>(
      std::vector<std::string>{"--gtest_also_run_disabled_tests", "--gtest_brief=1",
                               "--gtest_filter=YazarSureci.DISABLED_Yaz"},
      std::vector<std::pair<std::string, std::string>>{
          {"NORVAK_DENEME_KLASOR", klasor.string()},
          {"NORVAK_DENEME_HEDEF", hedef},
          {"NORVAK_DENEME_YAZAR", std::to_string(yazar)},
          {"NORVAK_DENEME_KEZ", std::to_string(kez)},
          {"NORVAK_DENEME_SANIYE", std::to_string(saniye)}});
}

// A writer killed halfway: makes the temporary file `gecici` of a write as the safe write
// does, writes kYarim, the start of a summary, into it and is killed. Gives its status.
inline constexpr std::string_view kYarim = "{\"surum\":";
inline int yarimdaOl(const std::filesystem::path& klasor, const std::string& gecici) {
  sistem::deneme::Surec s(
      {"--gtest_also_run_disabled_tests", "--gtest_brief=1",
       "--gtest_filter=YazarSureci.DISABLED_YarimdaOl"},
      {{"NORVAK_DENEME_KLASOR", klasor.string()}, {"NORVAK_DENEME_HEDEF", gecici}});
  return s.Bekle();
}

}  // namespace calisma::deneme
