#include "donustur/dosya.h"

#include <gtest/gtest.h>

#include <string_view>

#include "donustur/dosya_test.h"

namespace donustur {
namespace {

TEST(Dosya, ReadsTheCellsOfTheChosenColumns) {
  const Dosya dosya = testDosyasi({"Tarih", "Tutar", "Açıklama"}, {{"05.01.2024", "12,50", "x"}},
                                  {{"tarih", "Tarih"},
                                   {"tutar", "Tutar"},
                                   {"borc", ""},
                                   {"alacak", "Alacak"},
                                   {"aciklama", "açıklama"}});
  const struct {
    std::string_view alan;
    int sutun;
    std::string_view metin;
  } durumlar[] = {
      {"tarih", 0, "05.01.2024"},
      {"tutar", 1, "12,50"},
      {"borc", -1, ""},      // chosen as empty text
      {"alacak", -1, ""},    // chosen, but the file has no such header
      {"aciklama", -1, ""},  // headers are matched byte for byte
      {"yon", -1, ""},       // not chosen
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(dosya.sutun(d.alan), d.sutun) << d.alan;
    EXPECT_EQ(dosya.metin(0, d.alan), d.metin) << d.alan;
    EXPECT_EQ(dosya.eslendi(d.alan), d.sutun != -1) << d.alan;
  }
}

}  // namespace
}  // namespace donustur
