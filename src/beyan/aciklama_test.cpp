/*
 * Tests how Hazirla explains the gap between a declared figure and the withholding base, and how
 * it checks screen totals for deductions and offset. Each test builds statement rows with helpers
 * and a Kayit holding declared figures and settings. It then reads the period's row from the
 * resulting table with satiri. Amounts are in kuruş, so 7'500'00 prints as 7.500,00 TL.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "beyan/tablo.h"
#include "beyan/tablo_test.h"
#include "donustur/donustur.h"

namespace beyan {
namespace {

using namespace test;
// April 2025 is the month whose declaration day decides whether the returns below are late.
constexpr Donem kNisan{.Yil = 2025, .Ay = 4};

// Statement files of both channels covering all of 2025.
const std::vector<donustur::DosyaKapsami> kButunYil{
    kapsami("trendyol", gun(2025, 1, 1), gun(2025, 12, 31)),
    kapsami("hepsiburada", gun(2025, 1, 1), gun(2025, 12, 31)),
};

// Sets a single rate for every product; tekOran(0) leaves amounts unchanged, so converted and raw
// amounts are equal.
stopaj::KDVOranlari tekOran(std::int64_t oran) {
  stopaj::KDVOranlari kdv;
  kdv.Tek = oran;
  kdv.TekVar = true;
  return kdv;
}

// Builds a record with one declared figure for d and default settings otherwise.
Kayit rakamli(const Donem& d, std::int64_t tutar) {
  Kayit k;
  k.Rakamlar = {{.Donem = d, .Tutar = tutar}};
  return k;
}

using KalemOzeti = std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t>;

// Name, Tutar, Cevrilmedi and Dahil of each item.
std::vector<KalemOzeti> kalemler(const Satir& s) {
  std::vector<KalemOzeti> liste;
  for (const Kalem& k : s.Kalemler) liste.emplace_back(k.Ad, k.Tutar, k.Cevrilmedi, k.Dahil);
  return liste;
}

// The March file starts on the 10th, so March is incomplete: the declared figure is kept but
// nothing is explained.
TEST(Fark, AnIncompleteMonthKeepsItsFigureOnly) {
  const std::vector<donustur::Satir> satirlar{satis("", gun(2025, 3), 12'000'00)};
  const std::vector<donustur::DosyaKapsami> kapsam{{.Dosya = "t.csv",
                                                    .Kaynak = "pazaryeri",
                                                    .Taraf = "trendyol",
                                                    .Ilk = gun(2025, 3, 10),
                                                    .Son = gun(2025, 3, 31),
                                                    .Satir = 1}};
  const Kayit k = rakamli(kMart, 100'000'00);
  const Satir& s = satiri(Hazirla(satirlar, kapsam, {}, std::nullopt, k), kMart);
  EXPECT_EQ(s.Beyan, k.Rakamlar[0]);
  EXPECT_FALSE(s.FarkVar);
  EXPECT_EQ(s.Fark, 0);
  EXPECT_TRUE(s.Kalemler.empty());
  EXPECT_EQ(s.Kalan, 0);
  EXPECT_TRUE(s.Notlar.empty());
}

// An order with 108.000,00 of sales in March (90.000,00 before 20 % VAT) and 900,00
// withheld, so a base of 90.000,00; and a sale of 12.000,00 that reached no order.
std::vector<donustur::Satir> matrahVeEmirsizSatis() {
  return {
      satis("E1", gun(2025, 3), 108'000'00, "B1"),
      kesinti("E1", gun(2025, 3), 900'00),
      satis("", gun(2025, 3, 20), 12'000'00, "B1"),
  };
}

// With B1 at rate 2000, the order-less 12.000,00 converts to 10.000,00. That is exactly the gap
// between 100.000,00 declared and the 90.000,00 base, so Kalan is 0.
TEST(Fark, SaleOutsideAnyOrderWithAndWithoutItsVatRate) {
  stopaj::KDVOranlari urun;
  urun.Urun["B1"] = 2000;
  const Kayit k = rakamli(kMart, 100'000'00);
  const Satir& s = satiri(Hazirla(matrahVeEmirsizSatis(), kButunYil, urun, std::nullopt, k), kMart);
  EXPECT_EQ(s.SatisMatrah, 90'000'00);
  EXPECT_TRUE(s.FarkVar);
  EXPECT_EQ(s.Fark, 10'000'00);
  EXPECT_EQ(kalemler(s),
            (std::vector<KalemOzeti>{{"ödeme emrine girmemiş satışlar", 10'000'00, 0, 12'000'00}}));
  EXPECT_EQ(s.Kalemler[0].Not, "");
  ASSERT_EQ(s.Kalemler[0].Kaynaklar.size(), 1u);
  EXPECT_EQ(s.Kalemler[0].Kaynaklar[0],
            (Kaynak{"trendyol", "", "", gun(2025, 3, 20), 12'000'00, "ekstre.csv", "satır 2"}));
  EXPECT_EQ(s.Kalan, 0);
  EXPECT_FALSE(s.ToleransAsildi);

  // Without a rate, the sale stays in Cevrilmedi and Dahil only, so the 10.000,00 gap remains and
  // passes the tolerance.
  const Satir& oransiz =
      satiri(Hazirla(matrahVeEmirsizSatis(), kButunYil, {}, std::nullopt, k), kMart);
  EXPECT_EQ(kalemler(oransiz),
            (std::vector<KalemOzeti>{{"ödeme emrine girmemiş satışlar", 0, 12'000'00, 12'000'00}}));
  EXPECT_EQ(oransiz.Kalemler[0].Not,
            "KDV dahil, çevrilmedi: KDV oranı verilmedi; bu kısım kalanın hesabına girmedi");
  EXPECT_EQ(oransiz.Kalan, 10'000'00);
  EXPECT_EQ(oransiz.Cevrilmedi, 12'000'00);
  EXPECT_TRUE(oransiz.ToleransAsildi);
}

// 120.000,00 is declared including VAT, 30.000,00 above the base. Of that, 18.000,00 is the VAT on
// 108.000,00 and 12.000,00 is the order-less sale left unconverted, so Kalan is 0.
TEST(Fark, FiguresWithVatKeepAmountsAndExplainTheVat) {
  Kayit k = rakamli(kMart, 120'000'00);
  k.Tanim.KDVDahil = true;
  const Satir& s = satiri(Hazirla(matrahVeEmirsizSatis(), kButunYil, {}, std::nullopt, k), kMart);
  EXPECT_EQ(kalemler(s), (std::vector<KalemOzeti>{
                             {"satışların KDV'si", 18'000'00, 0, 0},
                             {"ödeme emrine girmemiş satışlar", 12'000'00, 0, 12'000'00},
                         }));
  EXPECT_EQ(s.Kalemler[0].Not,
            "satış ayına göre matraha giren satışların KDV dahil tutarı ile matrahın farkı");
  EXPECT_EQ(s.Kalan, 0);
  EXPECT_EQ(s.Cevrilmedi, 0);
}

TEST(Fark, OutsideSalesAndEstimatedBaseNotes) {
  // 150,00 withheld in April on sales in March and April that no single VAT rate
  // explains: March's base is an estimated share.
  const std::vector<donustur::Satir> satirlar{
      satis("E1", gun(2025, 3), 12'000'00),
      satis("E1", gun(2025, 4), 12'000'00),
      kesinti("E1", gun(2025, 4), 150'00),
  };
  Kayit k;
  k.Tanim.KDVDahil = true;
  k.Rakamlar = {{.Donem = kMart, .Tutar = 20'000'00, .PazarDisi = 500'00}};
  const Satir& s = satiri(Hazirla(satirlar, kButunYil, {}, std::nullopt, k), kMart);
  // 7.500,00 of March's base is an estimated share.
  EXPECT_EQ(s.Tahmini, 7'500'00);
  // The VAT item is March's 12.000,00 of sales less its 7.500,00 base; the outside sale is listed
  // as written.
  EXPECT_EQ(kalemler(s), (std::vector<KalemOzeti>{
                             {"satışların KDV'si", 4'500'00, 0, 0},
                             {"pazar yeri dışındaki satış (yazılan)", 500'00, 0, 0},
                         }));
  EXPECT_EQ(s.Kalemler[0].Not,
            "satış ayına göre matraha giren satışların KDV dahil tutarı ile matrahın farkı; bu "
            "dönemin matrahının bir kısmı tahmini");
  // Kalan is the 12.500,00 difference less both items.
  EXPECT_EQ(s.Kalan, 20'000'00 - 7'500'00 - 4'500'00 - 500'00);
  EXPECT_EQ(s.Notlar, (std::vector<std::string>{
                          "Bu dönemin matrahının 7.500,00 TL'si karışık oranlı ödeme emirlerinden "
                          "gelen tahmini paydır; farkın bir kısmı dağıtımdan gelebilir."}));
}

// 250 order-less sales of 1,00 at rate 0 are all counted in Tutar. Sources stop at 200, the first
// ones in row order, and the other 50 are counted in Fazlasi.
TEST(Fark, ItemsKeep200SourcesAndCountTheRest) {
  std::vector<donustur::Satir> satirlar;
  for (int i = 0; i < 250; ++i) {
    satirlar.push_back(satis("", gun(2025, 3, 1 + i % 28), 100));
    satirlar.back().Yer = "satır " + std::to_string(i + 2);
  }
  const Satir& s =
      satiri(Hazirla(satirlar, kButunYil, tekOran(0), std::nullopt, rakamli(kMart, 0)), kMart);
  ASSERT_EQ(s.Kalemler.size(), 1u);
  const Kalem& a = s.Kalemler[0];
  EXPECT_EQ(a.Tutar, 25'000);
  EXPECT_EQ(a.Kaynaklar.size(), 200u);
  EXPECT_EQ(a.Fazlasi, 50);
  EXPECT_EQ(a.Kaynaklar.front().Yer, "satır 2");
  EXPECT_EQ(a.Kaynaklar.back().Yer, "satır 201");
}

TEST(Fark, ToleranceBoundaries) {
  // One withholding row: a tolerance of 1,00 TL around a base of 100,00 TL.
  const std::vector<donustur::Satir> satirlar{satis("E1", gun(2025, 3), 10'000),
                                              kesinti("E1", gun(2025, 3), 100)};
  // Figures 1,00 either side of the base stay within the tolerance; one kuruş more exceeds it.
  for (const auto& [beyan, asildi] : std::vector<std::pair<std::int64_t, bool>>{
           {10'100, false}, {9'900, false}, {10'101, true}, {9'899, true}, {10'000, false}}) {
    const Satir& s =
        satiri(Hazirla(satirlar, kButunYil, {}, std::nullopt, rakamli(kMart, beyan)), kMart);
    EXPECT_EQ(s.Tolerans, 100);
    EXPECT_EQ(s.Kalan, beyan - 10'000);
    EXPECT_EQ(s.ToleransAsildi, asildi) << beyan;
  }
}

TEST(Fark, LateReturns) {
  // Order S1 sold in March under payment order E1, whose withholding was deducted in
  // March; the marketplace declares it on the 26th of April.
  struct Durum {
    std::string_view ad;
    int iadeGunu;
    std::string iadeEmri;
    bool iadeDusulmus;
    std::vector<KalemOzeti> beklenen;
  };
  const std::string c = "pazar yerinin beyanından sonra gelen iadeler";
  const std::string a = "ödeme emrine girmemiş satışlar";
  const std::string d = "iadeler (beyan edilen rakamda düşülmemiş)";
  // Under a deducted figure, a return after the 26th lands in the late item, while one on the 26th
  // is an order-less return. Without deduction, only a return under its own known order is booked,
  // with its sign flipped. E9 has no withholding row, so its return falls back to S1's order E1
  // and is late.
  const std::vector<Durum> durumlar{
      {"on the declaration day, deducted", 26, "", true, {{a, -1'000, 0, -1'000}}},
      {"after the declaration day, deducted", 27, "", true, {{c, -1'000, 0, -1'000}}},
      {"after the declaration day, not deducted", 27, "", false, {}},
      {"on the declaration day, not deducted", 26, "", false, {}},
      {"own known order, not deducted", 27, "E1", false, {{d, 1'000, 0, 1'000}}},
      {"own known order, deducted", 27, "E1", true, {}},
      {"own unknown order, deducted", 27, "E9", true, {{c, -1'000, 0, -1'000}}},
  };
  // A declaration day of 0 is expected to give the same items as 26.
  for (const int beyanGunu : {26, 0})
    for (const Durum& durum : durumlar) {
      // Each case builds a fresh sale, withholding and return for order S1, then reads April.
      donustur::Satir s = satis("E1", gun(2025, 3), 100'000);
      s.SiparisNo = "S1";
      donustur::Satir r = iade(durum.iadeEmri, gun(2025, 4, durum.iadeGunu), 1'000);
      r.SiparisNo = "S1";
      Kayit k = rakamli(kNisan, 0);
      k.BeyanGunu = beyanGunu;
      k.Tanim.IadeDusulmus = durum.iadeDusulmus;
      const Tablo t = Hazirla(std::vector{s, kesinti("E1", gun(2025, 3), 1'000), r}, kButunYil,
                              tekOran(0), std::nullopt, k);
      std::vector<KalemOzeti> iadeKalemleri;
      for (const KalemOzeti& o : kalemler(satiri(t, kNisan)))
        if (std::get<0>(o) != "satışların KDV'si") iadeKalemleri.push_back(o);
      EXPECT_EQ(iadeKalemleri, durum.beklenen) << durum.ad << ", beyan günü " << beyanGunu;
    }
}

// E1's withholding row is 0, so the return has nothing to be late against and, having no order,
// joins the order-less item. E7 has no withholding row at all, so its sale goes to the
// unknown-orders item.
TEST(Fark, ReturnsOfOtherOrdersAndSalesOfUnknownOrders) {
  // A sale whose order has no withholding row, and a return dated long after the
  // declaration of a sale whose order withheld nothing.
  donustur::Satir s = satis("E1", gun(2025, 3), 100'000);
  s.SiparisNo = "S1";
  donustur::Satir r = iade("", gun(2025, 6), 1'000);
  r.SiparisNo = "S1";
  // The period is the whole of 2025.
  Kayit k = rakamli({.Yil = 2025}, 0);
  k.Tanim.IadeDusulmus = true;
  const Tablo t =
      Hazirla(std::vector{s, satis("E7", gun(2025, 3), 5'000), kesinti("E1", gun(2025, 3), 0), r},
              kButunYil, tekOran(0), std::nullopt, k);
  EXPECT_EQ(kalemler(satiri(t, {.Yil = 2025})),
            (std::vector<KalemOzeti>{
                {"ödeme emrine girmemiş satışlar", -1'000, 0, -1'000},
                {"stopaj satırı görünmeyen ödeme emirlerindeki satışlar", 5'000, 0, 5'000},
            }));
}

// A sale of 120.000,00 with 1.200,00 withheld gives a base of 120.000,00; the payout row, when
// given, adds the net paid.
TEST(Fark, NetPayoutNote) {
  const auto tablo = [](std::int64_t beyan, std::int64_t odenen) {
    std::vector<donustur::Satir> satirlar{satis("E1", gun(2025, 3), 120'000'00),
                                          kesinti("E1", gun(2025, 3), 1'200'00)};
    if (odenen != 0)
      satirlar.push_back(stopaj::test::satir(donustur::SinifHakedisOdemesi, "E1", gun(2025, 3, 28),
                                             0, odenen, "trendyol"));
    return Hazirla(satirlar, kButunYil, tekOran(0), std::nullopt, rakamli(kMart, beyan));
  };
  const std::string not_ =
      "Yazılan rakam, bu dönemde ödeme emirleriyle bankaya gönderilen net tutara (100.000,00 TL) "
      "yakın; stopajdan hesaplanan matrah 120.000,00 TL. Net tutar komisyon, kargo ve öbür "
      "kesintiler düşülmüş tutardır, teslim bedeli değildir.";
  // Figures 2.000,00 either side of the 100.000,00 payout still draw the note; one kuruş further
  // does not.
  EXPECT_EQ(satiri(tablo(98'000'00, 100'000'00), kMart).Notlar, std::vector<std::string>{not_});
  EXPECT_EQ(satiri(tablo(102'000'00, 100'000'00), kMart).Notlar, std::vector<std::string>{not_});
  EXPECT_TRUE(satiri(tablo(97'999'99, 100'000'00), kMart).Notlar.empty());
  // With no payout there is no note.
  EXPECT_TRUE(satiri(tablo(0, 0), kMart).Notlar.empty());
  // A payout that is itself near the base says nothing about the figure.
  EXPECT_TRUE(satiri(tablo(118'000'00, 118'000'00), kMart).Notlar.empty());
}

// The deductions screen total for March is set against the 990,00 withheld.
TEST(Kontroller, DeductionsScreen) {
  const std::vector<donustur::Satir> satirlar{satis("E1", gun(2025, 3), 99'000'00),
                                              kesinti("E1", gun(2025, 3), 990'00)};
  const auto kontrol = [&](std::int64_t yazilan,
                           const std::vector<donustur::DosyaKapsami>& kapsam) {
    Kayit k;
    k.Kesintiler = EkranToplami{.Donem = kMart, .Tutar = yazilan};
    const Tablo t = Hazirla(satirlar, kapsam, {}, std::nullopt, k);
    // Only the deductions check is built when only that screen total is given.
    EXPECT_FALSE(t.Mahsup);
    return *t.Kesintiler;
  };
  // At 10,00 over, the difference comes with four possible causes as notes.
  const Kontrol fazla = kontrol(1'000'00, kButunYil);
  EXPECT_EQ(std::tuple(fazla.Donem, fazla.Yazilan, fazla.Kesinti, fazla.Satis, fazla.Fark),
            std::tuple(kMart, 1'000'00, 990'00, 990'00, 10'00));
  EXPECT_EQ(
      fazla.Notlar,
      (std::vector<std::string>{
          "ekstrelerden biri eksik olabilir (bir ödeme emrinin stopaj satırı başka bir dosyada)",
          "programın okumadığı bir pazar yerinin kesintisi ekranda olabilir",
          "ekran kesintiyi başka bir döneme yazmış olabilir",
          "ekranda e-ticaret dışındaki başka kesintiler olabilir"}));
  const Kontrol esit = kontrol(990'00, kButunYil);
  EXPECT_EQ(esit.Fark, 0);
  EXPECT_TRUE(esit.Notlar.empty());
  // With no statement files March is missing, so the difference is held at 0 and no note is given.
  const Kontrol eksik = kontrol(1'000'00, {});
  EXPECT_EQ(std::tuple(eksik.Kesinti, eksik.Fark), std::tuple(990'00, 0));
  EXPECT_EQ(eksik.EksikAylar, (std::vector<std::string>{"2025-03"}));
  EXPECT_TRUE(eksik.Notlar.empty());
}

TEST(Kontroller, ScreenChecksCoverEveryChannelFound) {
  // The record covers Trendyol alone, but Hepsiburada's missing March still suppresses
  // the difference, and its withholding counts.
  const std::vector<donustur::Satir> satirlar{
      satis("E1", gun(2025, 3), 10'000'00), kesinti("E1", gun(2025, 3), 100'00),
      satis("E2", gun(2025, 3), 5'000'00, "", "hepsiburada"),
      kesinti("E2", gun(2025, 3), 50'00, 0, "hepsiburada")};
  Kayit k;
  k.Tanim.Kanallar = {"trendyol"};
  k.Kesintiler = EkranToplami{.Donem = kMart, .Tutar = 150'00};
  const Tablo tam = Hazirla(satirlar, kButunYil, {}, std::nullopt, k);
  // Both channels' withholding counts: 100,00 + 50,00 matches the 150,00 written.
  EXPECT_EQ(std::tuple(tam.Kesintiler->Kesinti, tam.Kesintiler->Fark), std::tuple(150'00, 0));
  // Only Trendyol's file is given: the screen check reports March missing, while the Trendyol-only
  // row does not.
  const Tablo eksik = Hazirla(satirlar, std::span(kButunYil).first(1), {}, std::nullopt, k);
  EXPECT_EQ(eksik.Kesintiler->EksikAylar, (std::vector<std::string>{"2025-03"}));
  EXPECT_TRUE(satiri(eksik, kMart).EksikAylar.empty());
}

// The offset for the second quarter of 2025 covers January through June.
TEST(Kontroller, OffsetFromJanuaryToTheEndOfThePeriod) {
  const std::vector<donustur::Satir> satirlar{
      satis("E1", gun(2025, 1), 10'000'00), kesinti("E1", gun(2025, 2), 100'00),
      satis("E2", gun(2025, 6), 20'000'00), kesinti("E2", gun(2025, 7), 200'00),
      satis("E3", gun(2025, 7), 40'000'00), kesinti("E3", gun(2025, 7), 400'00),
      kesinti("", gun(2025, 3), 30'00),
  };
  Kayit k;
  k.Mahsup = EkranToplami{.Donem = {.Yil = 2025, .Ceyrek = 2}, .Tutar = 250'00};
  const Tablo t = Hazirla(satirlar, kButunYil, {}, std::nullopt, k);
  ASSERT_TRUE(t.Mahsup);
  EXPECT_FALSE(t.Kesintiler);
  const Kontrol& m = *t.Mahsup;
  // Satis counts withholding by sale month: E1's 100,00 from January and E2's 200,00 from June,
  // with E3, sold in July, left out. Kesinti counts by deduction month: February's 100,00 plus the
  // order-less 30,00 from March, which is also Dagitilamayan. Fark is 250,00 written less 300,00.
  EXPECT_EQ(std::tuple(m.Satis, m.Kesinti, m.Dagitilamayan, m.Fark),
            std::tuple(300'00, 130'00, 30'00, -50'00));
  EXPECT_TRUE(m.EksikAylar.empty());
  EXPECT_TRUE(m.Notlar.empty());
  // Without statement files every month from January to June is missing.
  const Tablo eksik = Hazirla(satirlar, {}, {}, std::nullopt, k);
  EXPECT_EQ(eksik.Mahsup->EksikAylar, (std::vector<std::string>{"2025-01", "2025-02", "2025-03",
                                                                "2025-04", "2025-05", "2025-06"}));
  // Missing months hold the difference at 0.
  EXPECT_EQ(eksik.Mahsup->Fark, 0);
}

}  // namespace
}  // namespace beyan
