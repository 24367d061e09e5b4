// Matched payouts: where their money is in the bank files, and why it is taken to be
// theirs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rapor/kurgu_test.h"
#include "rapor/olustur_ic.h"

namespace rapor {
namespace {

// The matched payouts and warnings of the matches over the rows of the result.
struct Sonuclar {
  std::vector<Eslesme> liste;
  std::vector<std::string> uyarilar;
};
// Builds the row table from the kurgu's result and runs eslesmeler over the given matches.
// kurgu.b(i) is the ID of the i-th expected row and kurgu.k(i) the ID of the i-th bank row.
Sonuclar eslestir(const Kurgu& kurgu, const std::vector<matching::Match>& eslesenler) {
  const auto islemler = donustur::Islemler(kurgu.sonuc);
  const SatirTablosu tablo(islemler);
  auto [liste, uyarilar] = eslesmeler(kurgu.sonuc, eslesenler, tablo);
  return {std::move(liste), std::move(uyarilar)};
}

TEST(Eslesmeler, SharedReferenceAndTwoBankRows) {
  Kurgu kurgu;
  kurgu.beklenen("R1", "trendyol", 10'000, ekim(10));
  kurgu.beklenen("R2", "trendyol", 20'000, ekim(10));
  kurgu.beklenen("R3", "trendyol", 5'000, ekim(9));
  kurgu.banka("R1", "trendyol", 6'000, ekim(11));
  kurgu.banka("", "trendyol", 4'000, ekim(12));
  kurgu.banka("R2", "trendyol", 20'000, ekim(10));
  kurgu.banka("R1", "trendyol", 5'000, ekim(9));
  // R1 is split over bank rows of 6,000 and 4,000. R3's 5,000 bank row carries R1 in its
  // description, a reference R3 does not have.
  const Sonuclar s =
      eslestir(kurgu, {{.Kind = "split", .TxIDs = {kurgu.b(0), kurgu.k(0), kurgu.k(1)}},
                       {.Kind = "exact", .TxIDs = {kurgu.k(2), kurgu.b(1)}},
                       {.Kind = "exact", .TxIDs = {kurgu.b(2), kurgu.k(3)}}});
  ASSERT_EQ(s.liste.size(), 3u);
  // R3 is earlier; R1 and R2 share a date and go by reference.
  const Eslesme& r1 = s.liste[1];
  EXPECT_EQ(s.liste[0].Ref, "R3");
  EXPECT_EQ(r1.Ref, "R1");
  EXPECT_EQ(s.liste[2].Ref, "R2");
  EXPECT_EQ(r1.Tur, "bölünmüş");
  // Both sides sum to 10,000, and the bank date comes from the 6,000 row on the 11th, the first
  // bank row of the match.
  EXPECT_EQ(r1.Tutar, 10'000);
  EXPECT_EQ(r1.BankaTutar, 10'000);
  EXPECT_EQ(r1.BankaTarih, ekim(11));
  EXPECT_EQ(r1.BankaYer, "satır 2 (11.10.2026, 60,00); satır 3 (12.10.2026, 40,00)");
  EXPECT_EQ(r1.BankaAciklama, "GELEN trendyol 1 | GELEN trendyol 2");
  EXPECT_TRUE(r1.Referansli);
  EXPECT_EQ(r1.Kanit, "banka açıklamasında ödemenin referansı var (R1)");
  EXPECT_EQ(s.liste[2].BankaYer, "satır 4");
  EXPECT_EQ(s.liste[2].Tur, "birebir");
  // R3's bank row names R1: a warning, and no shared reference.
  EXPECT_FALSE(s.liste[0].Referansli);
  // With a single file place, the note of the other reference follows the bare place.
  EXPECT_EQ(s.liste[0].BankaYer, "satır 5; (açıklamada R1 yazıyor)");
  EXPECT_EQ(s.uyarilar, (std::vector<std::string>{
                            "R3 eşleşmesinde banka açıklaması başka bir referans yazıyor (R1); "
                            "ödemenin bu olduğundan emin olun"}));
}

TEST(Eslesmeler, AmountOnlyEvidenceCountsLookAlikes) {
  Kurgu kurgu;
  kurgu.beklenen("R1", "trendyol", 10'000, ekim(10));
  kurgu.beklenen("R9", "trendyol", 10'000, ekim(1));  // a look-alike of the expected row
  kurgu.banka("X7", "trendyol", 10'000, ekim(11));
  kurgu.banka("", "trendyol", 10'000, ekim(30));                      // 19 days after
  kurgu.banka("", "trendyol", 10'000, ekim(11).TarihEkle(0, 0, 31));  // 31 days: too far
  kurgu.banka("", "hepsiburada", 10'000, ekim(12));                   // another party
  kurgu.banka("", "trendyol", 10'001, ekim(12));                      // another amount
  kurgu.banka("", "trendyol", -10'000, ekim(12));                     // another direction
  // Only R9 and the bank row 19 days later count as look-alikes. The 31-day gap, the other party,
  // the other amount and the negative amount keep the rest out, which gives 2.
  const Sonuclar s = eslestir(kurgu, {{.Kind = "exact", .TxIDs = {kurgu.b(0), kurgu.k(0)}}});
  ASSERT_EQ(s.liste.size(), 1u);
  EXPECT_FALSE(s.liste[0].Referansli);
  EXPECT_EQ(s.liste[0].BankaYer, "satır 2; (açıklamada X7 yazıyor)");
  EXPECT_EQ(s.liste[0].Kanit,
            "yalnız tutar ve tarih; banka açıklamasında başka bir referans var (X7); ±30 gün "
            "içinde aynı tutarda 2 hareket daha var");
  EXPECT_EQ(s.uyarilar.size(), 1u);
}

TEST(Eslesmeler, NamesKindsAndSkipsOneSidedMatches) {
  Kurgu kurgu;
  kurgu.beklenen("", "trendyol", 10'000, ekim(10));
  kurgu.beklenen("R2", "trendyol", 10'000, gun(2026, 11, 20));  // no look-alike of the first
  kurgu.beklenen("R3", "trendyol", 3'000, ekim(5));
  kurgu.beklenen("R4", "trendyol", 3'000, ekim(5));
  kurgu.banka("", "trendyol", 10'000, ekim(10));
  kurgu.banka("", "trendyol", 9'990, gun(2026, 11, 20));
  kurgu.banka("", "trendyol", 500, ekim(6));
  kurgu.banka("", "trendyol", 700, ekim(6));
  // The tolerant match on the 10th has 10,000 on each side and becomes tutarla, while the one on
  // 20 November has 10,000 against 9,990 and stays toleranslı. Both reversals hold one side only
  // and are dropped. The unknown kind mystery keeps its own name and sorts first with its date of
  // the 5th.
  const Sonuclar s = eslestir(kurgu, {{.Kind = "tolerant", .TxIDs = {kurgu.b(0), kurgu.k(0)}},
                                      {.Kind = "tolerant", .TxIDs = {kurgu.b(1), kurgu.k(1)}},
                                      {.Kind = "reversal", .TxIDs = {kurgu.b(2), kurgu.b(3)}},
                                      {.Kind = "reversal", .TxIDs = {kurgu.k(2), kurgu.k(3)}},
                                      {.Kind = "mystery", .TxIDs = {kurgu.k(2), kurgu.b(2)}}});
  ASSERT_EQ(s.liste.size(), 3u);
  EXPECT_EQ(s.liste[0].Tur, "mystery");
  EXPECT_EQ(s.liste[1].Ref, "(referanssız)");
  EXPECT_EQ(s.liste[1].Tur, "tutarla");
  EXPECT_EQ(s.liste[1].Kanit,
            "yalnız tutar ve tarih; banka açıklamasında referans yok; ±30 gün içinde aynı "
            "tutarda başka hareket yok");
  EXPECT_EQ(s.liste[2].Tur, "toleranslı");
  EXPECT_TRUE(s.uyarilar.empty());
}

TEST(ToleransKalemi, OnlyWhenTheSidesDiffer) {
  Kurgu kurgu;
  kurgu.beklenen("R1", "trendyol", 6'000, ekim(11));
  kurgu.beklenen("R2", "hepsiburada", 4'000, ekim(10));
  kurgu.banka("", "trendyol", 9'950, ekim(12));
  kurgu.banka("", "trendyol", 10'000, ekim(13));
  const auto islemler = donustur::Islemler(kurgu.sonuc);
  const SatirTablosu tablo(islemler);

  const auto [kalem, var] =
      toleransKalemi({.Kind = "group", .TxIDs = {kurgu.b(0), kurgu.b(1), kurgu.k(0)}}, tablo);
  ASSERT_TRUE(var);
  EXPECT_EQ(kalem, (Kalem{"tolerans içinde fark", "beklenen ödeme", "trendyol", "R1", ekim(11),
                          10'000, -50, true, "bankaya 99,50 yattı (12.10.2026); fark açıklanmalı",
                          "", "", false}));

  // 10,000 on each side gives no item.
  EXPECT_FALSE(
      toleransKalemi({.Kind = "group", .TxIDs = {kurgu.b(0), kurgu.b(1), kurgu.k(1)}}, tablo)
          .second);
  // A bank row alone has no expected row, so it gives no item.
  EXPECT_FALSE(toleransKalemi({.Kind = "group", .TxIDs = {kurgu.k(0)}}, tablo).second);
  // An expected row alone gives a bank side of 0 and a note with no date.
  const auto [yalniz, yalnizVar] = toleransKalemi({.Kind = "group", .TxIDs = {kurgu.b(0)}}, tablo);
  ASSERT_TRUE(yalnizVar);
  EXPECT_EQ(yalniz.Not, "bankaya 0,00 yattı; fark açıklanmalı");
}

}  // namespace
}  // namespace rapor
