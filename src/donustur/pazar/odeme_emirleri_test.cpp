/*
 * Tests odemeEmirleri, which closes one marketplace call from its readings grouped by reference,
 * and checks what it writes into a Sonuc. The helpers build the inputs. okuma makes a reading,
 * odemeSatiri marks one as a payment row, and satisSatiri makes a converted sale row that a
 * reference finds through OdemeEmri. The cases cover reference order, the payout taken from the
 * rows or from the paid amount, how the date is chosen, row errors and warnings, the
 * pending-orders note, and pending totals joining those already in the Sonuc. Every case starts
 * from a fresh Sonuc except the last, which seeds Bekleyen first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya_test.h"
#include "donustur/pazar/odeme_emirleri_ic.h"
#include "donustur/pazar/tur.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

// Raw and adjusted credit and debit are set equal, as for a row that had no hakediş or commission
// copy applied to it.
satirOku okuma(std::string_view tur, std::int64_t alacak, std::int64_t borc,
               temel::Zaman tarih = testGunu(2026, 10, 1)) {
  satirOku o;
  o.tur = tur;
  o.alacak = o.hamAlacak = alacak;
  o.borc = o.hamBorc = borc;
  o.tarih = tarih;
  return o;
}

// The paid sum sits in the debit. A zero odemeTarihi stands for a payment date that was empty or
// did not read.
satirOku odemeSatiri(std::int64_t borc, temel::Zaman tarih, temel::Zaman odemeTarihi = {}) {
  satirOku o = okuma("PaymentOrder", 0, borc, tarih);
  o.odeme = true;
  o.odemeTarihi = odemeTarihi;
  return o;
}

// An absent sutunKomisyonu models an empty commission column: KomisyonTutari is 0 and
// KomisyonTutariVar is false.
Satir satisSatiri(std::string_view emir, std::optional<std::int64_t> sutunKomisyonu) {
  Satir s;
  s.Kanal = "trendyol";
  s.Tur = "Sale";
  s.Sinif = SinifSatis;
  s.Bilinen = true;
  s.OdemeEmri = emir;
  s.KomisyonTutari = sutunKomisyonu.value_or(0);
  s.KomisyonTutariVar = sutunKomisyonu.has_value();
  return s;
}

TEST(OdemeEmirleri, TakesReferencesShorterFirstThenByBytes) {
  Sonuc sonuc;
  RefGruplari gruplar;
  // Each reference gets the same single 10,00 TL sale, so only the order of the references can
  // differ.
  for (const char* ref : {"10", "9", "100", "0A"}) gruplar[ref] = {okuma("Sale", 1000, 0)};
  odemeEmirleri(sonuc, gruplar, {}, 0, false, "trendyol");
  std::vector<std::string> refler;
  for (const Beklenen& b : sonuc.Beklenen) refler.push_back(b.Ref);
  // The one-character "9" comes first. The two-character "0A" comes before "10" because '0' sorts
  // before '1', and "100" comes last.
  EXPECT_EQ(refler, (std::vector<std::string>{"9", "0A", "10", "100"}));
}

// Trace: credit 10000 minus commission debit 1500 gives 8500. With a 1200 column commission the
// payout is 8500 - 1200 = 7300, and it no longer counts as taken from the rows.
TEST(OdemeEmirleri, WithoutPaymentRowsThePayoutIsCreditMinusDebitLessTheDeclaredCommission) {
  const struct {
    const char* ad;
    std::optional<std::int64_t> sutun;  // the sale row's commission column
    std::int64_t odeme;
    std::optional<std::int64_t> komisyon;
    bool satirlardan;
  } durumlar[] = {
      {"bare rows", std::nullopt, 8500, std::nullopt, true},
      {"column commission", 1200, 7300, 1200, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Sonuc sonuc;
    sonuc.Satirlar = {satisSatiri("7", d.sutun)};
    RefGruplari gruplar;
    gruplar["7"] = {okuma("Sale", 10000, 0), okuma("CommissionPositive", 0, 1500)};
    odemeEmirleri(sonuc, gruplar, {}, 0, false, "trendyol");
    ASSERT_EQ(sonuc.Beklenen.size(), 1u);
    const Beklenen& b = sonuc.Beklenen[0];
    EXPECT_EQ(b.KarsiTaraf, "trendyol");
    EXPECT_EQ(b.Kurus, d.odeme);
    EXPECT_EQ(b.Satirlardan, d.satirlardan);
    EXPECT_TRUE(b.KomisyonSatiriVar);
    // The commission rows' credit minus debit, so the 15,00 debit reads as -1500.
    EXPECT_EQ(b.KomisyonSatirlari, -1500);
    ASSERT_EQ(sonuc.Ozetler.size(), 1u);
    const Ozet& o = sonuc.Ozetler[0];
    EXPECT_EQ(o.Hesaplanan, d.odeme);
    EXPECT_EQ(o.Odenen, std::nullopt);
    EXPECT_EQ(o.Komisyon, d.komisyon);
    // Satir counts the readings of the reference, here the sale and the commission row.
    EXPECT_EQ(o.Satir, 2);
    EXPECT_TRUE(o.Pazaryeri);
  }
}

// The sale's hakediş already moved 1200 into the reading's commission. The payout is the adjusted
// credit 8800 as it stands, and no commission row is involved.
TEST(OdemeEmirleri, CommissionInsideRowsIsACommissionFigure) {
  Sonuc sonuc;
  RefGruplari gruplar;
  satirOku satis = okuma("Sale", 8800, 0);
  satis.komisyon = 1200;
  satis.komisyonVar = true;
  gruplar["7"] = {satis};
  odemeEmirleri(sonuc, gruplar, {}, 0, false, "trendyol");
  ASSERT_EQ(sonuc.Beklenen.size(), 1u);
  EXPECT_EQ(sonuc.Beklenen[0].Kurus, 8800);
  EXPECT_FALSE(sonuc.Beklenen[0].Satirlardan);
  EXPECT_FALSE(sonuc.Beklenen[0].KomisyonSatiriVar);
  EXPECT_EQ(sonuc.Ozetler[0].Komisyon, 1200);
}

// Reference 1's rows sum to 50000 but it was paid 48000. The 2000 gap equals its column
// commission, so that column is counted. Reference 2 has no payment row while the call saw one, so
// it is not expected.
TEST(OdemeEmirleri, WithPaymentRowsOrdersAreThePaidAmountAndTheOthersWait) {
  Sonuc sonuc;
  // The column commission of order 1 equals computed minus paid: it was deducted on top.
  sonuc.Satirlar = {satisSatiri("1", 2000), satisSatiri("2", std::nullopt)};
  RefGruplari gruplar;
  satirOku kopya = okuma("CommissionPositive", 0, 0);
  kopya.kopya = 300;
  gruplar["1"] = {okuma("Sale", 30000, 0), okuma("Sale", 20000, 0),
                  odemeSatiri(48000, testGunu(2026, 10, 2))};
  gruplar["2"] = {okuma("Sale", 5000, 0), kopya};
  // The lone "?" reading is the unreferenced row. It joins the pending totals together with
  // reference 2's rows.
  odemeEmirleri(sonuc, gruplar, {okuma("?", 100, 0)}, 0, true, "trendyol");

  ASSERT_EQ(sonuc.Beklenen.size(), 1u);
  EXPECT_EQ(sonuc.Beklenen[0].Ref, "1");
  EXPECT_EQ(sonuc.Beklenen[0].Kurus, 48000);
  EXPECT_FALSE(sonuc.Beklenen[0].Satirlardan);
  const Ozet& o = sonuc.Ozetler.at(0);
  EXPECT_EQ(o.Odenen, 48000);
  EXPECT_EQ(o.Hesaplanan, 50000);
  EXPECT_EQ(o.Satir, 3);
  // The payment row is left out of the type totals: two Sale rows, 50000 credit.
  EXPECT_EQ(o.Turler, (std::vector<TurToplam>{{"Sale", 2, 50000, 0}}));
  EXPECT_EQ(sonuc.Satirlar[0].Sutun, SutunOkumasi::Sayilir);

  // Pending totals are in type order, with "?" before the letters in byte order.
  EXPECT_EQ(sonuc.Bekleyen,
            (std::vector<TurToplam>{
                {"?", 1, 100, 0}, {"CommissionPositive", 1, 0, 0}, {"Sale", 1, 5000, 0}}));
  // The 300 copy of the waiting reference 2 is kept apart as a pending copy.
  EXPECT_EQ(sonuc.KomisyonKopya.Bekleyen, 300);
  ASSERT_EQ(sonuc.Dikkat.size(), 1u);
  EXPECT_EQ(
      sonuc.Dikkat[0],
      "Trendyol: 1 ödeme emrinin ödeme satırı yüklenen dosyalarda yok (2). Bu emirler beklenen "
      "ödeme sayılmadı; satırları \"Bu dosyalarda ödemesi görünmeyen pazar yeri satırları\" "
      "bölümünde. Ödeme sonraki döneme düşmüş olabilir; o dönemin ekstresiyle kontrol edin.");
}

// Traces: case 1 takes the payment row's own payment date d2 over the later sale at d5. Case 2
// takes the later payment row d3. Case 3 has no payment row, so a row's payment date d3 beats the
// row dates. Case 4 falls back to the latest row date d2.
TEST(OdemeEmirleri, ThePayoutDateIsTheLatestPaymentThenPaymentDateThenRowDate) {
  const temel::Zaman d1 = testGunu(2026, 10, 1), d2 = testGunu(2026, 10, 2),
                     d3 = testGunu(2026, 10, 3), d5 = testGunu(2026, 10, 5);
  satirOku odemeGunlu = okuma("Sale", 1000, 0, d5);
  odemeGunlu.odemeTarihi = d3;
  const struct {
    const char* ad;
    std::vector<satirOku> okumalar;
    temel::Zaman gun;
  } durumlar[] = {
      {"payment date before later rows",
       {okuma("Sale", 1000, 0, d5), odemeSatiri(900, d1, d2)},
       d2},
      {"later payment row",
       {odemeSatiri(500, d1), odemeSatiri(400, d3), okuma("Sale", 900, 0, d5)},
       d3},
      {"payment date of a row", {odemeGunlu, okuma("Sale", 1000, 0, d1)}, d3},
      {"latest row date", {okuma("Sale", 1000, 0, d2), okuma("Sale", 1000, 0, d1)}, d2},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Sonuc sonuc;
    RefGruplari gruplar;
    gruplar["1"] = d.okumalar;
    // The call's odemeVar flag is derived from the group, so it agrees with whether any payment
    // row is present.
    const bool odemeVar = std::ranges::any_of(d.okumalar, &satirOku::odeme);
    odemeEmirleri(sonuc, gruplar, {}, 0, odemeVar, "trendyol");
    ASSERT_EQ(sonuc.Beklenen.size(), 1u);
    EXPECT_EQ(sonuc.Beklenen[0].Tarih, d.gun);
    EXPECT_EQ(sonuc.Ozetler.at(0).Tarih, d.gun);
  }
}

// Reference 1 has no readable date, so it yields a row error quoting the first non-empty
// tarihHatasi, and no expected payout. Reference 2 nets 1000 - 2500 = -1500: it is still expected,
// but with a warning showing -15,00 TL.
TEST(OdemeEmirleri, AnOrderWithoutAnyDateIsARowErrorAndANonPositivePayoutAWarning) {
  Sonuc sonuc;
  RefGruplari gruplar;
  satirOku tarihsiz = okuma("Sale", 1000, 0, {});
  tarihsiz.tarihHatasi = "ekstre.csv satır 2: tarih okunamadı";
  gruplar["1"] = {okuma("Sale", 0, 0, {}), tarihsiz};
  gruplar["2"] = {okuma("Sale", 1000, 2500)};
  odemeEmirleri(sonuc, gruplar, {}, 0, false, "trendyol");
  EXPECT_EQ(sonuc.Hatalar,
            (std::vector<std::string>{
                "ödeme emri 1: hiçbir satırda okunabilen tarih yok (ilki ekstre.csv satır 2: "
                "tarih okunamadı)"}));
  EXPECT_EQ(sonuc.Uyarilar,
            (std::vector<std::string>{
                "ödeme emri 2: ödeme -15,00 TL çıktı; ödeme satırı türünü ve borç/alacak "
                "sütunlarını kontrol edin"}));
  ASSERT_EQ(sonuc.Beklenen.size(), 1u);
  EXPECT_EQ(sonuc.Beklenen[0].Kurus, -1500);
  EXPECT_EQ(sonuc.Ozetler.size(), 1u);
}

// Seven references wait while 8 is paid. The note lists the first five, counts the remaining 2,
// and starts with the channel name capitalised.
TEST(OdemeEmirleri, TheNoteNamesFivePendingOrdersAndCountsTheRest) {
  Sonuc sonuc;
  RefGruplari gruplar;
  for (const char* ref : {"1", "2", "3", "4", "5", "6", "7"})
    gruplar[ref] = {okuma("Sale", 100, 0)};
  gruplar["8"] = {okuma("Sale", 100, 0), odemeSatiri(100, testGunu(2026, 10, 9))};
  odemeEmirleri(sonuc, gruplar, {}, 0, true, "hepsiburada");
  ASSERT_EQ(sonuc.Dikkat.size(), 1u);
  EXPECT_TRUE(
      sonuc.Dikkat[0].starts_with("Hepsiburada: 7 ödeme emrinin ödeme satırı yüklenen dosyalarda "
                                  "yok (1, 2, 3, 4, 5 ve 2 emir daha)."))
      << sonuc.Dikkat[0];
}

// No groups, only unreferenced rows. The two Return rows merge into count 2 with debit 75, and the
// earlier Sale entry stays in type order.
TEST(OdemeEmirleri, PendingTotalsJoinThoseOfEarlierCallsInTypeOrder) {
  Sonuc sonuc;
  sonuc.Bekleyen = {{"Sale", 1, 100, 0}};
  odemeEmirleri(sonuc, {}, {okuma("Return", 0, 50), okuma("?", 0, 0), okuma("Return", 0, 25)}, 0,
                false, "hepsiburada");
  EXPECT_EQ(sonuc.Bekleyen,
            (std::vector<TurToplam>{{"?", 1, 0, 0}, {"Return", 2, 0, 75}, {"Sale", 1, 100, 0}}));
}

}  // namespace
}  // namespace donustur
