// The seeded generator: sales, payment orders, statement rows and bank movements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ornek/ajans/uretec_ic.h"
#include "stopaj/stopaj.h"

namespace ornek::ajans {
namespace {

// Each entry is barcode, price, commission rate and VAT rate, with both rates in hundredths of a
// percent.
const std::vector<mal> kUrunler{
    {"LVB-1001", 34990, 1500, 2000},
    {"LVB-1002", 27950, 1200, 2000},
    {"LVB-1003", 89990, 1500, 1000},
};
// Weights out of 12, so the first product is drawn about half the time.
const std::vector<std::int64_t> kAgirliklar{6, 4, 2};

TEST(Zar, StepsAsTheXorshiftAndTakesTheRemainder) {
  // The step written out: x ^= x << 13; x ^= x >> 7; x ^= x << 17, all unsigned.
  std::uint64_t x = 1592590337;
  zar z(1592590337);
  for (const std::int64_t k :
       {std::int64_t{1}, std::int64_t{7}, std::int64_t{12}, std::int64_t{40000}, INT64_MAX}) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    EXPECT_EQ(z.n(k), static_cast<std::int64_t>(x % static_cast<std::uint64_t>(k))) << k;
  }
}

TEST(Satislar, NumbersDatesAndSortsTheMonthsSales) {
  zar z(1592590337);
  const std::vector<satis> s = satislar(z, "TY1", kUrunler, 2026, 9, 230, kAgirliklar);
  ASSERT_EQ(s.size(), 230u);
  std::map<std::string, int> urun;
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].paket, "P" + s[i].no);
    // The prefix plus a two-digit month plus a four-digit counter gives nine characters.
    EXPECT_TRUE(s[i].no.starts_with("TY109") && s[i].no.size() == 9) << s[i].no;
    EXPECT_EQ(s[i].tutar, s[i].urun.fiyat);
    EXPECT_EQ(s[i].oran, s[i].urun.oran);
    EXPECT_EQ(s[i].tarih.Ay(), 9);
    EXPECT_TRUE(s[i].emir.empty() && s[i].kupon == 0);
    if (i > 0) {
      EXPECT_LE(s[i - 1].tarih, s[i].tarih);
    }
    ++urun[s[i].urun.barkod];
  }
  // All three products appear among 230 draws.
  EXPECT_EQ(urun.size(), 3u);
  // The first sale made is TY1090001, wherever its date puts it.
  EXPECT_EQ(std::ranges::count(s, std::string("TY1090001"), &satis::no), 1);
  // Sales of one day keep the order in which they were made.
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i - 1].tarih == s[i].tarih) {
      // Comparing the strings works because the counter is zero-padded to four digits.
      EXPECT_LT(s[i - 1].no, s[i].no);
    }
}

TEST(Satislar, AReturnComesTwoDaysLaterAndOnlyWithinTheMonth) {
  zar z(7);
  // February 2026 has 28 days: no sale of the 27th or 28th is returned.
  const std::vector<satis> s = satislar(z, "TY9", kUrunler, 2026, 2, 3000, kAgirliklar);
  int iadeler = 0, sonIkiGun = 0;
  for (const satis& x : s) {
    if (x.tarih.Gun() >= 27) {
      ++sonIkiGun;
      EXPECT_TRUE(x.iade.SifirMi()) << x.no;
    }
    if (x.iade.SifirMi()) continue;
    ++iadeler;
    EXPECT_EQ(x.iade, x.tarih.TarihEkle(0, 0, 2)) << x.no;
  }
  // The 27th and 28th together hold roughly a fourteenth of 3000 sales.
  EXPECT_GT(sonIkiGun, 100);
  // One draw in twelve returns, less the sales of the last two days.
  EXPECT_GT(iadeler, 150);
  EXPECT_LT(iadeler, 350);
}

TEST(Satislar, TheSameSeedGivesTheSameDataAndAnotherCallOrderOther) {
  const auto ay = [](bool satisOnce) {
    zar z(1592590338);
    std::vector<satis> s;
    iyzicoSonucu i;
    if (satisOnce) {
      s = satislar(z, "HB2", kUrunler, 2026, 10, 50, kAgirliklar);
      i = iyzicoAyi(z, 2026, 10, "PR");
    } else {
      i = iyzicoAyi(z, 2026, 10, "PR");
      s = satislar(z, "HB2", kUrunler, 2026, 10, 50, kAgirliklar);
    }
    std::string iz = i.csv;
    for (const satis& x : s) iz += x.no + x.tarih.Bicimle("02") + x.urun.barkod + "\n";
    return std::pair{iz, i.csv};
  };
  EXPECT_EQ(ay(true), ay(true));
  const auto [once, onceCsv] = ay(true);
  const auto [sonra, sonraCsv] = ay(false);
  // Each of the two swapped calls now draws other numbers.
  EXPECT_NE(onceCsv, sonraCsv);
  // The CSV prefix is cut off, so only the sales part is compared.
  EXPECT_NE(once.substr(onceCsv.size()), sonra.substr(sonraCsv.size()));
}

TEST(Haftalar, SplitTheMonthIntoFourWeeks) {
  const haftaListesi h = haftalar(2026, 2);
  EXPECT_EQ(h[0], std::pair(gunu(2026, 2, 1), gunu(2026, 2, 7)));
  EXPECT_EQ(h[3], std::pair(gunu(2026, 2, 22), gunu(2026, 2, 28)));
  EXPECT_EQ(hafta(h, gunu(2026, 2, 8)), 1);
  EXPECT_EQ(hafta(h, gunu(2026, 2, 28)), 3);
  // A time of day after the last day's midnight is outside.
  EXPECT_EQ(hafta(h, gunu(2026, 2, 28).TarihEkle(0, 0, 0).Ekle(std::chrono::hours(1))), -1);
  EXPECT_EQ(hafta(h, gunu(2026, 3, 1)), -1);
  // The 29th of a 28-day February rolls into March.
  EXPECT_EQ(gunu(2026, 2, 29), gunu(2026, 3, 1));
}

// Builds a sale on a day in September 2026, with no order, return or coupon.
satis satisOf(std::string no, int gun, const mal& urun) {
  satis s;
  s.no = std::move(no);
  s.paket = "P" + s.no;
  s.tarih = gunu(2026, 9, gun);
  s.urun = urun;
  s.tutar = urun.fiyat;
  s.oran = urun.oran;
  return s;
}

TEST(Kur, MakesTheWeeklyOrdersFromTheSales) {
  trendyolAyi ay;
  ay.kargo = 3499;
  ay.satislar = {satisOf("A", 3, kUrunler[0]), satisOf("B", 5, kUrunler[1]),
                 satisOf("C", 10, kUrunler[2])};
  ay.satislar[0].kupon = 2500;
  // B is returned inside week one, so it nets to zero but still pays cargo.
  ay.satislar[1].iade = gunu(2026, 9, 7);
  ay.kur(2026, 9, 410101);

  ASSERT_EQ(ay.emirler.size(), 4u);
  EXPECT_EQ(ay.emirler[0].no, "410101");
  EXPECT_EQ(ay.emirler[3].no, "410104");
  EXPECT_EQ(ay.emirler[3].son, gunu(2026, 9, 30));
  // The last week ends on 30 September, so its payment date rolls into October.
  EXPECT_EQ(ay.emirler[3].oda, gunu(2026, 10, 7));
  EXPECT_EQ(ay.satislar[1].emir, "410101");
  EXPECT_EQ(ay.satislar[2].emir, "410102");

  // Week one: A 34990 with a coupon of 2500 and a commission of 5249; B returned, so its
  // amount and commission cancel; VAT-exclusive base 29158 withholds 292 at 1 %; two
  // cargo fees.
  const emir& e = ay.emirler[0];
  EXPECT_EQ(e.satisMatrah, 29158);
  EXPECT_EQ(e.stopaj, 292);
  EXPECT_EQ(e.odenen, 34990 + 2500 - 5249 - 292 - 2 * 3499);
  // Week two: C at 10 % VAT.
  EXPECT_EQ(ay.emirler[1].satisMatrah, stopaj::Haric(89990, 1000));
  EXPECT_EQ(ay.emirler[1].odenen, 89990 - komisyon(89990, 1500) - ay.emirler[1].stopaj - 3499);
  // Week three has no sales, so there is no cargo or withholding and the payout is zero.
  EXPECT_EQ(ay.emirler[2].odenen, 0);
  EXPECT_EQ(stopajMatrahi(ay), (292 + ay.emirler[1].stopaj) * 100);
}

TEST(Kur, DeductsAnInvoiceFromTheOrderOfItsWeek) {
  zar z(1592590337);
  trendyolAyi ay;
  ay.satislar = satislar(z, "TY1", kUrunler, 2026, 9, 80, kAgirliklar);
  trendyolAyi faturali = ay;
  // The invoice's week index is 1, the second week, even though its date is 10 September.
  faturali.faturalar = {{gunu(2026, 9, 10), "TYR2026004815", 450000, 1, "Reklam hizmet bedeli"}};
  ay.kur(2026, 9, 1);
  faturali.kur(2026, 9, 1);
  for (std::size_t j = 0; j < 4; ++j)
    EXPECT_EQ(ay.emirler[j].odenen - faturali.emirler[j].odenen, j == 1 ? 450000 : 0) << j;
}

TEST(Kur, ASaleLeftWithoutOrderIsCountedApart) {
  zar z(1592590337);
  trendyolAyi ay;
  ay.satislar = satislar(z, "TY1", kUrunler, 2026, 9, 230, kAgirliklar);
  // A coupon on every sale makes it visible that the latest ones lose theirs.
  for (satis& s : ay.satislar) s.kupon = 100;
  const std::vector<std::size_t> son = sonGunler(ay.satislar, 29);
  ASSERT_GE(son.size(), 4u);
  for (std::size_t i = 1; i < son.size(); ++i) EXPECT_GT(son[i - 1], son[i]);
  // Giving the latest sale a return checks that `emirsizBirak` clears it.
  ay.satislar[son[0]].iade = gunu(2026, 9, 30);
  emirsizBirak(ay.satislar, 29, 3);
  ay.kur(2026, 9, 1);

  std::int64_t beklenen = 0;
  for (std::size_t k = 0; k < son.size(); ++k) {
    const satis& s = ay.satislar[son[k]];
    // Only the three latest sales from the 29th on are left without an order. The rest keep
    // theirs.
    if (k >= 3) {
      EXPECT_FALSE(s.emir.empty());
      continue;
    }
    EXPECT_TRUE(s.emir.empty());
    EXPECT_TRUE(s.iade.SifirMi());
    EXPECT_EQ(s.kupon, 0);
    beklenen += stopaj::Haric(s.tutar, s.urun.kdv);
  }
  EXPECT_EQ(emirsizMatrah(ay.satislar), beklenen);
  // No order counts them: the orders' bases are those of the other sales.
  std::int64_t emirli = 0;
  for (const satis& s : ay.satislar)
    if (!s.emir.empty() && s.iade.SifirMi()) emirli += stopaj::Haric(s.tutar, s.urun.kdv);
  std::int64_t toplam = 0;
  for (const emir& e : ay.emirler) toplam += e.satisMatrah;
  // The order totals leave out both the unordered sales and the returned ones.
  EXPECT_EQ(toplam, emirli);
}

TEST(Kur, TakesTheWithholdingRateOfTheMonthsFirstDay) {
  // No rate is in force on 1 December 2024, though the orders are paid in 2025.
  for (const auto& [yil, ay, kesilir] : {std::tuple{2024, 12, false}, std::tuple{2025, 1, true}}) {
    zar z(3);
    trendyolAyi t;
    t.satislar = satislar(z, "TY1", kUrunler, yil, ay, 60, kAgirliklar);
    t.kur(yil, ay, 1);
    EXPECT_EQ(t.emirler[3].oda.Yil(), 2025);
    for (const emir& e : t.emirler)
      EXPECT_EQ(e.stopaj, kesilir ? (e.satisMatrah + 50) / 100 : 0) << yil << " " << e.no;
  }
}

TEST(IlkUrunlu, SkipsReturnedAndUnorderedSales) {
  std::vector<satis> s{satisOf("1", 1, kUrunler[0]), satisOf("2", 2, kUrunler[1]),
                       satisOf("3", 3, kUrunler[0]), satisOf("4", 4, kUrunler[0]),
                       satisOf("5", 5, kUrunler[0])};
  s[2].iade = gunu(2026, 9, 5);
  s[3].emir = kEmirsiz;
  EXPECT_EQ(ilkUrunlu(s, "LVB-1001", 0), 0u);
  // Skipping one match passes sale 0, then sale 2 (returned) and sale 3 (unordered), so the result
  // is sale 4.
  EXPECT_EQ(ilkUrunlu(s, "LVB-1001", 1), 4u);
  EXPECT_EQ(ilkUrunlu(s, "LVB-1002", 0), 1u);
  // Only two eligible sales of the product exist, so skipping two finds nothing.
  const auto yok = ilkUrunlu(s, "LVB-1001", 2);
  ASSERT_FALSE(yok);
  EXPECT_EQ(yok.error().Metin(), "örnek ajans: ürün bulunamadı LVB-1001");
}

TEST(Komisyon, RoundsHalfUp) {
  EXPECT_EQ(komisyon(34990, 1500), 5249);  // 5248.5
  EXPECT_EQ(komisyon(27950, 1200), 3354);  // 3354.0
  // 10001 × 1750 = 17501750, which rounds to 1750.
  EXPECT_EQ(komisyon(10001, 1750), 1750);  // 1750.175
}

TEST(Satirlar, MakeTheHepsiburadaMonthWithItsPayouts) {
  hbAyi ay;
  ay.kargo = 2950;
  ay.satislar = {satisOf("H1", 3, kUrunler[0]), satisOf("H2", 4, kUrunler[1]),
                 satisOf("H3", 9, kUrunler[2])};
  ay.satislar[1].iade = gunu(2026, 9, 6);
  // With H2 listed here, its return gets the amount row only and no commission refund row.
  ay.komisyonIadesiz = {"H2"};
  ay.ekSatirlar = {
      {gunu(2026, 9, 16), "Pazarlama bedeli", false, "", "", "", 0, 75000, gunu(2026, 9, 28)}};
  const std::vector<hbSatiri> r = ay.satirlar(2026, 9);

  std::vector<std::string> tipler;
  for (const hbSatiri& x : r) tipler.push_back(x.tip + (x.gelir ? "+" : "-"));
  // There are two withholding rows, one each for the first two weeks, since the weeks without
  // sales add none.
  EXPECT_EQ(tipler,
            (std::vector<std::string>{
                "Sipariş tutarı+", "Komisyon tutarı-", "Kargo katkı payı gideri-",
                "Sipariş tutarı+", "Komisyon tutarı-", "Kargo katkı payı gideri-", "İade tutarı-",
                "Sipariş tutarı+", "Komisyon tutarı-", "Kargo katkı payı gideri-",
                "Pazarlama bedeli-", "MP Stopaj-", "MP Stopaj-"}));
  // Only the order-amount rows carry a rate; the cargo rows no barcode.
  for (const hbSatiri& x : r) {
    EXPECT_EQ(x.oran > 0, x.tip == "Sipariş tutarı") << x.tip;
    if (x.tip == "Kargo katkı payı gideri") {
      EXPECT_EQ(x.barkod, "");
    }
  }
  EXPECT_EQ(r[6].tarih, gunu(2026, 9, 6));
  EXPECT_EQ(r[6].oda, gunu(2026, 9, 14));  // the return is settled with its sale's week

  ASSERT_EQ(ay.emirler.size(), 4u);
  // These orders carry no number.
  EXPECT_TRUE(ay.emirler[0].no.empty());
  const std::int64_t m0 = stopaj::Haric(34990, 2000);
  EXPECT_EQ(ay.emirler[0].satisMatrah, m0);
  EXPECT_EQ(ay.emirler[0].odenen, 34990 - komisyon(34990, 1500) - 2950 + 27950 -
                                      komisyon(27950, 1200) - 2950 - 27950 - (m0 + 50) / 100);
  // Week three has only the marketing charge dated the 16th, so the payout is negative.
  EXPECT_EQ(ay.emirler[2].odenen, -75000);
  EXPECT_EQ(ay.emirler[3].odenen, 0);
}

TEST(Iyzico, WritesTwoPeriodsAndTheirPayouts) {
  zar z(1592590337);
  const iyzicoSonucu s = iyzicoAyi(z, 2026, 2, "LV");
  ASSERT_EQ(s.hareketler.size(), 2u);
  EXPECT_EQ(s.hareketler[0].tarih, gunu(2026, 2, 16));
  // The second period settles on the 29th, which in February is 1 March.
  EXPECT_EQ(s.hareketler[1].tarih, gunu(2026, 3, 2));
  EXPECT_EQ(s.hareketler[0].aciklama, "IYZICO HAKEDIS");
  EXPECT_NE(s.csv.find(",S-LV-2602-1,2026-02-15,"), std::string::npos);
  EXPECT_NE(s.csv.find(",S-LV-2602-2,2026-03-01,"), std::string::npos);
  // Payment rows carry a noon time, unlike the midnight dates used elsewhere.
  EXPECT_NE(s.csv.find(" 12:00:00,70020100,"), std::string::npos);
  EXPECT_TRUE(s.csv.starts_with(
      "transactionDate,paymentTxId,paidPrice,iyziCommissionRateAmount,settlementReferenceCode,"
      "settlementDate,settlementAmount\n"));
  // That is the header plus twelve rows.
  EXPECT_EQ(std::ranges::count(s.csv, '\n'), 13);
}

TEST(Odemeler, FollowTheDeviationsOfTheOrders) {
  std::vector<emir> e(4);
  for (std::size_t i = 0; i < e.size(); ++i) {
    e[i].no = std::to_string(100 + i);
    e[i].oda = gunu(2026, 9, 10 + static_cast<int>(i));
    e[i].odenen = 1000 * static_cast<std::int64_t>(i + 1);
  }
  e[3].odenen = 0;
  const std::map<std::string, sapma, std::less<>> sapmalar{
      {"100", {.gec = 9}}, {"101", {.eksik = 300}}, {"102", {.yok = true}}};
  EXPECT_EQ(odemeler(e, trendyolAciklamasi, sapmalar),
            (std::vector<bankaSatiri>{
                {gunu(2026, 9, 19), "TRENDYOL ODEME EMRI 100 HAKEDIS", 1000},
                {gunu(2026, 9, 11), "TRENDYOL ODEME EMRI 101 HAKEDIS", 1700},
            }));
  // An empty deviation map still yields rows, each with the Hepsiburada text.
  EXPECT_EQ(odemeler(e, hepsiburadaAciklamasi, {}).front().aciklama, "HEPSIBURADA HAKEDIS ODEMESI");
}

TEST(DigerHareketler, FallFromTheBaseDate) {
  zar z(5);
  const std::vector<bankaSatiri> h = digerHareketler(z, gunu(2026, 9, 8));
  ASSERT_EQ(h.size(), 5u);
  // Day 9 is one day after the base date. Day 33 rolls over to 3 October.
  const std::pair<int, std::string> beklenen[] = {{9, "KIRA ODEMESI"},
                                                  {17, "SGK PRIM ODEMESI"},
                                                  {20, "TEDARIKCI FATURA ODEMESI"},
                                                  {25, "GELEN HAVALE MUSTERI"},
                                                  {33, "PERSONEL MAAS ODEMESI"}};
  for (std::size_t i = 0; i < h.size(); ++i) {
    EXPECT_EQ(h[i].tarih, gunu(2026, 9, beklenen[i].first));
    EXPECT_EQ(h[i].aciklama, beklenen[i].second);
    EXPECT_EQ(h[i].tutar % 100, 0);
    // Only the incoming transfer is positive.
    EXPECT_EQ(h[i].tutar > 0, i == 3);
  }
  EXPECT_TRUE(h[0].tutar == -1800000 || h[0].tutar == -1850000 || h[0].tutar == -1900000 ||
              h[0].tutar == -1950000);
}

}  // namespace
}  // namespace ornek::ajans
