#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "donustur/dosya.h"
#include "donustur/dosya_test.h"

// The guesses about a column are made once per file and field and kept in the file.
// Each test reads a column, then rewrites the column so that a fresh guess would
// differ: the cells still read under the first guess, so none was guessed again.
namespace donustur {
namespace {

// Three rows show it: the last one alone would turn a fresh guess.
constexpr std::size_t kSatir = 3;

Dosya sutunDosyasi(const std::string& hucre, AlanBasliklari alanlar) {
  return testDosyasi({"Sütun"}, std::vector<std::vector<std::string>>(kSatir, {hucre}),
                     std::move(alanlar));
}

// Every row's cell but the last becomes `hucre`.
void sutunuYaz(Dosya& dosya, const std::string& hucre, const std::string& son) {
  std::vector<std::vector<std::string>> satirlar(kSatir, {hucre});
  satirlar.back() = {son};
  dosya.Tablo.Satirlar = satirlar;
}

TEST(TahminOnbellegi, TheDecimalMarkIsGuessedOncePerField) {
  Dosya dosya = sutunDosyasi("1,50", {{"tutar", "Sütun"}, {"komisyon", "Sütun"}});
  ASSERT_EQ(dosya.para(0, "tutar"), 150);
  // The 1.5 would make a fresh guess point-decimal, and 1.234 would then be refused as
  // possibly a thousand; comma-decimal reads it as a thousand.
  sutunuYaz(dosya, "1.234", "1.5");
  std::size_t binli = 0;
  for (std::size_t i = 0; i + 1 < kSatir; ++i)
    if (dosya.para(i, "tutar") == 123400) ++binli;
  EXPECT_EQ(binli, kSatir - 1);
  // Another field of the same column is guessed on its own.
  EXPECT_FALSE(dosya.para(0, "komisyon"));
}

TEST(TahminOnbellegi, TheDateLayoutIsGuessedOncePerField) {
  Dosya dosya = sutunDosyasi("01/13/2024", {{"tarih", "Sütun"}, {"odemeTarihi", "Sütun"}});
  ASSERT_TRUE(dosya.gun(0, "tarih"));
  // 13/01/2024 would make a fresh guess day-first, and 02/05/2024 the 2nd of May.
  sutunuYaz(dosya, "02/05/2024", "13/01/2024");
  const temel::Zaman besSubat = testGunu(2024, 2, 5);
  std::size_t ayOnce = 0;
  for (std::size_t i = 0; i + 1 < kSatir; ++i)
    if (dosya.gun(i, "tarih") == besSubat) ++ayOnce;
  EXPECT_EQ(ayOnce, kSatir - 1);
  EXPECT_EQ(dosya.gun(0, "odemeTarihi"), testGunu(2024, 5, 2));
}

}  // namespace
}  // namespace donustur
