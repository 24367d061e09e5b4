/*
 * Tests how a single marketplace row's amounts are read, using table-driven cases. Each case is
 * built as a one-row test file with chosen headers, column mapping and cells. The first test
 * covers the signs that are accepted, and the second covers the error text for each unreadable
 * field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "donustur/dosya_test.h"
#include "donustur/pazar/pazar_ic.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

// Kuruş values: a debit written as -15,00 becomes 1500 to deduct, while the raw debit stays -1500.
// A negative credit is kept as -500 in both.
TEST(PazarTutari, ADebitReadsTheSameWithOrWithoutItsMinusSign) {
  const struct {
    const char* ad;
    std::vector<std::string> basliklar;
    AlanBasliklari alanlar;
    std::vector<std::string> hucreler;
    pazarTutari beklenen;
  } durumlar[] = {
      {"plain debit",
       {"Alacak", "Borç"},
       {{"alacak", "Alacak"}, {"borc", "Borç"}},
       {"100,00", "15,00"},
       {10000, 1500, 10000, 1500}},
      {"debit with a minus sign",
       {"Alacak", "Borç"},
       {{"alacak", "Alacak"}, {"borc", "Borç"}},
       {"100,00", "-15,00"},
       {10000, 1500, 10000, -1500}},
      {"negative credit keeps its sign",
       {"Alacak", "Borç"},
       {{"alacak", "Alacak"}, {"borc", "Borç"}},
       {"-5,00", ""},
       {-500, 0, -500, 0}},
      {"signed amount out", {"Tutar"}, {{"tutar", "Tutar"}}, {"-15,00"}, {0, 1500, 0, 1500}},
      {"signed amount in", {"Tutar"}, {{"tutar", "Tutar"}}, {"85,00"}, {8500, 0, 8500, 0}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Row 0 is the file's first data row; messages call it satır 2 because they count the header.
    Dosya dosya = testDosyasi(d.basliklar, {d.hucreler}, d.alanlar);
    Sonuc sonuc;
    const auto okunan = pazarTutariOku(sonuc, dosya, 0);
    ASSERT_TRUE(okunan.has_value());
    EXPECT_EQ(okunan->alacak, d.beklenen.alacak);
    EXPECT_EQ(okunan->borc, d.beklenen.borc);
    EXPECT_EQ(okunan->hamAlacak, d.beklenen.hamAlacak);
    EXPECT_EQ(okunan->hamBorc, d.beklenen.hamBorc);
    // A readable row must add no error.
    EXPECT_TRUE(sonuc.Hatalar.empty());
  }
}

// Each case expects exactly one error. In "credit first" both cells are bad, but only the credit
// is reported.
TEST(PazarTutari, AnUnreadableAmountIsARowErrorNamingItsField) {
  const struct {
    const char* ad;
    std::vector<std::string> basliklar;
    AlanBasliklari alanlar;
    std::vector<std::string> hucreler;
    std::string hata;
  } durumlar[] = {
      {"credit first",
       {"Alacak", "Borç"},
       {{"alacak", "Alacak"}, {"borc", "Borç"}},
       {"x", "y"},
       "ekstre.csv satır 2, alacak: tutar okunamadı: \"x\""},
      {"debit",
       {"Alacak", "Borç"},
       {{"alacak", "Alacak"}, {"borc", "Borç"}},
       {"1,00", "y"},
       "ekstre.csv satır 2, borç: tutar okunamadı: \"y\""},
      {"signed amount with its advice",
       {"Tutar", "Yön"},
       {{"tutar", "Tutar"}, {"yon", "Yön"}},
       {"5,00", "?"},
       "ekstre.csv satır 2: borç/alacak işareti tanınmadı: \"?\" (Borç/alacak ya da gelir/gider "
       "sütununu "
       "kontrol edin)"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Dosya dosya = testDosyasi(d.basliklar, {d.hucreler}, d.alanlar);
    Sonuc sonuc;
    EXPECT_FALSE(pazarTutariOku(sonuc, dosya, 0).has_value());
    ASSERT_EQ(sonuc.Hatalar.size(), 1u);
    // Only the start is compared, so any text after the expected message is not checked.
    EXPECT_TRUE(sonuc.Hatalar[0].starts_with(d.hata)) << sonuc.Hatalar[0];
  }
}

}  // namespace
}  // namespace donustur
