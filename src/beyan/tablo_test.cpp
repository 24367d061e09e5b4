/*
 * Tests Hazirla by building statement rows, coverage and records and checking the resulting table.
 * The cases cover the order of period rows, which channels the table and per-channel rows use,
 * when a month counts as fully covered, the tolerance of withholding rows, an order whose sales
 * fall in two months, and the helpers payMetni and gunSayisi. A seeded random test holds every
 * row's sums against yuruyus, a direct walk over the schedule and the statement rows, and a final
 * case runs a Trendyol statement text through the marketplace reader into the table.
 */
#include "beyan/tablo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "beyan/hesap_ic.h"
#include "beyan/tablo_test.h"
#include "donustur/donustur.h"
#include "donustur/pazar/pazar_test.h"

namespace beyan {
namespace {

using namespace test;

// Defaults to an empty record, no file coverage, empty VAT rates and the built-in rate table, so
// each test passes only what it checks.
Tablo hazirla(const std::vector<donustur::Satir>& satirlar, const Kayit& kayit = {},
              const std::vector<donustur::DosyaKapsami>& kapsam = {},
              const stopaj::KDVOranlari& kdv = {}) {
  return Hazirla(satirlar, kapsam, kdv, std::nullopt, kayit);
}

// Keys rows as "2025-03" for table rows and "trendyol 2025-03" for per-channel rows, so one list
// shows both order and channel.
std::vector<std::string> anahtarlar(const std::vector<Satir>& satirlar) {
  std::vector<std::string> liste;
  for (const Satir& s : satirlar)
    liste.push_back(s.Kanal + (s.Kanal.empty() ? "" : " ") + s.Donem.Anahtar());
  return liste;
}

// A default record gives a table holding the effective settings 26, 200 and 3, not the zeros of
// the record.
TEST(Hazirla, NothingGivenGivesAnEmptyTableWithTheDefaultSettings) {
  Tablo bos;
  bos.BeyanGunu = 26;
  bos.NetEsik = 200;
  bos.KenarGun = 3;
  EXPECT_EQ(hazirla({}), bos);

  // A figure of a period without rows still gets its row, with zero sums.
  Kayit k;
  k.Rakamlar = {{.Donem = kMart, .Tutar = 500}};
  k.BeyanGunu = 20;
  k.NetEsik = 100;
  k.KenarGun = 0;
  // Explicit settings are carried into the table as given, including a KenarGun of 0.
  const Tablo t = hazirla({}, k);
  EXPECT_EQ(anahtarlar(t.Satirlar), (std::vector<std::string>{"2025-03"}));
  const Satir& s = t.Satirlar[0];
  EXPECT_EQ(s.Beyan, k.Rakamlar[0]);
  EXPECT_EQ(std::tuple(s.KesintiMatrah, s.SatisMatrah, s.SatisDahil, s.IadeDahil, s.Tolerans),
            std::tuple(0, 0, 0, 0, 0));
  EXPECT_TRUE(s.EksikAylar.empty());
  EXPECT_EQ(std::tuple(t.BeyanGunu, t.NetEsik, t.KenarGun), std::tuple(20, 100, 0));
}

TEST(Hazirla, PeriodsYearsThenQuartersThenMonths) {
  const std::vector<donustur::Satir> satirlar{satis("", gun(2025, 1), 1000),
                                              satis("", gun(2024, 12), 1000)};
  // Years come first, then quarters, then months, each in ascending order; two sales in December
  // 2024 and January 2025 give six rows.
  EXPECT_EQ(anahtarlar(hazirla(satirlar).Satirlar),
            (std::vector<std::string>{"2024", "2025", "2024-D4", "2025-D1", "2024-12", "2025-01"}));
  Kayit k;
  k.Rakamlar = {{.Donem = {.Yil = 2025, .Ceyrek = 2}, .Tutar = 1}};
  // A figure for the second quarter adds that quarter's row although no row falls in it, and the
  // figure sits only on the matching row.
  const Tablo t = hazirla(satirlar, k);
  EXPECT_EQ(anahtarlar(t.Satirlar), (std::vector<std::string>{"2024", "2025", "2024-D4", "2025-D1",
                                                              "2025-D2", "2024-12", "2025-01"}));
  EXPECT_EQ(satiri(t, {.Yil = 2025, .Ceyrek = 2}).Beyan, k.Rakamlar[0]);
  EXPECT_FALSE(satiri(t, {.Yil = 2025, .Ceyrek = 1}).Beyan);
}

TEST(Hazirla, TableChannelsAndPerChannelRows) {
  const std::vector<donustur::Satir> satirlar{
      satis("", gun(2025, 3), 1000, "", "trendyol"),
      satis("", gun(2025, 3), 300, "", "hepsiburada"),
      iade("", gun(2025, 3), 50, "", "hepsiburada"),
  };
  Kayit k;
  k.Tanim.Kanallar = {"trendyol"};
  // The record restricts the table to trendyol, so March shows 1000 of sales and none of
  // hepsiburada's return, while per-channel rows still cover both channels, ordered by channel
  // name.
  const Tablo t = hazirla(satirlar, k);
  EXPECT_EQ(t.Kanallar, (std::vector<std::string>{"trendyol"}));
  EXPECT_EQ(satiri(t, kMart).SatisDahil, 1000);
  EXPECT_EQ(satiri(t, kMart).IadeDahil, 0);
  EXPECT_EQ(
      anahtarlar(t.KanalSatirlari),
      (std::vector<std::string>{"hepsiburada 2025", "hepsiburada 2025-D1", "hepsiburada 2025-03",
                                "trendyol 2025", "trendyol 2025-D1", "trendyol 2025-03"}));
  EXPECT_EQ(t.KanalSatirlari[2].SatisDahil, 300);
  EXPECT_EQ(t.KanalSatirlari[2].IadeDahil, 50);
  EXPECT_FALSE(t.KanalSatirlari[2].Beyan);

  // With no channels in the record, every channel found is used, sorted by name.
  EXPECT_EQ(hazirla(satirlar).Kanallar, (std::vector<std::string>{"hepsiburada", "trendyol"}));
  // With only one channel found no per-channel rows are made.
  EXPECT_TRUE(hazirla({satirlar[0]}).KanalSatirlari.empty());
}

TEST(Hazirla, CoverageOfAMonth) {
  struct Durum {
    std::string_view ad;
    int kenarGun;
    std::vector<donustur::DosyaKapsami> kapsam;
    bool eksik;
    std::vector<Kenar> kenarlar;
  };
  // Builds a trendyol file covering March from day ilk to day son with the given number of rows,
  // 10 by default.
  const auto mart = [](int ilk, int son, std::int64_t satir = 10) {
    return kapsami("trendyol", gun(2025, 3, ilk), gun(2025, 3, son), satir);
  };
  donustur::DosyaKapsami banka = mart(1, 31);
  banka.Kaynak = "banka";
  donustur::DosyaKapsami odeme = mart(1, 31);
  odeme.Kaynak = "odeme";
  // A date read with its time of day and zone still counts by its calendar day.
  donustur::DosyaKapsami saatli = mart(1, 31);
  // 23:30 on the 4th still counts as the 4th, giving the same three uncovered start days as the
  // plain date.
  saatli.Ilk = temel::Zaman::Tarih(2025, 3, 4, 23, 30, 0, 0, temel::TRT);
  // With 3 slack days, starting on the 4th leaves 3 days and passes while the 5th leaves 4 and
  // fails; files meeting day to day or overlapping cover the month, a one-day gap does not, and
  // bank or payment files, a file without rows and another channel's file do not cover it.
  const std::vector<Durum> durumlar{
      {"from the 4th", 3, {mart(4, 31)}, false, {{"trendyol", "2025-03", 3, 0}}},
      {"from the 4th, late in the day", 3, {saatli}, false, {{"trendyol", "2025-03", 3, 0}}},
      {"from the 5th", 3, {mart(5, 31)}, true, {}},
      {"to the 28th", 3, {mart(1, 28)}, false, {{"trendyol", "2025-03", 0, 3}}},
      {"a gap on the 11th", 3, {mart(12, 31), mart(1, 10)}, true, {}},
      {"two files that touch", 3, {mart(16, 31), mart(1, 15)}, false, {}},
      {"overlapping files", 3, {mart(1, 20), mart(10, 31), mart(12, 14)}, false, {}},
      {"no slack, from the 2nd", 0, {mart(2, 31)}, true, {}},
      {"no slack, whole month", 0, {mart(1, 31)}, false, {}},
      {"a wider file", 0, {kapsami("trendyol", gun(2025, 2, 20), gun(2025, 4, 2))}, false, {}},
      {"bank and payment files", 3, {banka, odeme}, true, {}},
      {"a marketplace file without rows", 3, {mart(1, 31, 0)}, true, {}},
      {"another channel's file",
       3,
       {kapsami("hepsiburada", gun(2025, 3, 1), gun(2025, 3, 31))},
       true,
       {}},
  };
  for (const Durum& d : durumlar) {
    Kayit k;
    k.KenarGun = d.kenarGun;
    const Tablo t = hazirla({satis("", gun(2025, 3), 100)}, k, d.kapsam);
    const Satir& s = satiri(t, kMart);
    EXPECT_EQ(s.EksikAylar,
              d.eksik ? std::vector<std::string>{"2025-03"} : std::vector<std::string>{})
        << d.ad;
    EXPECT_EQ(s.Kenarlar, d.kenarlar) << d.ad;
    EXPECT_EQ(s.Kapsanan.empty(), !d.eksik) << d.ad;
    // Quarter and year rows list the incomplete months but no edges or covered days.
    const Satir& ceyrek = satiri(t, {.Yil = 2025, .Ceyrek = 1});
    // January and February have no files so they are always incomplete; the quarter lists 2
    // months, or 3 when March is too.
    EXPECT_EQ(ceyrek.EksikAylar.size(), d.eksik ? 3u : 2u) << d.ad;
    EXPECT_TRUE(ceyrek.Kenarlar.empty()) << d.ad;
    EXPECT_TRUE(ceyrek.Kapsanan.empty()) << d.ad;
  }
}

TEST(Hazirla, CoveredDaysOfAnIncompleteMonthPerChannel) {
  const std::vector<donustur::Satir> satirlar{satis("", gun(2025, 3), 100, "", "trendyol"),
                                              satis("", gun(2025, 3), 100, "", "hepsiburada")};
  const std::vector<donustur::DosyaKapsami> kapsam{
      kapsami("trendyol", gun(2025, 2, 20), gun(2025, 3, 10)),
      kapsami("trendyol", gun(2025, 3, 20), gun(2025, 4, 5)),
  };
  // Covered days are cut to the month: a file from 20 February to 10 March gives 1–10 March, one
  // from 20 March to 5 April gives 20–31 March, and a channel with no files gets zero dates.
  const Satir& s = satiri(hazirla(satirlar, {}, kapsam), kMart);
  EXPECT_EQ(s.EksikAylar, (std::vector<std::string>{"2025-03"}));
  EXPECT_EQ(s.Kapsanan, (std::vector<Aralik>{
                            {"hepsiburada", "2025-03", {}, {}},
                            {"trendyol", "2025-03", gun(2025, 3, 1), gun(2025, 3, 10)},
                            {"trendyol", "2025-03", gun(2025, 3, 20), gun(2025, 3, 31)},
                        }));
}

TEST(Hazirla, ToleranceOfTheWithholdingRows) {
  std::vector<donustur::Satir> satirlar{satis("E1", gun(2025, 3), 370'000)};
  // The day is kept within 1..28 so every row stays in March; 37 rows of 100 withheld give 3700
  // against a base of 370000.
  for (int i = 0; i < 37; ++i) satirlar.push_back(kesinti("E1", gun(2025, 3, 1 + i % 28), 100));
  const Tablo t = hazirla(satirlar);
  // The tolerance is 100 kuruş per withholding row, so 37 rows give 3700 on the month and the same
  // on the year.
  EXPECT_EQ(satiri(t, kMart).Tolerans, 3700);
  EXPECT_EQ(satiri(t, kMart).StopajSatiri, 37);
  EXPECT_EQ(satiri(t, {.Yil = 2025}).Tolerans, 3700);
  EXPECT_EQ(satiri(t, kMart).KesintiMatrah, 370'000);
}

TEST(Hazirla, AnOrderOverMarchAndApril) {
  // 150,00 withheld in April on 12.000,00 of sales in each month: no single VAT rate
  // explains the base, so the split is an estimate unless VAT rates are known.
  const std::vector<donustur::Satir> satirlar{
      satis("E1", gun(2025, 3), 12'000'00),
      satis("E1", gun(2025, 4), 12'000'00),
      kesinti("E1", gun(2025, 4), 150'00),
  };
  stopaj::KDVOranlari sifir;
  sifir.TekVar = true;
  for (const bool kesin : {false, true}) {
    // The two passes compare an order split by estimate with the same order when sifir is passed
    // as the VAT rates.
    const Tablo t = hazirla(satirlar, {}, {}, kesin ? sifir : stopaj::KDVOranlari{});
    // 150,00 withheld on the two months' 24.000,00 of sales gives a base of 15.000,00, split
    // evenly into 7.500,00 per month.
    const std::int64_t yarisi = 7'500'00;
    const std::int64_t tahmini = kesin ? 0 : yarisi;
    for (const Donem& d : {kMart, Donem{.Yil = 2025, .Ceyrek = 1}}) {
      const Satir& s = satiri(t, d);
      EXPECT_EQ(std::tuple(s.SatisMatrah, s.Yayilan, s.Tahmini, s.KesintiMatrah),
                std::tuple(yarisi, yarisi, tahmini, 0))
          << d.Anahtar() << " kesin " << kesin;
      // March has sales base but no deduction, so its shift is +7.500,00; April has all 15.000,00
      // deducted and only 7.500,00 of sales, so its shift is −7.500,00.
      EXPECT_EQ(s.Kayma, yarisi);
      EXPECT_EQ(s.YayilanPay, "%100,0");
    }
    const Satir& nisan = satiri(t, {.Yil = 2025, .Ay = 4});
    EXPECT_EQ(nisan.Kayma, yarisi - 2 * yarisi);
    const Satir& yil = satiri(t, {.Yil = 2025});
    // Both months lie inside the year, so at year level nothing is spread out of the period,
    // nothing is estimated and the shift nets to zero.
    EXPECT_EQ(std::tuple(yil.SatisMatrah, yil.Yayilan, yil.Tahmini, yil.Kayma),
              std::tuple(2 * yarisi, 0, 0, 0));
    EXPECT_EQ(yil.YayilanPay, "");
    ASSERT_EQ(t.Kayma.size(), 1u);
    EXPECT_EQ(std::tuple(t.Kayma[0].SatisAy, t.Kayma[0].KesintiAy),
              std::tuple("2025-03", "2025-04"));
    EXPECT_EQ(t.Karisik.size(), kesin ? 0u : 1u);
  }
}

TEST(Hazirla, MovedAndMixedListsKeepToTheTableChannels) {
  const std::vector<donustur::Satir> satirlar{
      satis("E1", gun(2025, 3), 12'000, "", "hepsiburada"),
      satis("E1", gun(2025, 4), 12'000, "", "hepsiburada"),
      kesinti("E1", gun(2025, 4), 150, 0, "hepsiburada"),
  };
  Kayit k;
  k.Tanim.Kanallar = {"trendyol"};
  // All rows are hepsiburada but the table is restricted to trendyol: the moved and mixed lists
  // stay empty, while the schedule still holds the order.
  const Tablo t = hazirla(satirlar, k);
  EXPECT_TRUE(t.Kanallar.empty());
  EXPECT_TRUE(t.Kayma.empty());
  EXPECT_TRUE(t.Karisik.empty());
  EXPECT_EQ(t.Cizelge.Emirler.size(), 1u);
  EXPECT_EQ(satiri(t, kMart).SatisMatrah, 0);
  EXPECT_TRUE(satiri(t, kMart).EksikAylar.empty());
}

TEST(PayMetni, OneDecimalWithACommaAndTheSign) {
  // The sign follows the signs of both arguments, and the share is rounded to one decimal: 2/3
  // gives %66,7 and 3/10000 gives %0,0.
  const std::vector<std::tuple<std::int64_t, std::int64_t, std::string_view>> durumlar{
      {1234, 10000, "%12,3"},   {-1234, 10000, "-%12,3"}, {1234, -10000, "-%12,3"},
      {-1234, -10000, "%12,3"}, {2, 3, "%66,7"},          {10000, 10000, "%100,0"},
      {3, 10000, "%0,0"},
  };
  for (const auto& [a, b, beklenen] : durumlar)
    EXPECT_EQ(payMetni(a, b), beklenen) << a << "/" << b;
}

TEST(GunSayisi, RoundedWholeDays) {
  const temel::Zaman a = gun(2025, 3, 1);
  // An earlier second date gives 0; 36 hours rounds to 2 days and 35 hours to 1; 1 March to 1
  // April is 31 days.
  const std::vector<std::tuple<temel::Zaman, int>> durumlar{
      {a, 0},
      {gun(2025, 2, 20), 0},
      {gun(2025, 3, 4), 3},
      {a.Ekle(std::chrono::hours(36)), 2},
      {a.Ekle(std::chrono::hours(35)), 1},
      {gun(2025, 4, 1), 31},
  };
  for (const auto& [b, beklenen] : durumlar) EXPECT_EQ(gunSayisi(a, b), beklenen) << b.Rfc3339();
}

// The row sums as a plain walk over the schedule and the rows for each period, to hold
// the per-month sums against.
Satir yuruyus(const Tablo& t, const std::vector<donustur::Satir>& satirlar, const Donem& d,
              const std::vector<std::string>& kanallar) {
  const std::vector<std::string> aylar = d.Aylar();
  // Months are matched by their key strings, as Donem::Aylar returns them.
  const auto ayda = [&](std::string_view ay) {
    return std::ranges::find(aylar, ay) != aylar.end();
  };
  const auto kanalda = [&](std::string_view k) {
    return std::ranges::find(kanallar, k) != kanallar.end();
  };
  Satir s;
  for (const stopaj::KesintiAyi& k : t.Cizelge.Kesinti)
    if (kanalda(k.Kanal) && ayda(k.Ay)) {
      s.KesintiMatrah += k.Matrah;
      // Each withholding row adds 100 kuruş of tolerance, as the tolerance test's 37 rows and 3700
      // show.
      s.Tolerans += 100 * k.Satir;
      s.OranYok |= k.OranYok;
    }
  for (const stopaj::Dagitilamayan& u : t.Cizelge.Dagitilamayan)
    if (kanalda(u.Kanal) && ayda(u.KesintiAy)) {
      s.Dagitilamayan += u.Matrah;
      s.OranYok |= u.OranYok;
    }
  for (const stopaj::Emir& e : t.Cizelge.Emirler) {
    if (!kanalda(e.Kanal)) continue;
    // An order with net in any month outside the period has its in-period shares counted as
    // spread, and as estimated unless its split is exact.
    const bool disari = std::ranges::any_of(e.AyNet, [&](const auto& a) { return !ayda(a.Ay); });
    for (const stopaj::Pay& p : e.Paylar) {
      if (!ayda(p.SatisAy)) continue;
      s.SatisMatrah += p.Matrah;
      s.OranYok |= p.OranYok;
      if (!e.Kesin && disari) s.Tahmini += p.Matrah;
      if (disari) s.Yayilan += p.Matrah;
    }
  }
  for (const donustur::Satir& r : satirlar)
    if (kanalda(r.Kanal) && r.Bilinen && !r.Tarih.SifirMi() && ayda(stopaj::TarihAyi(r.Tarih))) {
      if (r.Sinif == donustur::SinifIade) s.IadeDahil += r.Borc - r.Alacak;
      if (r.Sinif == donustur::SinifSatis) s.SatisDahil += r.Alacak - r.Borc;
    }
  return s;
}

TEST(Hazirla, MonthSumsEqualThePlainWalk) {
  // Twenty fixed seeds keep the random rows the same on every run, so a failure names a repeatable
  // seed.
  for (unsigned tohum = 1; tohum <= 20; ++tohum) {
    std::mt19937 rastgele(tohum);
    const auto zar = [&](int n) { return static_cast<int>(rastgele() % static_cast<unsigned>(n)); };
    std::vector<donustur::Satir> satirlar;
    for (int e = 0; e < 40; ++e) {
      // About one order in eight has no order number, so rows without an order are exercised too.
      const std::string emir = zar(8) == 0 ? std::string() : "E" + std::to_string(e);
      const std::string kanal = zar(2) == 0 ? "trendyol" : "hepsiburada";
      // Months are indexed from January 2024; a first month up to 25 plus up to 3 more reaches at
      // most April 2026.
      const int ilkAy = zar(26);  // from January 2024 on
      for (int i = 0, n = 1 + zar(5); i < n; ++i) {
        const int ay = ilkAy + zar(4);
        const temel::Zaman tarih = gun(2024 + ay / 12, 1 + ay % 12, 1 + zar(28));
        satirlar.push_back(zar(5) == 0 ? iade(emir, tarih, 100 + zar(5000), "", kanal)
                                       : satis(emir, tarih, 100 + zar(50000), "", kanal));
      }
      for (int i = 0, n = zar(3); i < n; ++i) {
        const int ay = ilkAy + zar(4);
        // About one withholding row in fifteen has no date.
        const temel::Zaman tarih = zar(15) == 0 ? temel::Zaman() : gun(2024 + ay / 12, 1 + ay % 12);
        satirlar.push_back(kesinti(emir, tarih, 10 + zar(500), zar(4) == 0 ? zar(20) : 0, kanal));
      }
    }
    stopaj::KDVOranlari kdv;
    // A product rate that no row carries, so rates are present without deciding any row's split.
    if (zar(2) == 0) kdv.Urun["x"] = 2000;  // rates given, but not for these rows
    const Tablo t = hazirla(satirlar, {}, {}, kdv);
    ASSERT_FALSE(t.Cizelge.Tasma);
    ASSERT_FALSE(t.KanalSatirlari.empty());
    for (const std::vector<Satir>* liste : {&t.Satirlar, &t.KanalSatirlari})
      for (const Satir& s : *liste) {
        // Per-channel rows are walked over their own channel and table rows over the table's
        // channels.
        const Satir w = yuruyus(t, satirlar, s.Donem,
                                s.Kanal.empty() ? t.Kanallar : std::vector<std::string>{s.Kanal});
        EXPECT_EQ(std::tuple(s.KesintiMatrah, s.Dagitilamayan, s.SatisMatrah, s.Tahmini, s.Yayilan,
                             s.Tolerans, s.OranYok, s.SatisDahil, s.IadeDahil),
                  std::tuple(w.KesintiMatrah, w.Dagitilamayan, w.SatisMatrah, w.Tahmini, w.Yayilan,
                             w.Tolerans, w.OranYok, w.SatisDahil, w.IadeDahil))
            << "tohum " << tohum << " " << s.Kanal << " " << s.Donem.Anahtar();
      }
  }
}

TEST(Hazirla, TrendyolStatementEndToEnd) {
  const std::string icerik =
      "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Ödeme Emri No;Ödeme Tarihi\n"
      "15.02.2025;Satış;0;120,00;701;\n"
      "01.03.2025;Satış;0;60,00;701;\n"
      "20.03.2025;İade;30,00;0;;\n"
      "20.03.2025;Stopaj;1,50;0;701;\n"
      "31.03.2025;Ödeme;178,50;0;701;31.03.2025\n";
  // The file has sales of 120,00 on 15 February and 60,00 on 1 March, a return of 30,00 with no
  // order number, and 1,50 withheld on order 701 in March.
  std::vector<donustur::Dosya> dosyalar{donustur::pazarDosyasi("trendyol.csv", icerik, "Ödeme")};
  donustur::Sonuc sonuc;
  donustur::Pazaryeri(sonuc, dosyalar, "trendyol");
  ASSERT_TRUE(sonuc.Hatalar.empty()) << sonuc.Hatalar.front();

  const Tablo t = Hazirla(sonuc.Satirlar, sonuc.Kapsam, {}, std::nullopt, {});
  EXPECT_EQ(t.Kanallar, (std::vector<std::string>{"trendyol"}));
  EXPECT_EQ(anahtarlar(t.Satirlar),
            (std::vector<std::string>{"2025", "2025-D1", "2025-02", "2025-03"}));
  const Satir& mart = satiri(t, kMart);
  // The 1,50 withheld gives a base of 150,00, all deducted in March; it is split by the 120:60
  // sales, so March gets 50,00 and the shift is 50,00 − 150,00.
  EXPECT_EQ(std::tuple(mart.KesintiMatrah, mart.SatisMatrah, mart.Yayilan, mart.Kayma),
            std::tuple(15000, 5000, 5000, 5000 - 15000));
  EXPECT_EQ(std::tuple(mart.SatisDahil, mart.IadeDahil, mart.Tolerans),
            std::tuple(6000, 3000, 100));
  EXPECT_TRUE(mart.EksikAylar.empty());
  // The file begins on 15 February, past the 3 slack days, so February is incomplete with covered
  // days 15–28, while March is fully covered.
  EXPECT_EQ(satiri(t, {.Yil = 2025, .Ay = 2}).EksikAylar, (std::vector<std::string>{"2025-02"}));
  EXPECT_EQ(satiri(t, {.Yil = 2025, .Ay = 2}).Kapsanan,
            (std::vector<Aralik>{{"trendyol", "2025-02", gun(2025, 2, 15), gun(2025, 2, 28)}}));
  EXPECT_EQ(satiri(t, {.Yil = 2025}).SatisMatrah, 15000);
}

}  // namespace
}  // namespace beyan
