/*
 * Table-driven cases for the name rule of AdGecerli, and cases showing that adlariDenetle reports
 * whichever fault comes first in list order, a bad name or a repeat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paket/paket.h"
#include "temel/bicim.h"

namespace paket {
namespace {

TEST(AdGecerli, Kurallar) {
  struct Durum {
    std::string ad;
    bool gecerli;
  };
  const std::vector<Durum> durumlar{
      {"com10.txt", true},
      {"rapor-2026_10.csv", true},
      {"1.pdf", true},
      {"console.txt", true},  // only the whole part before the first "." is reserved
      {std::string(100, 'a'), true},
      {"Rapor.pdf", false},
      {"con.txt", false},
      {"nul", false},
      {"lpt9.tar.gz", false},
      {"a..b", false},
      {".gizli", false},
      {"a.", false},
      {std::string(101, 'a'), false},
      {"", false},
      {"rapor ekim.pdf", false},
      {"ö.txt", false},
      {"klasor/a.txt", false},
  };
  for (const Durum& d : durumlar) {
    const temel::Durum sonuc = AdGecerli(d.ad);
    EXPECT_EQ(sonuc.has_value(), d.gecerli) << d.ad;
    // A refused name must be quoted in the message exactly as temel::Tirnakla quotes it.
    if (!d.gecerli && !sonuc) {
      EXPECT_EQ(sonuc.error().Metin(), "paket dosya adı kullanılamaz: " + temel::Tirnakla(d.ad));
    }
  }
}

TEST(AdlariDenetle, IlkHata) {
  EXPECT_TRUE(adlariDenetle({}).has_value());
  EXPECT_TRUE(adlariDenetle(std::vector<Dosya>{{"a.csv", ""}, {"b.csv", ""}}).has_value());

  // The repeat of "a.csv" at index 2 comes before the bad "Kotu" at index 3, so the repeat is the
  // error returned.
  const std::vector<Dosya> tekrar{{"a.csv", "1"}, {"b.csv", ""}, {"a.csv", "2"}, {"Kotu", ""}};
  EXPECT_EQ(adlariDenetle(tekrar).error().Metin(), "paket dosya adı iki kez geçiyor: \"a.csv\"");
  // Here the bad name at index 1 comes before the repeat at index 2 and wins; the newline shows
  // escaped in the message.
  const std::vector<Dosya> kotu{{"a.csv", ""}, {"Kotu\n", ""}, {"a.csv", ""}};
  EXPECT_EQ(adlariDenetle(kotu).error().Metin(), "paket dosya adı kullanılamaz: \"Kotu\\n\"");
}

}  // namespace
}  // namespace paket
