/*
 * Tests date lookup in a rate table, the percentage text of one rate and the whole table on one
 * line. The gun helper builds instants in a given zone, UTC by default, and oran builds entries
 * directly, including invalid ones. Lookups check three things: only the calendar day in the
 * instant's own zone counts, the latest start wins with ties going to the later entry, and invalid
 * entries are skipped.
 */
#include "stopaj/oran.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace stopaj {
namespace {

temel::Zaman gun(int yil, int ay, int gun, int saat = 0, int dakika = 0,
                 temel::Bolge bolge = temel::UTC) {
  return temel::Zaman::Tarih(yil, ay, gun, saat, dakika, 0, 0, bolge);
}

Oran oran(std::int64_t pay, std::int64_t payda, temel::Zaman baslangic = {},
          std::string dayanak = {}) {
  Oran o;
  o.Baslangic = baslangic;
  o.Pay = pay;
  o.Payda = payda;
  o.Dayanak = std::move(dayanak);
  return o;
}

TEST(OranBul, BuiltInTable) {
  const struct {
    const char* ad;
    temel::Zaman tarih;
    bool bulunur;
  } durumlar[] = {
      {"the day before", gun(2024, 12, 31, 23, 59), false},
      {"the first day, late", gun(2025, 1, 1, 23, 59), true},
      {"a later year", gun(2031, 6, 15), true},
      {"the zero date", temel::Zaman(), false},
      // Its own calendar day counts: 1 January in Turkey is 31 December in UTC.
      {"the first day in TRT", gun(2025, 1, 1, 1, 0, temel::TRT), true},
      {"the last day in TRT", gun(2024, 12, 31, 23, 0, temel::TRT), false},
  };
  for (const auto& d : durumlar) {
    const auto oran = OranBul(VarsayilanOranlar(), d.tarih);
    ASSERT_EQ(oran.has_value(), d.bulunur) << d.ad;
    if (oran) {
      EXPECT_EQ(oran->Pay, 1) << d.ad;
      EXPECT_EQ(oran->Payda, 100) << d.ad;
    }
  }
}

TEST(OranBul, LatestStartWinsAndInvalidEntriesAreSkipped) {
  // Listed out of start order. The two 1 March entries tie and the later one must win. The
  // zero-numerator and zero-denominator entries must be passed over, so mid-February still finds
  // January's rate.
  const std::vector<Oran> tablo = {
      oran(2, 100, gun(2025, 3, 1), "ikinci"),          oran(1, 100, gun(2025, 1, 1), "ilk"),
      oran(3, 100, gun(2025, 3, 1), "aynı gün, sonra"), oran(0, 100, gun(2025, 2, 1), "geçersiz"),
      oran(5, 0, gun(2025, 2, 10), "geçersiz"),
  };
  const struct {
    temel::Zaman tarih;
    const char* dayanak;
  } durumlar[] = {
      {gun(2025, 1, 20), "ilk"},
      {gun(2025, 2, 15), "ilk"},
      {gun(2025, 3, 1), "aynı gün, sonra"},
      {gun(2026, 1, 1), "aynı gün, sonra"},
  };
  for (const auto& d : durumlar) {
    const auto oran = OranBul(tablo, d.tarih);
    ASSERT_TRUE(oran.has_value());
    EXPECT_EQ(oran->Dayanak, d.dayanak);
  }
  EXPECT_FALSE(OranBul(tablo, gun(2024, 12, 31)).has_value());
  EXPECT_FALSE(OranBul({}, gun(2025, 6, 1)).has_value());
}

TEST(OranMetin, PercentagesInLowestTerms) {
  // Uneven percentages get two decimals rounded half up: 1/3 gives "%33.33", and 1/20000, exactly
  // 0.005 %, rounds to "%0.01" while 1/30000 gives "%0.00".
  const struct {
    std::int64_t pay, payda;
    const char* metin;
  } durumlar[] = {
      {1, 100, "%1"},
      {1, 50, "%2"},
      {1, 8, "%12.50"},
      {1, 3, "%33.33"},
      {2, 3, "%66.67"},
      {1, 200, "%0.50"},
      {1, 1000, "%0.10"},
      {1, 300000, "%0.00"},
      {1, 30000, "%0.00"},
      {1, 20000, "%0.01"},
      {7, 2, "%350"},
      // Pay × 100 leaves 64 bits.
      {std::numeric_limits<std::int64_t>::max(), 1, "%922337203685477580700"},
      {std::numeric_limits<std::int64_t>::max(), 3, "%307445734561825860233.33"},
      {0, 100, ""},
      {1, 0, ""},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(oran(d.pay, d.payda).Metin(), d.metin) << d.pay << "/" << d.payda;
}

TEST(OranlarMetni, WholeTableOnOneLine) {
  EXPECT_EQ(OranlarMetni(VarsayilanOranlar()),
            "1 Ocak 2025 tarihinden bu yana %1 (Cumhurbaşkanı Kararı 9284)");
  EXPECT_EQ(OranlarMetni({}), "");
  // Sorted by start for display; only the last entry says "bu yana", and an empty Dayanak adds no
  // parentheses.
  const std::vector<Oran> iki = {
      oran(2, 100, gun(2026, 7, 15)),
      oran(1, 8, gun(2025, 1, 1), "eski"),
  };
  EXPECT_EQ(OranlarMetni(iki),
            "1 Ocak 2025 tarihinden %12.50 (eski); 15 Temmuz 2026 tarihinden bu yana %2");
}

}  // namespace
}  // namespace stopaj
