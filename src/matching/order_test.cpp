/*
 * Checks that PoolLess and SortInPoolOrder compare rows key by key in the pool order's sequence,
 * compare texts by unsigned bytes and times as instants whatever their zone, and that remove drops
 * the listed positions while keeping the others in order.
 */
#include "matching/order.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "matching/rows_test.h"
#include "matching/stages_ic.h"

namespace matching {
namespace {

using namespace testrows;
using domain::Transaction;

// Sets one sort key of a row to a lower or a higher value.
struct SortKey {
  const char* name;
  void (*lower)(Transaction&);
  void (*higher)(Transaction&);
};

// The entries must follow the order of the keys in PoolLess, since the test below treats every
// entry after k as a later key; a key added to or moved in that order needs the same place here.
const SortKey kKeys[] = {
    {"time", [](Transaction& t) { t.OccurredAt = at(0); },
     [](Transaction& t) {
       t.OccurredAt = temel::Zaman::Tarih(2026, 10, 1, 0, 0, 0, 1, temel::UTC);
     }},
    {"reference", [](Transaction& t) { t.ExternalRef = "R1"; },
     [](Transaction& t) { t.ExternalRef = "R2"; }},
    {"counterparty", [](Transaction& t) { t.CounterpartyRef = "hepsiburada"; },
     [](Transaction& t) { t.CounterpartyRef = "trendyol"; }},
    {"amount", [](Transaction& t) { t.AmountKurus = 100; },
     [](Transaction& t) { t.AmountKurus = 200; }},
    {"direction", [](Transaction& t) { t.Direction = domain::Credit; },
     [](Transaction& t) { t.Direction = domain::Debit; }},
    {"source", [](Transaction& t) { t.Source = domain::Bank; },
     [](Transaction& t) { t.Source = domain::Marketplace; }},
    {"gross", [](Transaction& t) { t.GrossKurus = 0; }, [](Transaction& t) { t.GrossKurus = 5; }},
    {"id", [](Transaction& t) { t.ID = 1; }, [](Transaction& t) { t.ID = 2; }},
};

// Two rows that tie on every key before key k and differ on k; every later key says
// the opposite, so only k may decide.
TEST(PoolOrder, EachKeyDecidesWhenTheEarlierOnesTie) {
  // For k at "amount", first gets 100 and second 200, while direction, source, gross and ID are
  // set the other way, first getting Debit, Marketplace, 5 and ID 2; first comes out lower only if
  // the amount is compared before all of them.
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    Transaction first = row(0, domain::Bank, "R1", 100, at(0));
    Transaction second = first;
    kKeys[k].lower(first);
    kKeys[k].higher(second);
    for (std::size_t later = k + 1; later < std::size(kKeys); ++later) {
      kKeys[later].higher(first);
      kKeys[later].lower(second);
    }
    // Second is listed first so the sort has to move it, and PoolLess is asked in both directions
    // so that it must be strict rather than true both ways.
    PoolRows rows = {&second, &first};
    SortInPoolOrder(rows);
    EXPECT_EQ(rows[0], &first) << kKeys[k].name;
    EXPECT_TRUE(PoolLess(first, second)) << kKeys[k].name;
    EXPECT_FALSE(PoolLess(second, first)) << kKeys[k].name;
  }
}

TEST(PoolOrder, TextsCompareByUnsignedBytes) {
  struct Case {
    const char* lower;
    const char* higher;
  };
  // Each lower text goes on the row with the higher ID, so only the reference can decide. UTF-8 ç
  // starts with byte 0xC3, which as a signed char is negative; only an unsigned byte comparison
  // puts it above 'z'.
  const Case cases[] = {
      {"", "A"}, {"R1", "R10"}, {"Z", "a"}, {"z", "\xc3\xa7"},  // ç is above every ASCII byte
  };
  for (const Case& c : cases) {
    const Transaction a = row(2, domain::Bank, c.lower, 100, at(0));
    const Transaction b = row(1, domain::Bank, c.higher, 100, at(0));
    EXPECT_TRUE(PoolLess(a, b)) << c.lower << " < " << c.higher;
    EXPECT_FALSE(PoolLess(b, a)) << c.lower << " < " << c.higher;
  }
  // Equal in reference, amount and time, the Marketplace row sorts before the Psp row despite its
  // higher ID, so the source decides.
  EXPECT_TRUE(
      PoolLess(row(2, domain::Marketplace, "R", 1, at(0)), row(1, domain::Psp, "R", 1, at(0))));
}

// Both rows are one instant in two zones, so time ties, both in PoolLess and in the sort's own
// time check, and R1 before R2 puts ID 2 first.
TEST(PoolOrder, TheSameInstantInTwoZonesTies) {
  const Transaction trt =
      row(1, domain::Bank, "R2", 100, temel::Zaman::Tarih(2026, 10, 1, 10, 0, 0, 0, temel::TRT));
  const Transaction utc = row(2, domain::Bank, "R1", 100, at(0, 7));
  PoolRows rows = {&trt, &utc};
  SortInPoolOrder(rows);
  EXPECT_EQ(ids(rows), (std::vector<std::int64_t>{2, 1}));
}

TEST(Remove, KeepsTheOtherRowsInOrder) {
  const std::vector<Transaction> rows{
      row(1, domain::Bank, "", 1, at(0)), row(2, domain::Bank, "", 1, at(1)),
      row(3, domain::Bank, "", 1, at(2)), row(4, domain::Bank, "", 1, at(3))};
  // remove takes its rows by value, so each case starts from all four pointers; positions are
  // ascending, as remove walks them in step with the rows.
  const PoolRows pointers = {&rows[0], &rows[1], &rows[2], &rows[3]};
  struct Case {
    std::vector<std::size_t> positions;
    std::vector<std::int64_t> want;
  };
  const Case cases[] = {
      {{}, {1, 2, 3, 4}},
      {{0, 1, 2, 3}, {}},
      {{0, 2}, {2, 4}},
      {{3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ids(remove(pointers, c.positions)), c.want) << ::testing::PrintToString(c.positions);
  }
}

}  // namespace
}  // namespace matching
