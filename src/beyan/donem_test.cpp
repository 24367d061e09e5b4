/*
 * Checks DonemOku and the Donem methods with table-driven cases. Accepted keys must give their
 * expected periods. Refused and signed texts must fail with a message that quotes the trimmed
 * input. Every period of one year must read back from its own Anahtar, and sample periods must
 * give fixed keys, names and month lists.
 */
#include "beyan/donem.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace beyan {
namespace {

TEST(DonemOku, ReadsYearQuarterAndMonthKeys) {
  // These cover the year bounds 2000 and 2100, a trailing dash, and any number of leading zeros
  // after D, against months that must be exactly two digits.
  const std::vector<std::pair<std::string_view, Donem>> durumlar{
      {"2025", {.Yil = 2025}},
      {"2025-", {.Yil = 2025}},
      {"2025-D1", {.Yil = 2025, .Ceyrek = 1}},
      {"2025-D01", {.Yil = 2025, .Ceyrek = 1}},
      {"2025-D0001", {.Yil = 2025, .Ceyrek = 1}},
      {"2100-D4", {.Yil = 2100, .Ceyrek = 4}},
      {" 2025-03 ", {.Yil = 2025, .Ay = 3}},
      {"2000-12", {.Yil = 2000, .Ay = 12}},
  };
  for (const auto& [metin, beklenen] : durumlar) {
    const auto donem = DonemOku(metin);
    // ASSERT_TRUE returns from the test on a failed read, so the dereference below never runs on
    // an error.
    ASSERT_TRUE(donem) << metin << ": " << donem.error().Metin();
    EXPECT_EQ(*donem, beklenen) << metin;
  }
}

TEST(DonemOku, RefusesOtherTextsQuotingThemTrimmed) {
  // Each text fails a different check: "2025-d1" on the lowercase d, "25-03" on the year width,
  // "2025-D1x" on the letter after the quarter, and "" on the empty year.
  for (std::string_view metin :
       {"2025-3", "2025-D5", "2025-D0", "2025-13", "2025-00", "1999-01", "2101", "2025-d1", "25-03",
        "", "2025-D", "2025-03-01", "2025-003", "abcd", "2025-D1x"}) {
    const auto donem = DonemOku(metin);
    ASSERT_FALSE(donem) << metin;
    EXPECT_EQ(donem.error().Metin(), "dönem anlaşılmadı: \"" + std::string(metin) + "\"");
  }
  // Surrounding white space is trimmed before quoting, so only "2025-13" appears in the message.
  EXPECT_EQ(DonemOku(" 2025-13\t").error().Metin(), "dönem anlaşılmadı: \"2025-13\"");
  // A quote inside the text comes back escaped in the message.
  EXPECT_EQ(DonemOku("2025-\"3").error().Metin(), R"(dönem anlaşılmadı: "2025-\"3")");
}

// A number of a period is digits only: a sign after the dash or the D is no month and
// no quarter.
TEST(DonemOku, RefusesSignedNumbers) {
  // "+025-03" has a four-character year, so only the leading-digit check refuses it. "+2025"
  // already fails on its five-character year.
  for (std::string_view metin : {"2025-+3", "2025-+1", "2025-D+1", "2025-D+01", "2025-D-1",
                                 "2025-D+0001", "+2025", "+025-03"}) {
    const auto donem = DonemOku(metin);
    ASSERT_FALSE(donem) << metin;
    EXPECT_EQ(donem.error().Metin(), "dönem anlaşılmadı: \"" + std::string(metin) + "\"");
  }
}

// The year, its four quarters and its twelve months together cover every key form Anahtar writes.
TEST(Donem, KeysReadBackForEveryPeriodOfAYear) {
  std::vector<Donem> donemler{{.Yil = 2025}};
  for (int c = 1; c <= 4; ++c) donemler.push_back({.Yil = 2025, .Ceyrek = c});
  for (int a = 1; a <= 12; ++a) donemler.push_back({.Yil = 2025, .Ay = a});
  for (const Donem& d : donemler) {
    const auto okunan = DonemOku(d.Anahtar());
    ASSERT_TRUE(okunan) << d.Anahtar();
    EXPECT_EQ(*okunan, d) << d.Anahtar();
  }
}

// Each case checks all three outputs together, because Anahtar, Ad and Aylar each branch on the
// period kind.
TEST(Donem, NamesKeysAndMonths) {
  struct Durum {
    Donem donem;
    std::string anahtar, ad;
    std::vector<std::string> aylar;
  };
  const std::vector<Durum> durumlar{
      {{.Yil = 2025, .Ay = 3}, "2025-03", "Mart 2025", {"2025-03"}},
      {{.Yil = 2025, .Ceyrek = 1},
       "2025-D1",
       "2025 1. dönem (Ocak-Mart)",
       {"2025-01", "2025-02", "2025-03"}},
      {{.Yil = 2024, .Ceyrek = 4},
       "2024-D4",
       "2024 4. dönem (Ekim-Aralık)",
       {"2024-10", "2024-11", "2024-12"}},
      {{.Yil = 2025},
       "2025",
       "2025 yılı",
       {"2025-01", "2025-02", "2025-03", "2025-04", "2025-05", "2025-06", "2025-07", "2025-08",
        "2025-09", "2025-10", "2025-11", "2025-12"}},
  };
  for (const Durum& d : durumlar) {
    EXPECT_EQ(d.donem.Anahtar(), d.anahtar);
    EXPECT_EQ(d.donem.Ad(), d.ad);
    EXPECT_EQ(d.donem.Aylar(), d.aylar) << d.anahtar;
  }
}

}  // namespace
}  // namespace beyan
