/*
 * Tests the duplicate key and the money checks of a ledger row. exampleRow is the reference row,
 * and its key is pinned as a fixed hash. The key tests show that the time's zone and sub-second
 * part leave the key unchanged, that each keyed field changes it, and that length prefixes keep
 * texts apart. The money cases show which check runs first and that only marketplace rows are held
 * to gross minus commission.
 */
#include "domain/transaction.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace domain {
namespace {

using temel::Zaman;

// A psp credit of 1000 kuruş in TRY from trendyol, reference 123, on 5 October 2026 at
// midnight Turkey time. Its key text is
// v2|psp|8:trendyol|3:123|1000|3:TRY|2026-10-04T21:00:00Z|credit.
constexpr const char* kExampleKey =
    "b7f91c5ae54da4663d5a3cf45eb5f8e0f79de3d124c9c8a0fafa533965238842";

// ID is set but not keyed. Batch, gross and commission stay 0, and a psp row is not compared on
// them.
Transaction exampleRow() {
  Transaction t;
  t.ID = 1;
  t.Source = Psp;
  t.ExternalRef = "123";
  t.CounterpartyRef = "trendyol";
  t.AmountKurus = 1000;
  t.Currency = "TRY";
  t.OccurredAt = Zaman::Tarih(2026, 10, 5, 0, 0, 0, 0, temel::TRT);
  t.Direction = Credit;
  return t;
}

// KeyOf must hand the row's fields to DedupKey in the same order as this direct call.
TEST(DedupKey, WorkedExampleHashesItsKeyText) {
  EXPECT_EQ(DedupKey(Psp, "trendyol", "123", 1000, "TRY",
                     Zaman::Tarih(2026, 10, 5, 0, 0, 0, 0, temel::TRT), Credit),
            kExampleKey);
  EXPECT_EQ(KeyOf(exampleRow()), kExampleKey);
}

TEST(DedupKey, SameInstantInAnotherZoneOrWithFractionsGivesTheSameKey) {
  // All three variants fall in the same whole second; the 999,999,999 ns variant shows the
  // fraction is dropped, not rounded up to the next second.
  const std::array variants{
      Zaman::Tarih(2026, 10, 4, 21, 0, 0, 0, temel::UTC),
      Zaman::Tarih(2026, 10, 5, 0, 0, 0, 999'999'999, temel::TRT),
      Zaman::Tarih(2026, 10, 4, 16, 0, 0, 1, temel::Bolge{-5 * 3600, "EST"}),
  };
  for (std::size_t i = 0; i < variants.size(); ++i) {
    Transaction t = exampleRow();
    t.OccurredAt = variants[i];
    EXPECT_EQ(KeyOf(t), kExampleKey) << "variant " << i;
  }
}

TEST(DedupKey, EveryFieldTakesPart) {
  const Transaction base = exampleRow();
  // Each change alters exactly one keyed field; the time change is one whole second, so it
  // survives the truncation.
  const std::vector<void (*)(Transaction&)> changes{
      [](Transaction& t) { t.Source = Bank; },
      [](Transaction& t) { t.CounterpartyRef = "hepsiburada"; },
      [](Transaction& t) { t.ExternalRef = "124"; },
      [](Transaction& t) { t.AmountKurus = 1001; },
      [](Transaction& t) { t.Currency = "EUR"; },
      [](Transaction& t) { t.OccurredAt = Zaman::Tarih(2026, 10, 5, 0, 0, 1, 0, temel::TRT); },
      [](Transaction& t) { t.Direction = Debit; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    Transaction t = base;
    changes[i](t);
    EXPECT_NE(KeyOf(t), kExampleKey) << "change " << i;
  }
}

TEST(DedupKey, LengthPrefixesKeepSeparatorsInsideTextsApart) {
  const Zaman at = Zaman::Tarih(2026, 10, 5, 0, 0, 0, 0, temel::UTC);
  // Without the prefixes both calls would read a|b|c; with them the texts become 3:a|b then 1:c,
  // versus 1:a then 3:b|c.
  EXPECT_NE(DedupKey(Psp, "a|b", "c", 1, "TRY", at, Credit),
            DedupKey(Psp, "a", "b|c", 1, "TRY", at, Credit));
}

TEST(OccurrenceKey, HashesTheKeyWithItsOccurrenceNumber) {
  // Pinned hashes of the key text followed by # and the occurrence number, so any change to that
  // format shows here.
  EXPECT_EQ(OccurrenceKey(kExampleKey, 2),
            "722a91eec2ee6120b5048db3b4698aa44b97b6fbdeceb3bbaa8f28eb4e0fd8e6");
  EXPECT_EQ(OccurrenceKey(kExampleKey, 3),
            "a1f8fa4f7b5c5552cf78c9f6501deed0153cd2bd2669171d63a0e5cda7ce83cb");
}

TEST(ValidateMoney, FirstFailingCheckDecides) {
  struct Case {
    const char* name;
    void (*change)(Transaction&);
    const char* want;  // nullptr: the row passes
  };
  const Case cases[] = {
      {"plain psp row", [](Transaction&) {}, nullptr},
      {"currency compared exactly", [](Transaction& t) { t.Currency = "try"; },
       "unsupported currency \"try\": the book accepts TRY"},
      {"currency before sign",
       [](Transaction& t) {
         // Two faults: the currency check runs before the sign check, so the negative amount goes
         // unreported.
         t.Currency = "USD";
         t.AmountKurus = -5;
       },
       "unsupported currency \"USD\": the book accepts TRY"},
      {"negative amount", [](Transaction& t) { t.AmountKurus = -1; },
       "money amounts must be nonnegative; use direction for debits"},
      {"negative gross", [](Transaction& t) { t.GrossKurus = -1; },
       "money amounts must be nonnegative; use direction for debits"},
      {"negative commission", [](Transaction& t) { t.CommissionKurus = -1; },
       "money amounts must be nonnegative; use direction for debits"},
      {"bank row is not held to gross and commission",
       [](Transaction& t) {
         // Gross below commission would fail a marketplace row; a bank row passes because that
         // rule depends on the source.
         t.Source = Bank;
         t.GrossKurus = 7;
         t.CommissionKurus = 99;
       },
       nullptr},
      {"marketplace net is gross minus commission",
       [](Transaction& t) {
         t.Source = Marketplace;
         t.GrossKurus = 1000;
         t.CommissionKurus = 150;
         t.AmountKurus = 850;
       },
       nullptr},
      {"marketplace net off by one",
       [](Transaction& t) {
         t.Source = Marketplace;
         t.GrossKurus = 1000;
         t.CommissionKurus = 150;
         // 1000 - 150 = 850, so 851 is one kuruş off.
         t.AmountKurus = 851;
       },
       "marketplace gross minus commission must equal net"},
      {"marketplace commission above gross",
       [](Transaction& t) {
         t.Source = Marketplace;
         t.GrossKurus = 1000;
         // Commission above gross is refused before any subtraction, even with a net of 0.
         t.CommissionKurus = 1200;
         t.AmountKurus = 0;
       },
       "marketplace gross minus commission must equal net"},
  };
  for (const Case& c : cases) {
    Transaction t = exampleRow();
    c.change(t);
    const temel::Durum got = t.ValidateMoney();
    if (c.want == nullptr) {
      // Google Test evaluates the streamed message only when the check fails, so error() is read
      // only from a failed result.
      EXPECT_TRUE(got.has_value()) << c.name << ": " << got.error().Metin();
    } else {
      ASSERT_FALSE(got.has_value()) << c.name;
      EXPECT_EQ(got.error().Metin(), c.want) << c.name;
    }
  }
}

TEST(ValidateMoney, NamesEveryAcceptedCurrency) {
  Transaction t = exampleRow();
  t.Currency = "USD";
  const std::vector<std::string> accepted{"EUR", "TRY"};
  const temel::Durum got = t.ValidateMoneyIn(accepted);
  ASSERT_FALSE(got.has_value());
  // Accepted codes are joined with ", " in the order given.
  EXPECT_EQ(got.error().Metin(), "unsupported currency \"USD\": the book accepts EUR, TRY");
  t.Currency = "EUR";
  EXPECT_TRUE(t.ValidateMoneyIn(accepted).has_value());
}

}  // namespace
}  // namespace domain
