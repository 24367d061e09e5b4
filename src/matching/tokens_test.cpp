#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matching/tokens_ic.h"

namespace matching {
namespace {

using words = std::vector<std::string>;

TEST(Tokens, WordsThatLookLikeReferenceNumbers) {
  struct Case {
    const char* text;
    words want;
  };
  const Case cases[] = {
      {"EFT/ABCD/TR-123456.", {"TR-123456"}},
      {"AB123456/ABCD/CD654321", {"AB123456", "CD654321"}},
      {"AB12/abcd/34", {"AB12/ABCD/34"}},
      {"X1/ABCD/EFGH/Y23456", {"EFGH/Y23456"}},
      {"-123456-", {"123456"}},
      {"12.345", {"12.345"}},
      {"12345 ABCDEFG ---...///", {}},
      {"ODEME EM778123 SATICI", {"EM778123"}},
      {"ref:inv-2026001,no 998877;x", {"INV-2026001", "998877"}},
      {"iade ğüşiöç1", {"ĞÜŞIÖÇ1"}},
      {"ğğğ12", {}},
      {"tutar ١٢٣٤٥٦", {"١٢٣٤٥٦"}},
      {"AB\xff"
       "123456",
       {"123456"}},
      {"", {}},
  };
  // One list for all cases, as a caller reading many texts keeps it: each call must
  // leave only its own text's tokens.
  std::vector<std::string> got = {"LEFT OVER"};
  for (const Case& c : cases) {
    tokens(c.text, got);
    EXPECT_EQ(got, c.want) << c.text;
  }
}

}  // namespace
}  // namespace matching
