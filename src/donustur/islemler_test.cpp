/*
 * Checks `Islemler`, which turns a conversion result into the engine's rows: expected payouts
 * first, then known bank movements, with IDs running on across both. The helpers fix every field
 * but reference, amount and day (and party for bank rows), so each test varies only what it
 * checks, and `anahtarlar` pulls out the dedup keys in row order.
 */
#include "donustur/islemler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "domain/domain.h"
#include "donustur/dosya_test.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

Beklenen beklenen(std::string ref, std::int64_t kurus, int gun) {
  return Beklenen{.Ref = std::move(ref),
                  .KarsiTaraf = "trendyol",
                  .Kurus = kurus,
                  .Tarih = testGunu(2026, 10, gun),
                  .Satirlardan = true,
                  .KomisyonSatiriVar = true,
                  .KomisyonSatirlari = -1500};
}

// Description, location and file are fixed here; the expected rows below carry none of them.
BankaSatiri banka(std::string ref, std::string taraf, std::int64_t kurus, int gun) {
  return BankaSatiri{.Ref = std::move(ref),
                     .KarsiTaraf = std::move(taraf),
                     .Aciklama = "EFT TRENDYOL ODEME EMRI NO 601",
                     .Kurus = kurus,
                     .Tarih = testGunu(2026, 10, gun),
                     .Yer = "ekstre.csv satır 2",
                     .Dosya = "ekstre.csv"};
}

std::vector<std::string> anahtarlar(const std::vector<domain::Transaction>& islemler) {
  std::vector<std::string> sonuc;
  for (const domain::Transaction& islem : islemler) sonuc.push_back(islem.DedupKey);
  return sonuc;
}

TEST(Islemler, AnEmptyResultGivesNoRows) { EXPECT_TRUE(Islemler(Sonuc{}).empty()); }

TEST(Islemler, ExpectedPayoutsComeFirstThenKnownMovementsNumberedOnFromThem) {
  Sonuc sonuc;
  sonuc.Beklenen = {beklenen("601", 48000, 6), beklenen("602", 7000, 7), beklenen("603", -2500, 8)};
  sonuc.Banka = {banka("601", "trendyol", 48000, 8), banka("", "iyzico", -12345, 9)};
  // Unknown-party movements and the BankaDiger count stay out: three payouts and two known
  // movements give five rows.
  sonuc.BankaTanimsiz = {banka("", "", 99900, 9)};
  sonuc.BankaDiger = 1;

  const std::vector<domain::Transaction> islemler = Islemler(sonuc);

  ASSERT_EQ(islemler.size(), 5u);
  // Builds an expected row whose DedupKey is the plain KeyOf, as no two rows here are equal.
  const auto satir = [](std::int64_t id, const domain::SourceType& kaynak, std::string ref,
                        std::string taraf, std::int64_t kurus, int gun,
                        const domain::Direction& yon) {
    domain::Transaction islem;
    islem.ID = id;
    islem.Source = kaynak;
    islem.ExternalRef = std::move(ref);
    islem.CounterpartyRef = std::move(taraf);
    islem.AmountKurus = kurus;
    islem.Currency = "TRY";
    islem.OccurredAt = testGunu(2026, 10, gun);
    islem.Direction = yon;
    islem.Status = domain::Unmatched;
    islem.DedupKey = domain::KeyOf(islem);
    return islem;
  };
  // IDs 4 and 5 continue after the three payouts, and -2500 and -12345 appear as their sizes with
  // Debit.
  EXPECT_EQ(islemler, (std::vector<domain::Transaction>{
                          satir(1, domain::Psp, "601", "trendyol", 48000, 6, domain::Credit),
                          satir(2, domain::Psp, "602", "trendyol", 7000, 7, domain::Credit),
                          satir(3, domain::Psp, "603", "trendyol", 2500, 8, domain::Debit),
                          satir(4, domain::Bank, "601", "trendyol", 48000, 8, domain::Credit),
                          satir(5, domain::Bank, "", "iyzico", 12345, 9, domain::Debit)}));
  for (const domain::Transaction& islem : islemler) EXPECT_TRUE(islem.ValidateMoney());
}

TEST(Islemler, TheSignOfTheAmountBecomesTheDirection) {
  struct Durum {
    std::int64_t kurus;
    std::int64_t tutar;
    domain::Direction yon;
  };
  // Zero counts as Credit, since only an amount below zero turns Debit; -1 and 1 sit on either
  // side of that edge.
  for (const Durum& d : {Durum{-150000, 150000, domain::Debit}, Durum{-1, 1, domain::Debit},
                         Durum{0, 0, domain::Credit}, Durum{1, 1, domain::Credit},
                         Durum{150000, 150000, domain::Credit}}) {
    Sonuc sonuc;
    sonuc.Beklenen = {beklenen("601", d.kurus, 6)};
    sonuc.Banka = {banka("601", "trendyol", d.kurus, 6)};
    for (const domain::Transaction& islem : Islemler(sonuc)) {
      EXPECT_EQ(islem.AmountKurus, d.tutar) << d.kurus;
      EXPECT_EQ(islem.Direction, d.yon) << d.kurus;
    }
  }
}

TEST(Islemler, AnAmountWithoutAPositiveSizeGivesARowTheEngineRefuses) {
  Sonuc sonuc;
  // The smallest int64 has no positive counterpart: negating it through unsigned arithmetic leaves
  // it negative, so the row is Debit with a negative amount and ValidateMoney refuses it.
  sonuc.Banka = {banka("", "trendyol", std::numeric_limits<std::int64_t>::min(), 6)};
  const std::vector<domain::Transaction> islemler = Islemler(sonuc);
  ASSERT_EQ(islemler.size(), 1u);
  EXPECT_EQ(islemler[0].Direction, domain::Debit);
  EXPECT_FALSE(islemler[0].ValidateMoney());
}

TEST(Islemler, EqualRowsOfOneSourceGetOccurrenceKeysInListOrder) {
  Sonuc sonuc;
  // Three equal 601 payouts around a 602: the first keeps the plain key, the later two get
  // occurrence keys 2 and 3, and the 602 in between does not disturb that count.
  sonuc.Beklenen = {beklenen("601", 48000, 6), beklenen("602", 7000, 6), beklenen("601", 48000, 6),
                    beklenen("601", 48000, 6)};
  // The same values in the bank list: counted apart from the expected payouts.
  sonuc.Banka = {banka("601", "trendyol", 48000, 6), banka("601", "trendyol", 48000, 6)};

  const std::vector<domain::Transaction> islemler = Islemler(sonuc);

  ASSERT_EQ(islemler.size(), 6u);
  const std::string beklenen601 = domain::KeyOf(islemler[0]);
  // The bank key differs from the psp one because the source is part of the key, and the bank's
  // count starts again at 1.
  const std::string banka601 = domain::KeyOf(islemler[4]);
  // KeyOf agrees with DedupKey built from the fields, the amount and direction being those the row
  // was given.
  EXPECT_EQ(beklenen601, domain::DedupKey(domain::Psp, "trendyol", "601", 48000, "TRY",
                                          testGunu(2026, 10, 6), domain::Credit));
  EXPECT_EQ(
      anahtarlar(islemler),
      (std::vector<std::string>{
          beklenen601, domain::KeyOf(islemler[1]), domain::OccurrenceKey(beklenen601, 2),
          domain::OccurrenceKey(beklenen601, 3), banka601, domain::OccurrenceKey(banka601, 2)}));
  // Occurrence keys replace only the key: the rows themselves stay equal.
  EXPECT_EQ(domain::KeyOf(islemler[3]), beklenen601);
}

}  // namespace
}  // namespace donustur
