#include "donustur/katla.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "donustur/katla_ic.h"

namespace donustur {
namespace {

TEST(Katla, FoldsTurkishLettersThenUpperCases) {
  const std::vector<std::pair<std::string_view, std::string_view>> durumlar{
      {"ığdır İzmir Şubat", "IGDIR IZMIR SUBAT"},
      {"çğıöşü ÇĞİÖŞÜ", "CGIOSU CGIOSU"},
      // No locale: a plain i becomes I, never İ.
      {"iade", "IADE"},
      // An i with a combining dot above (İ lower-cased elsewhere) is a plain i.
      {"i\u0307stanbul", "ISTANBUL"},
      // Other accented letters keep their accent; ß has no one-letter upper case.
      {"â é ß", "Â É ß"},
      {"Tutar (TL) - 12", "TUTAR (TL) - 12"},
      {"a\xff", "A\uFFFD"},
      {"", ""},
  };
  for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(Katla(metin), beklenen) << metin;
}

TEST(Sade, KeepsOnlyAsciiLettersAndDigitsAfterFolding) {
  const std::vector<std::pair<std::string_view, std::string_view>> durumlar{
      {"Kurumsal Fatura - TY Promosyon", "KURUMSALFATURATYPROMOSYON"},
      {"Provizyon +", "PROVIZYON"},
      {"Ödeme Emri No", "ODEMEEMRINO"},
      {"Âli 2", "LI2"},
      {"---", ""},
  };
  for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(sade(metin), beklenen) << metin;
  EXPECT_EQ(harfVeRakam("a-Z 9_Ç"), "Z9");
}

}  // namespace
}  // namespace donustur
