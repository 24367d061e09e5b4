// The open items of a report and their notes, from engine verdicts given by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "rapor/adlar.h"
#include "rapor/kurgu_test.h"
#include "rapor/olustur_ic.h"

namespace rapor {
namespace {

using classification::Discrepancy;

// Each case has one payout R1 of 1.500,00 due on 10 October and one bank row of the same amount on
// the given day. The wording depends on whether the bank row carries a reference and on which side
// the item sits. The day gap is the distance from the 10th, so day 8 reads "2 gün önce" and day 12
// reads "2 gün sonra". A zero gap reads "sonra" on the payout side but "önce" on the bank side.
TEST(ZamanlamaNotu, NamesTheOtherSideWithDaysAndDirection) {
  struct Durum {
    std::string bankaRef;
    int bankaGunu;
    bool bankadan;  // the item is the bank row's
    std::string not_;
  };
  // The expected payout R1 is due on 10 October.
  const std::vector<Durum> durumlar{
      {"R1", 8, false, "aynı tutar bankaya 08.10.2026 tarihinde yattı, beklenenden 2 gün önce"},
      {"", 8, false, "aynı tutar bankada 08.10.2026 tarihinde görüldü, 2 gün önce"},
      {"R1", 12, false, "aynı tutar bankaya 12.10.2026 tarihinde yattı, 2 gün gecikme"},
      {"", 12, false, "aynı tutar bankada 12.10.2026 tarihinde görüldü, 2 gün sonra"},
      {"", 10, false, "aynı tutar bankada 10.10.2026 tarihinde görüldü, 0 gün sonra"},
      {"R1", 8, true, "ekstredeki R1 ödemesi (10.10.2026) 2 gün önce yatmış"},
      {"R1", 12, true, "ekstredeki R1 ödemesi (10.10.2026) 2 gün sonra yatmış"},
      {"", 8, true, "ekstredeki R1 ödemesiyle (10.10.2026) aynı tutar, 2 gün önce"},
      {"", 12, true, "ekstredeki R1 ödemesiyle (10.10.2026) aynı tutar, 2 gün sonra"},
      {"", 10, true, "ekstredeki R1 ödemesiyle (10.10.2026) aynı tutar, 0 gün önce"},
  };
  for (const Durum& d : durumlar) {
    Kurgu kurgu;
    kurgu.beklenen("R1", "trendyol", 150'000, ekim(10));
    kurgu.banka(d.bankaRef, "trendyol", 150'000, ekim(d.bankaGunu));
    engine::Result motor;
    // kendi is the item's own id and es is the other side's id. The two swap when bankadan is set,
    // so one table covers both directions of the same pair.
    const std::int64_t kendi = d.bankadan ? kurgu.k(0) : kurgu.b(0);
    const std::int64_t es = d.bankadan ? kurgu.b(0) : kurgu.k(0);
    motor.Discrepancies = {uyusmazlik("timing", kendi, 0, es)};
    const Rapor r = elleOlustur(kurgu.sonuc, motor);
    ASSERT_EQ(r.Kalemler.size(), 1u);
    EXPECT_EQ(r.Kalemler[0].Not, d.not_) << d.bankaRef << " " << d.bankaGunu << " " << d.bankadan;
    EXPECT_EQ(r.Kalemler[0].Tur, TurZamanlama);
    EXPECT_FALSE(r.Kalemler[0].FarkVar);
  }

  // Without a bank row, the timing verdict has no other side to name, and the note is left empty.
  Kurgu yalniz;
  yalniz.beklenen("R1", "trendyol", 150'000, ekim(10));
  engine::Result motor;
  motor.Discrepancies = {uyusmazlik("timing", yalniz.b(0), 0)};
  EXPECT_EQ(elleOlustur(yalniz.sonuc, motor).Kalemler.at(0).Not, "");
}

// Each item has exactly one candidate. When the amounts are equal, both items keep
// TurBirdenCokAday. When the amount is 149.000, both become TurTekAday, and Fark is 149.000 −
// 150.000 = −1.000, printed as "-10,00".
TEST(AdayNotu, OneCandidateOfAnotherAmountIsTekAday) {
  for (const std::int64_t adayTutari : {150'000, 149'000}) {
    Kurgu kurgu;
    kurgu.beklenen("R1", "trendyol", 150'000, ekim(10));
    kurgu.banka("", "trendyol", adayTutari, ekim(11));
    engine::Result motor;
    motor.Discrepancies = {uyusmazlik("ambiguous", kurgu.b(0), 150'000),
                           uyusmazlik("ambiguous", kurgu.k(0), adayTutari)};
    // Each side lists the other as its only candidate, so the note of each item names the opposite
    // row.
    motor.Candidates = {{kurgu.b(0), {kurgu.k(0)}}, {kurgu.k(0), {kurgu.b(0)}}};
    const Rapor r = elleOlustur(kurgu.sonuc, motor);
    ASSERT_EQ(r.Kalemler.size(), 2u);
    const Kalem& beklenen = r.Kalemler[0];
    const Kalem& banka = r.Kalemler[1];
    // With equal amounts, the payout's Fark equals the verdict's 150.000 while its note still
    // prints "fark 0,00".
    if (adayTutari == 150'000) {
      EXPECT_EQ(beklenen.Tur, TurBirdenCokAday);
      EXPECT_EQ(beklenen.Fark, 150'000);
      EXPECT_EQ(banka.Tur, TurBirdenCokAday);
      EXPECT_EQ(beklenen.Not, "banka (referanssız) 1.500,00 (11.10.2026), fark 0,00");
    } else {
      EXPECT_EQ(beklenen.Tur, TurTekAday);
      EXPECT_EQ(beklenen.Fark, -1'000);
      EXPECT_EQ(banka.Tur, TurTekAday);
      EXPECT_EQ(banka.Fark, -1'000);
      EXPECT_EQ(banka.Not, "beklenen ödeme R1 1.500,00 (10.10.2026), fark -10,00");
    }
    EXPECT_TRUE(beklenen.FarkVar);
    EXPECT_EQ(beklenen.Kaynak, KaynakBeklenen);
    EXPECT_EQ(banka.Kaynak, KaynakBanka);
    EXPECT_EQ(banka.Yer, "satır 2");
    EXPECT_EQ(banka.Hesap, "banka.csv");
    // An empty bank reference is shown as "(referanssız)" in both the Ref field and the notes.
    EXPECT_EQ(banka.Ref, "(referanssız)");
  }
}

// The last bank movement is the hepsiburada row on the 20th. A payout of that day or three days
// earlier gets BankaSonrasi and the "sonraki döneme" note, while one four days earlier does not. A
// candidate row, or an unidentified entry of the same amount, clears BankaSonrasi even on the
// 20th.
TEST(AdayNotu, MissingPayoutsNearTheStatementEnd) {
  struct Durum {
    std::string ad;
    int gun;             // of the missing payout
    bool adaySatiri;     // an unused bank row of the party 2 days earlier
    bool tanimsizSatir;  // an unidentified entry of the amount
    bool bankaSonrasi;
    std::string not_;
  };
  const std::string sonraki =
      "son banka hareketi 20.10.2026 tarihli, ödeme sonraki döneme "
      "düşmüş olabilir";
  // The hepsiburada row is another party, so it never counts as a movement of trendyol within the
  // ±10 days.
  const std::string yok = "±10 gün içinde aynı karşı taraftan banka hareketi yok";
  const std::vector<Durum> durumlar{
      {"on the last bank day", 20, false, false, true, yok + "; " + sonraki},
      {"three days before it", 17, false, false, true, yok + "; " + sonraki},
      {"four days before it", 16, false, false, false, yok},
      {"with a candidate line", 20, true, false, false,
       "banka (referanssız) 5,00 (18.10.2026), fark -95,00"},
      {"with an unidentified entry", 20, false, true, false,
       yok + "; bankada aynı tutarda bir giriş var ama satırında aranan kelimeler geçmiyor: satır "
             "9 (19.10.2026)"},
  };
  for (const Durum& d : durumlar) {
    Kurgu kurgu;
    kurgu.beklenen("R1", "trendyol", 10'000, ekim(d.gun));
    // This row only sets the last bank day to 20 October, and it is never a candidate for R1.
    kurgu.banka("", "hepsiburada", 77'700, ekim(20));
    if (d.adaySatiri) kurgu.banka("", "trendyol", 500, ekim(18));
    if (d.tanimsizSatir) kurgu.tanimsiz(10'000, ekim(19), "satır 9");
    engine::Result motor;
    motor.Discrepancies = {uyusmazlik("missing", kurgu.b(0), 10'000)};
    const Rapor r = elleOlustur(kurgu.sonuc, motor);
    ASSERT_EQ(r.Kalemler.size(), 1u) << d.ad;
    EXPECT_EQ(r.Kalemler[0].BankaSonrasi, d.bankaSonrasi) << d.ad;
    EXPECT_EQ(r.Kalemler[0].Not, d.not_) << d.ad;
    EXPECT_EQ(r.Kalemler[0].Tur, TurKarsiligiYok) << d.ad;
  }
}

// Both same-amount rows are listed as candidates, the 13th before the 10th. Only the row five days
// before the payout is called out as unreferenced money not counted for this payout.
TEST(AdayNotu, SameAmountDaysBeforeWithoutReferenceIsPointedOut) {
  Kurgu kurgu;
  kurgu.beklenen("R1", "trendyol", 10'000, ekim(15));
  kurgu.banka("", "trendyol", 10'000, ekim(10));
  kurgu.banka("", "trendyol", 10'000, ekim(13));  // only 2 days before
  engine::Result motor;
  motor.Discrepancies = {uyusmazlik("missing", kurgu.b(0), 10'000)};
  EXPECT_EQ(elleOlustur(kurgu.sonuc, motor).Kalemler.at(0).Not,
            "banka (referanssız) 100,00 (13.10.2026), fark 0,00; banka (referanssız) 100,00 "
            "(10.10.2026), fark 0,00; aynı tutardaki giriş ödemenin tarihinden 5 gün önce ve "
            "referans taşımıyor: bu ödemenin parası sayılmadı, banka satırından kontrol edin");
}

// The X9 row's reference does not appear among the payouts, so its note adds "önceki döneme ait
// olabilir", and its file name is carried into Hesap. A negative row gets the outgoing-payment
// note and keeps its signed amount −2.000, although the verdict passes 2.000. The unreferenced row
// gets only the first sentence.
TEST(AdayNotu, BankRowsWithoutCandidatesAndForeignReferences) {
  Kurgu kurgu;
  kurgu.beklenen("R1", "trendyol", 10'000, ekim(10));
  kurgu.banka("X9", "trendyol", 5'000, ekim(2), "ziraat.csv");
  kurgu.banka("R1", "trendyol", -2'000, ekim(25));
  kurgu.banka("", "trendyol", 3'000, ekim(28));
  engine::Result motor;
  // Matching R1 exactly removes it from the candidates, so every bank row reads "no expected
  // payout within ±10 days".
  motor.Matches = {{.Kind = "exact", .TxIDs = {kurgu.b(0)}}};  // keeps R1 out of the candidates
  motor.Discrepancies = {uyusmazlik("unknown", kurgu.k(0), 5'000),
                         uyusmazlik("unknown", kurgu.k(1), 2'000),
                         uyusmazlik("unknown", kurgu.k(2), 3'000)};
  const Rapor r = elleOlustur(kurgu.sonuc, motor);
  ASSERT_EQ(r.Kalemler.size(), 3u);
  EXPECT_EQ(r.Kalemler[0].Not,
            "±10 gün içinde bu karşı taraf için beklenen ödeme yok; bu referans ekstrede yok, "
            "önceki döneme ait olabilir");
  EXPECT_EQ(r.Kalemler[0].Hesap, "ziraat.csv");
  EXPECT_EQ(r.Kalemler[1].Not,
            "giden ödeme (borç): tahsilat değil, pazar yerine ya da ödeme kuruluşuna yapılan bir "
            "ödeme ya da kesinti olabilir");
  EXPECT_EQ(r.Kalemler[1].Tutar, -2'000);
  EXPECT_EQ(r.Kalemler[2].Not, "±10 gün içinde bu karşı taraf için beklenen ödeme yok");
}

// With Satirlardan off, the note is only the no-movement sentence. With it on, the extra sentence
// depends on whether commission rows exist and what they sum to: no rows, a zero sum (debit and
// credit cancel), or 123.456 kuruş printed as "1.234,56 TL". Fark stays −400 in every case.
TEST(AdayNotu, CommissionOfPayoutsComputedFromRows) {
  struct Durum {
    bool satirlardan, komisyonVar;
    std::int64_t komisyon;
    std::string ek;
  };
  const std::string yok = "±10 gün içinde aynı karşı taraftan banka hareketi yok";
  const std::vector<Durum> durumlar{
      {false, true, 1'234, ""},
      {true, false, 0,
       "; beklenen tutar ödeme satırı olmadan satırlardan hesaplandı ve satırlarda komisyon yok: "
       "fark komisyon olabilir"},
      {true, true, 0,
       "; beklenen tutar ödeme satırı olmadan satırlardan hesaplandı; komisyon satırlarının "
       "toplamı 0,00 TL (borç ve alacak birbirini götürüyor, 3. bölümde): fark komisyon olabilir"},
      {true, true, 123'456,
       "; beklenen tutar ödeme satırı olmadan satırlardan hesaplandı; komisyon satırları (toplam "
       "1.234,56 TL, 3. bölümde) bu hesapta"},
  };
  for (const Durum& d : durumlar) {
    Kurgu kurgu;
    kurgu.beklenen("R1", "trendyol", 10'000, ekim(10));
    kurgu.sonuc.Beklenen[0].Satirlardan = d.satirlardan;
    kurgu.sonuc.Beklenen[0].KomisyonSatiriVar = d.komisyonVar;
    kurgu.sonuc.Beklenen[0].KomisyonSatirlari = d.komisyon;
    engine::Result motor;
    motor.Discrepancies = {uyusmazlik("commission", kurgu.b(0), 400)};
    const Rapor r = elleOlustur(kurgu.sonuc, motor);
    ASSERT_EQ(r.Kalemler.size(), 1u);
    EXPECT_EQ(r.Kalemler[0].Not, yok + d.ek);
    EXPECT_EQ(r.Kalemler[0].Fark, -400);
    EXPECT_EQ(r.Kalemler[0].Tur, TurKomisyon);
  }
}

// The tolerance item for D comes first, then the other items in the order shown. Items of the same
// type keep the verdicts' order, A before C. The counts per type follow a different, byte-wise
// order.
TEST(Kalemler, ToleranceItemsFirstThenDiscrepanciesByType) {
  Kurgu kurgu;
  kurgu.beklenen("A", "trendyol", 10'000, ekim(3));
  kurgu.beklenen("B", "trendyol", 20'000, ekim(4));
  kurgu.beklenen("C", "trendyol", 30'000, ekim(5));
  kurgu.beklenen("D", "trendyol", 40'000, ekim(6));
  kurgu.banka("D", "trendyol", 39'990, ekim(7));
  engine::Result motor;
  // The tolerant match together with the MatchIdx 0 verdict yields D's TurTolerans item, with Fark
  // 39.990 − 40.000 = −10.
  motor.Matches = {{.Kind = "tolerant", .TxIDs = {kurgu.b(3), kurgu.k(0)}}};
  motor.Discrepancies = {uyusmazlik("missing", kurgu.b(0), 10'000),
                         uyusmazlik("partial", kurgu.b(1), 500),
                         uyusmazlik("commission", kurgu.b(2), 300),
                         uyusmazlik("missing", kurgu.b(2), 30'000),
                         {.MatchIdx = 0, .Type = "commission", .DeltaKurus = 10}};
  const Rapor r = elleOlustur(kurgu.sonuc, motor);
  std::vector<std::pair<std::string, std::string>> sira;
  for (const Kalem& k : r.Kalemler) sira.emplace_back(k.Tur, k.Ref);
  EXPECT_EQ(sira,
            (std::vector<std::pair<std::string, std::string>>{{std::string(TurTolerans), "D"},
                                                              {std::string(TurKomisyon), "C"},
                                                              {std::string(TurKarsiligiYok), "A"},
                                                              {std::string(TurKarsiligiYok), "C"},
                                                              {std::string(TurKismi), "B"}}));
  EXPECT_EQ(r.Kalemler[0].Not, "bankaya 399,90 yattı (07.10.2026); fark açıklanmalı");
  EXPECT_EQ(r.Kalemler[0].Fark, -10);
  EXPECT_EQ(r.Kalemler[4].Fark, -500);
  // Byte order: "ı" is written with two bytes above every ASCII letter.
  EXPECT_EQ(r.TurSayilari, (std::vector<Sayi>{{std::string(TurKarsiligiYok), 2},
                                              {std::string(TurKomisyon), 1},
                                              {std::string(TurKismi), 1},
                                              {std::string(TurTolerans), 1}}));
  // 10.000 + 20.000 + 30.000 + 40.000 = 100.000 expected, 39.990 paid into the bank, and 100.000 −
  // 39.990 = 60.010 open.
  EXPECT_EQ(r.ToplamBeklenen, 100'000);
  EXPECT_EQ(r.ToplamYatan, 39'990);
  EXPECT_EQ(r.ToplamAcik, 60'010);
}

// kEnBuyuk + 2 wraps ToplamBeklenen to min + 1, and with nothing paid, ToplamAcik equals it.
// BekleyenNet and StopajKesilen stay at kEnBuyuk instead of wrapping. Tasma is set, and its
// warning line appears only once.
TEST(Tasma, FlagsOnceAndThePlainTotalsWrap) {
  constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
  Kurgu kurgu;
  kurgu.beklenen("A", "trendyol", kEnBuyuk, ekim(3));
  kurgu.beklenen("B", "trendyol", 2, ekim(3));
  kurgu.sonuc.Bekleyen = {{"Satış", 1, kEnBuyuk, 0}, {"Satış", 1, kEnBuyuk, 0}};
  kurgu.sonuc.Ozetler = {
      ozet("A", ekim(3), true, {{"Stopaj", 1, 0, kEnBuyuk}, {"Stopaj", 1, 0, 1}})};
  kurgu.sonuc.Dikkat = {"dosyadan gelen not"};
  const Rapor r = elleOlustur(kurgu.sonuc, {});
  EXPECT_TRUE(r.Tasma);
  EXPECT_EQ(r.ToplamBeklenen, std::numeric_limits<std::int64_t>::min() + 1);
  EXPECT_EQ(r.ToplamAcik, r.ToplamBeklenen);
  EXPECT_EQ(r.BekleyenNet, kEnBuyuk);
  EXPECT_EQ(r.StopajKesilen, kEnBuyuk);
  // The result's lines, then the classes' line (the payouts have no items here), then the
  // overflow line, once.
  ASSERT_EQ(r.Dikkat.size(), 3u);
  EXPECT_EQ(r.Dikkat[0], "dosyadan gelen not");
  EXPECT_TRUE(r.Dikkat[1].starts_with("Başlıktaki sınıfların toplamı")) << r.Dikkat[1];
  EXPECT_EQ(r.Dikkat[2],
            "Toplamlar sayı sınırını aştı: dosyada gerçek olmayan büyüklükte tutarlar var; toplam "
            "satırlarına güvenmeyin.");

  // The net is 5.000 − 1.200 − 700 = 3.100. There is no overflow and no class difference, so
  // Dikkat stays empty.
  Kurgu sakin;
  sakin.sonuc.Bekleyen = {{"Satış", 2, 5'000, 1'200}, {"Komisyon", 1, 0, 700}};
  const Rapor s = elleOlustur(sakin.sonuc, {});
  EXPECT_FALSE(s.Tasma);
  EXPECT_EQ(s.BekleyenNet, 3'100);
  EXPECT_TRUE(s.Dikkat.empty());
}

}  // namespace
}  // namespace rapor
