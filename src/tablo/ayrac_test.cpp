/*
 * Feeds ayracBul short texts and checks which of the four candidates it picks, covering ties,
 * quoted fields, blank lines and the limits on how much of the top it reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "tablo/csv_ic.h"

namespace tablo {
namespace {

std::string satirlar(std::string_view satir, int n) {
  std::string s;
  // Each line ends with CR LF, which the guess splits as a single break rather than adding a blank
  // line.
  for (int i = 0; i < n; ++i) s += std::string(satir) + "\r\n";
  return s;
}

// In the thirty-line case the blank lines are skipped. The lines read are then 20 of a|b, scoring
// 40, and 10 of a;b;c;d;e, scoring 50, while the comma lines fall past the thirtieth.
TEST(AyracBul, ChoosesTheDelimiterOfTheMostFields) {
  const struct {
    std::string ad;
    std::string metin;
    char ayrac;
  } ornekler[] = {
      {"semicolons over decimal commas",
       "Tarih;Açıklama;Tutar\n" + satirlar("05.01.2024;EFT;1.234,56", 29), ';'},
      {"a tie goes to the earlier candidate", "a;b\nc,d", ';'},
      {"no delimiter at all", "yalnız\nsatırlar\n", ';'},
      {"empty", "", ';'},
      {"tabs", "a\tb\tc\n1\t2\t3", '\t'},
      {"commas", "a,b,c\n1,2;3,4", ','},
      {"bars", "a|b\n1|2", '|'},
      {"a quoted semicolon is no delimiter", "\"a;b\",c\n\"d;e\",f", ','},
      {"thirty non-blank lines, blank lines not counted",
       satirlar(" \t", 10) + satirlar("a|b", 20) + satirlar("a;b;c;d;e", 10) +
           satirlar("1,2,3,4,5,6", 100),
       ';'},
      {"only the first mebibyte", "a|b\n" + std::string(1 << 20, 'x') + "\n" + satirlar("c;d", 30),
       '|'},
  };
  for (const auto& o : ornekler) EXPECT_EQ(ayracBul(o.metin), o.ayrac) << o.ad;
}

}  // namespace
}  // namespace tablo
