/*
 * Tests Rfc3339Oku. Canonical texts must survive a round trip, offsets must turn into zones, extra
 * fraction digits are cut, and each malformed text must yield the same quoted error.
 */
#include <gtest/gtest.h>

#include "temel/zaman.h"

namespace temel {
namespace {

TEST(ZamanOku, Rfc3339RoundTripKeepsOffsetAndNanoseconds) {
  // Round trips need canonical text, since Rfc3339 trims trailing fraction zeros; ".000001" stays
  // as written.
  for (std::string_view metin :
       {"2026-10-05T14:03:00.123456789+03:00", "2024-01-05T22:30:00Z",
        "2024-01-05T22:30:00.5-05:30", "0001-01-01T00:00:00Z",
        "9999-12-31T23:59:59.999999999+14:00", "2024-02-29T00:00:00.000001Z"}) {
    const auto z = Zaman::Rfc3339Oku(metin);
    ASSERT_TRUE(z) << metin << ": " << z.error().Metin();
    EXPECT_EQ(z->Rfc3339(), metin);
  }
  const auto z = Zaman::Rfc3339Oku("2026-10-05T14:03:00.123456789+03:00");
  ASSERT_TRUE(z);
  EXPECT_EQ(z->bolge().ofset, 3 * 3600);
  EXPECT_EQ(z->Nanosaniye(), 123'456'789);
  // 14:03 at +03:00 is 11:03 UTC, and equality ignores the zone.
  EXPECT_EQ(*z, Zaman::Tarih(2026, 10, 5, 11, 3, 0, 123'456'789, UTC));
  EXPECT_TRUE(Zaman::Rfc3339Oku("0001-01-01T00:00:00Z")->SifirMi());
}

TEST(ZamanOku, OffsetsBecomeZones) {
  struct Durum {
    std::string_view metin;
    Bolge bolge;
    std::string_view rfc3339, bolgeAdi;
  };
  // Both +00:00 and -00:00 become the named UTC and print Z. Other offsets become unnamed zones,
  // which "MST" prints as +0300 or -0530.
  const Durum durumlar[] = {
      {"2024-01-05T22:30:00Z", UTC, "2024-01-05T22:30:00Z", "UTC"},
      {"2024-01-05T22:30:00+00:00", UTC, "2024-01-05T22:30:00Z", "UTC"},
      {"2024-01-05T22:30:00-00:00", UTC, "2024-01-05T22:30:00Z", "UTC"},
      {"2024-01-06T01:30:00+03:00", Bolge{10800, ""}, "2024-01-06T01:30:00+03:00", "+0300"},
      {"2024-01-05T17:00:00-05:30", Bolge{-19800, ""}, "2024-01-05T17:00:00-05:30", "-0530"},
  };
  // Every row names this same instant in a different offset.
  const Zaman an = Zaman::Unix(1704493800);  // 2024-01-05T22:30:00Z
  for (const auto& d : durumlar) {
    const auto z = Zaman::Rfc3339Oku(d.metin);
    ASSERT_TRUE(z) << d.metin;
    EXPECT_EQ(*z, an) << d.metin;
    EXPECT_EQ(z->bolge(), d.bolge) << d.metin;
    EXPECT_EQ(z->Rfc3339(), d.rfc3339);
    EXPECT_EQ(z->Bicimle("MST"), d.bolgeAdi);
  }
}

TEST(ZamanOku, FractionsBeyondNineDigitsAreCut) {
  // Thirteen fraction digits, of which the last four are dropped.
  const auto z = Zaman::Rfc3339Oku("2024-01-05T22:30:00.1234567891234Z");
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Nanosaniye(), 123'456'789);
}

TEST(ZamanOku, RefusesAnythingElse) {
  // Each text breaks one rule. The cases cover missing or short fields, lowercase or wrong
  // separators, impossible dates such as 29 February 2023, out-of-range clock or offset fields,
  // and extra leading or trailing characters.
  for (std::string_view metin : {
           "",
           "2024-01-05",
           "2024-01-05T22:30:00",
           "2024-1-05T22:30:00Z",
           "24-01-05T22:30:00Z",
           "2024-01-05 22:30:00Z",
           "2024-01-05t22:30:00Z",
           "2024-01-05T22:30:00z",
           "2024-01-05T2:30:00Z",
           "2024-01-05T22:30Z",
           "2024-02-30T00:00:00Z",
           "2023-02-29T00:00:00Z",
           "2024-13-01T00:00:00Z",
           "2024-00-01T00:00:00Z",
           "2024-01-00T00:00:00Z",
           "2024-01-05T24:00:00Z",
           "2024-01-05T23:60:00Z",
           "2024-01-05T23:59:60Z",
           "2024-01-05T22:30:00.Z",
           "2024-01-05T22:30:00,5Z",
           "2024-01-05T22:30:00+24:00",
           "2024-01-05T22:30:00+03:60",
           "2024-01-05T22:30:00+0300",
           "2024-01-05T22:30:00+03",
           "2024-01-05T22:30:00 +03:00",
           "2024-01-05T22:30:00Z ",
           "2024-01-05T22:30:00+03:00x",
           "+2024-01-05T22:30:00Z",
       }) {
    const auto z = Zaman::Rfc3339Oku(metin);
    ASSERT_FALSE(z) << metin;
    // The message quotes the text as it came in.
    EXPECT_EQ(z.error().Metin(), "RFC 3339 zamanı okunamadı: \"" + std::string(metin) + "\"");
  }
}

}  // namespace
}  // namespace temel
