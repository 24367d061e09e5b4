/*
 * Tests the month rule for incoming statements against fixed date ranges and its 24-month cap. It
 * also tests the helpers that take month starts, list the months between two instants and merge
 * month lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calisma/gelen_ic.h"

namespace calisma {
namespace {

// Midnight UTC, the form ayBasi returns, so results compare equal to it.
temel::Zaman gun(int yil, int ay, int g) {
  return temel::Zaman::Tarih(yil, ay, g, 0, 0, 0, 0, temel::UTC);
}

struct Satis {
  temel::Zaman ilk, son;
};

// The sale dates are set, and SatisVar raised, only when a sale range is given.
uygula::Gunler gunler(temel::Zaman ilk, temel::Zaman son, std::optional<Satis> satis = {}) {
  uygula::Gunler g;
  g.Ilk = ilk;
  g.Son = son;
  if (satis) {
    g.SatisIlk = satis->ilk;
    g.SatisSon = satis->son;
    g.SatisVar = true;
  }
  return g;
}

// Each case checks the chosen month, the months touched and the reason together. The cases cover
// bank ranges inside the first ten days or spilling past the tenth of the next month, and
// marketplace ranges where sale rows settle or split the month. They also cover payment reports,
// which allow no spill at all.
TEST(AyKurali, MonthFromTheDates) {
  const struct {
    const char* ad;
    uygula::Tur tur;
    uygula::Gunler gunler;
    AyKarari beklenen;
  } durumlar[] = {
      {"bank statement within the first ten days",
       uygula::TurBanka,
       gunler(gun(2026, 11, 1), gun(2026, 11, 9)),
       {"",
        {"2026-10", "2026-11"},
        "hareketleri 01.11.2026 ile 09.11.2026 arasında, ayın ilk 10 günü içinde: bu ayın başı da "
        "olabilir, önceki ayın devamı da"}},
      {"first ten days across a year's end",
       uygula::TurBanka,
       gunler(gun(2027, 1, 2), gun(2027, 1, 10)),
       {"",
        {"2026-12", "2027-01"},
        "hareketleri 02.01.2027 ile 10.01.2027 arasında, ayın ilk 10 günü içinde: bu ayın başı da "
        "olabilir, önceki ayın devamı da"}},
      {"bank statement past the tenth of one month",
       uygula::TurBanka,
       gunler(gun(2026, 11, 1), gun(2026, 11, 11)),
       {"2026-11", {"2026-11"}, ""}},
      {"spill up to the tenth of the next month",
       uygula::TurBanka,
       gunler(gun(2026, 10, 5), gun(2026, 11, 10)),
       {"2026-10", {"2026-10", "2026-11"}, ""}},
      {"one day more than the spill",
       uygula::TurBanka,
       gunler(gun(2026, 10, 5), gun(2026, 11, 11)),
       {"",
        {"2026-10", "2026-11"},
        "hareketleri 05.10.2026 ile 11.11.2026 arasında, bir aydan fazlasını kapsıyor"}},
      {"spill into the month after next",
       uygula::TurPazaryeri,
       gunler(gun(2026, 10, 28), gun(2026, 12, 2)),
       {"",
        {"2026-10", "2026-11", "2026-12"},
        "satırları 28.10.2026 ile 02.12.2026 arasında, bir aydan fazlasını kapsıyor"}},
      {"marketplace sales all in the first month",
       uygula::TurPazaryeri,
       gunler(gun(2026, 10, 3), gun(2026, 11, 8), Satis{gun(2026, 10, 3), gun(2026, 10, 31)}),
       {"2026-10", {"2026-10", "2026-11"}, ""}},
      {"marketplace sale in the next month",
       uygula::TurPazaryeri,
       gunler(gun(2026, 10, 3), gun(2026, 11, 8), Satis{gun(2026, 10, 4), gun(2026, 11, 2)}),
       {"",
        {"2026-10", "2026-11"},
        "satış ve iade satırları 04.10.2026 ile 02.11.2026 arasında, iki aya yayılıyor"}},
      {"marketplace sales within the first ten days",
       uygula::TurPazaryeri,
       gunler(gun(2026, 11, 1), gun(2026, 11, 9), Satis{gun(2026, 11, 1), gun(2026, 11, 9)}),
       {"2026-11", {"2026-11"}, ""}},
      {"marketplace without sales within the first ten days",
       uygula::TurPazaryeri,
       gunler(gun(2026, 11, 1), gun(2026, 11, 9)),
       {"",
        {"2026-10", "2026-11"},
        "satırları 01.11.2026 ile 09.11.2026 arasında, ayın ilk 10 günü içinde: bu ayın başı da "
        "olabilir, önceki ayın devamı da"}},
      {"rows of the month before lead sales of one month",
       uygula::TurPazaryeri,
       gunler(gun(2026, 9, 28), gun(2026, 10, 9), Satis{gun(2026, 10, 1), gun(2026, 10, 9)}),
       {"2026-10", {"2026-09", "2026-10"}, ""}},
      {"payment report across two months",
       uygula::TurOdeme,
       gunler(gun(2026, 10, 30), gun(2026, 11, 1)),
       {"",
        {"2026-10", "2026-11"},
        "satırları 30.10.2026 ile 01.11.2026 arasında, birden çok aya yayılıyor"}},
      {"payment report within the first ten days",
       uygula::TurOdeme,
       gunler(gun(2026, 11, 1), gun(2026, 11, 9)),
       {"2026-11", {"2026-11"}, ""}},
  };
  for (const auto& d : durumlar) EXPECT_EQ(ayKurali(d.tur, d.gunler), d.beklenen) << d.ad;
}

TEST(AyKurali, ALongRangeListsTwentyFourMonths) {
  // The range touches 30 months, but only the first 24, 2024-01 to 2025-12, are listed, while the
  // reason still gives the full range.
  const AyKarari k = ayKurali(uygula::TurBanka, gunler(gun(2024, 1, 15), gun(2026, 6, 20)));
  EXPECT_EQ(k.Ay, "");
  ASSERT_EQ(k.Aylar.size(), 24u);
  EXPECT_EQ(k.Aylar.front(), "2024-01");
  EXPECT_EQ(k.Aylar.back(), "2025-12");
  EXPECT_EQ(k.Neden,
            "hareketleri 15.01.2024 ile 20.06.2026 arasında, bir aydan fazlasını kapsıyor");
}

TEST(AyKurali, MonthsTakeAnyTimeOfDayAndMergeInOrder) {
  // A time late on a month's last day still maps to that month's first day at midnight.
  EXPECT_EQ(ayBasi(temel::Zaman::Tarih(2026, 3, 31, 23, 59, 59, 5, temel::UTC)), gun(2026, 3, 1));
  // An end before the start lists no months.
  EXPECT_EQ(aylarArasi(gun(2026, 12, 1), gun(2026, 11, 30)), std::vector<std::string>{});
  // The shared month 2026-11 appears once, and the result comes out sorted.
  EXPECT_EQ(aylariBirlestir({"2026-11", "2026-12"}, {"2026-10", "2026-11"}),
            (std::vector<std::string>{"2026-10", "2026-11", "2026-12"}));
}

}  // namespace
}  // namespace calisma
