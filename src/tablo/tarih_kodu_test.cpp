#include <gtest/gtest.h>

#include <string>

#include "tablo/okuyucu_ic.h"

namespace tablo {
namespace {

struct KodOrnegi {
  std::string kod;
  bool tarih;
};

TEST(TarihKodu, TarihGosterenKodlarAyrilir) {
  const KodOrnegi ornekler[] = {
      {"dd.mm.yyyy", true},
      {"[$-41F]d mmmm yyyy", true},
      {"m/d/yy", true},
      {"YYYY", true},
      {"\"ğün \"D", true},
      // A month letter is a date only when a day or year letter appears anywhere,
      // quoted or bracketed text included.
      {"mm\"d\"", true},
      {"[y]mm", true},
      {"mmm", false},
      {"h:mm", false},
      {"[h]:mm:ss", false},
      {"mm:ss", false},
      {"0.00", false},
      {"[Red]#,##0", false},
      {"General", false},
      {"", false},
      // Quoted and bracketed day letters are literal text.
      {"0\" gün\"", false},
      {"[dd]0", false},
      // A quote toggles also between brackets, so the ']' inside it does not close them.
      {"[Red\"]\"d", false},
      // A quoted '[' opens no bracket.
      {"\"[\"d", true},
      // A backslash escapes nothing.
      {"\\d", true},
  };
  for (const auto& o : ornekler) EXPECT_EQ(tarihKodu(o.kod), o.tarih) << o.kod;
}

}  // namespace
}  // namespace tablo
