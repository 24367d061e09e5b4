/*
 * Tests the pre-review builder and its helpers: period text from a list of months, share text from
 * `oran`, cutting a time to its day start, the deduction lines, payments dated outside the bank
 * file, the largest reconciliation types and withholding months, and the seller's wording of
 * labels. Most cases build a run from statement lines with the `deneme` helpers. Others fill a
 * `rapor::Rapor` by hand and call `onIncelemeHazirla` with chosen months. The results are read
 * from the `onInceleme` fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arayuz/musteri/on_inceleme_ic.h"
#include "arayuz/musteri_test.h"

namespace arayuz {
namespace {

using AyListesi = std::vector<std::string>;
using KesintiSatirlari = std::vector<std::tuple<std::string, std::int64_t, std::string>>;

// Every case prepares the pre-review for "Ece" from the run's report, over a single month unless
// the case passes others.
onInceleme oiHazirla(const kayitliRapor& k, const AyListesi& aylar = {"2026-10"}) {
  return onIncelemeHazirla("Ece", aylar, k.Rapor);
}

// The deduction lines as (name, amount, share).
KesintiSatirlari kesintiSatirlari(const onInceleme& o) {
  KesintiSatirlari s;
  for (const oiSatir& k : o.Kesintiler) s.emplace_back(k.Ad, k.Tutar, k.Oran);
  return s;
}

// Unbroken months become a dash range, also across a year end (Aralık 2025 – Ocak 2026). A gap
// lists each month with a comma, and a single month stands alone.
TEST(OnInceleme, PeriodShareAndConsecutiveMonths) {
  struct Donem {
    AyListesi aylar;
    std::string metin;
  };
  for (const Donem& d :
       {Donem{{"2026-08", "2026-09", "2026-10"}, "Ağustos 2026 – Ekim 2026"},
        Donem{{"2026-08", "2026-10"}, "Ağustos 2026, Ekim 2026"},
        Donem{{"2025-12", "2026-01"}, "Aralık 2025 – Ocak 2026"}, Donem{{"2026-10"}, "Ekim 2026"}})
    EXPECT_EQ(onIncelemeHazirla("Ece", d.aylar, rapor::Rapor{}).Donem, d.metin);

  struct Oran {
    std::int64_t a, b;
    std::string metin;
  };
  // A share has one decimal with a comma, and the sign goes before the percent sign. For example,
  // 1234/10000 is 12.34%, which gives "%12,3". A zero or negative whole gives empty text.
  for (const Oran& o :
       {Oran{1234, 10000, "%12,3"}, Oran{-250, 10000, "-%2,5"}, Oran{5, 0, ""}, Oran{5, -3, ""}})
    EXPECT_EQ(oran(o.a, o.b), o.metin) << o.a << "/" << o.b;
  // Exact for every 64-bit part: no overflow on the largest magnitude.
  EXPECT_EQ(
      oran(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()),
      "-%100,0");

  // `gunBasi` keeps the date and zone and drops the time, so 31.10 at 23:30 becomes 31.10 at
  // midnight.
  const temel::Zaman aksam = temel::Zaman::Tarih(2026, 10, 31, 23, 30, 0, 0, temel::TRT);
  EXPECT_EQ(gunBasi(aksam), temel::Zaman::Tarih(2026, 10, 31, 0, 0, 0, 0, temel::TRT));
}

TEST(OnInceleme, TheFixedGroupsAreAlwaysListedAndACreditedGroupIsNegative) {
  // Sales only: the four fixed groups at 0 with %0,0, the others left out.
  const onInceleme satis = oiHazirla(deneme::KosuRaporu(
      {{"trendyol", deneme::PazaryeriEkstresi({"01.10.2026;Satış;0;1000,00;601;"})}},
      std::nullopt));
  // The sale of 1000,00 is counted in kuruş as 100000.
  EXPECT_EQ(satis.NetSatis, 1000'00);
  const std::string stopaj = "Stopaj (satıcının vergisi, beyannamede mahsup edilebilir)";
  EXPECT_EQ(kesintiSatirlari(satis), (KesintiSatirlari{{"Komisyon", 0, "%0,0"},
                                                       {"Kargo", 0, "%0,0"},
                                                       {"Cezalar", 0, "%0,0"},
                                                       {stopaj, 0, "%0,0"}}));
  EXPECT_EQ(satis.KesintiOrani, "%0,0");

  // Cargo credited back, more than was charged.
  const onInceleme kargo = oiHazirla(deneme::KosuRaporu(
      {{"trendyol", deneme::PazaryeriEkstresi({"01.10.2026;Satış;0;1000,00;601;",
                                               "02.10.2026;Kargo Fatura;0;50,00;601;"})}},
      std::nullopt));
  const auto kargoSatirlari = kesintiSatirlari(kargo);
  // Index 1 is Kargo, by the fixed order above. A credit of 50,00 makes the amount -5000, and
  // -5000/100000 gives "-%5,0".
  EXPECT_EQ(kargoSatirlari[1],
            (std::tuple<std::string, std::int64_t, std::string>{"Kargo", -50'00, "-%5,0"}));

  // Net sales of 0 or below: no share anywhere.
  const onInceleme iade = oiHazirla(deneme::KosuRaporu(
      {{"trendyol", deneme::PazaryeriEkstresi({"01.10.2026;İade;300,00;0;601;"})}}, std::nullopt));
  // A return alone makes net sales negative. Every share is then empty, as `oran` gives for a
  // whole that is not above zero.
  EXPECT_EQ(iade.NetSatis, -300'00);
  EXPECT_EQ(iade.KesintiOrani, "");
  for (const oiSatir& s : iade.Kesintiler) EXPECT_EQ(s.Oran, "") << s.Ad;
}

// 601 falls due on the bank's first day, so it stays in range and is counted in class 3. 602 falls
// due one day after the last date, so it goes to `KapsamDisi`. 603 is matched by the bank's credit
// line.
TEST(OnInceleme, PaymentsOutsideTheBankDatesAreNotCalledMissing) {
  // The bank covers 05.10 to 20.10; 601 is due on its first day, 602 the day after its last.
  const onInceleme o = oiHazirla(deneme::KosuRaporu(
      {{"trendyol",
        deneme::PazaryeriEkstresi(
            {"01.10.2026;Satış;0;700,00;601;", "04.10.2026;Ödeme;700,00;0;601;05.10.2026",
             "01.10.2026;Satış;0;500,00;602;", "20.10.2026;Ödeme;500,00;0;602;21.10.2026",
             "01.10.2026;Satış;0;300,00;603;", "09.10.2026;Ödeme;300,00;0;603;10.10.2026"})}},
      deneme::BankaEkstresi({"05.10.2026;KİRA;50,00;",
                             "10.10.2026;FAST GELEN DSM GRUP ÖDEME EMRİ NO:603;;300,00",
                             "20.10.2026;KİRA;50,00;"})));
  ASSERT_TRUE(o.BankaVar);
  EXPECT_EQ(o.Siniflar[3].Odeme, 1);
  EXPECT_EQ(o.Siniflar[3].Tutar, 700'00);
  EXPECT_EQ(o.KapsamDisi.Ad, "Banka dosyasının tarihleri dışında");
  EXPECT_EQ(o.KapsamDisi.Odeme, 1);
  EXPECT_EQ(o.KapsamDisi.Tutar, 500'00);
}

// Twelve types with amounts 0 to 1100: the eight largest run from Tür 11 down to Tür 4, and four
// are left over. The total row still counts all 12.
TEST(OnInceleme, EightLargestTypesAndTheWithholdingOfTheMonthsRead) {
  rapor::Rapor r;
  for (int i = 0; i < 12; ++i)
    r.Saglama.push_back({"pazaryeri", "trendyol", "Tür " + std::to_string(i), 1, i * 100, 0});
  // Of these months, 2026-07 lies before the months read and 2026-11 after them.
  const std::vector<std::pair<std::string, std::int64_t>> kesinti = {
      {"2026-07", 1}, {"2026-09", 10}, {"2026-10", 20}, {"2026-11", 40}};
  for (const auto& [ay, matrah] : kesinti) {
    stopaj::KesintiAyi k;
    k.Kanal = "trendyol";
    k.Ay = ay;
    k.Matrah = matrah;
    r.Cizelge.Kesinti.push_back(k);
  }
  const onInceleme o = onIncelemeHazirla("Ece", AyListesi{"2026-09", "2026-10"}, r);
  ASSERT_EQ(o.Saglama.size(), 8u);
  EXPECT_EQ(o.Saglama.front().Tur, "Tür 11");
  EXPECT_EQ(o.Saglama.back().Tur, "Tür 4");
  EXPECT_EQ(o.SaglamaFazla, 4);
  ASSERT_EQ(o.SaglamaToplam.size(), 1u);
  EXPECT_EQ(o.SaglamaToplam[0].Adet, 12);

  // A deduction month after the last month read: the first month lacks its month before.
  EXPECT_TRUE(o.StopajSonra);
  // Only the months read are listed. Eylül is marked as lacking because 2026-08 was not read and a
  // later deduction month exists.
  ASSERT_EQ(o.Stopaj.size(), 2u);
  EXPECT_EQ(o.Stopaj[0].Ay, "Eylül 2026");
  EXPECT_TRUE(o.Stopaj[0].Eksik);
  EXPECT_EQ(o.Stopaj[1].Matrah, 20);
  EXPECT_FALSE(o.Stopaj[1].Eksik);
  // With the month before read too, nothing lacks.
  const onInceleme uc = onIncelemeHazirla("Ece", AyListesi{"2026-08", "2026-09", "2026-10"}, r);
  ASSERT_EQ(uc.Stopaj.size(), 2u);
  EXPECT_FALSE(uc.Stopaj[0].Eksik);
  // Removing 2026-11 leaves no deduction month after the last month read. Eylül is then no longer
  // marked, so the mark depends on that later month.
  r.Cizelge.Kesinti.pop_back();
  const onInceleme sonrasiz = onIncelemeHazirla("Ece", AyListesi{"2026-09", "2026-10"}, r);
  EXPECT_FALSE(sonrasiz.StopajSonra);
  EXPECT_FALSE(sonrasiz.Stopaj[0].Eksik);
}

TEST(OnInceleme, SellerWordingOfGroupsAndTypes) {
  // Two group names are reworded for the seller, and any other name passes through unchanged.
  EXPECT_EQ(kesintiEtiketi("Kesinti faturaları"), "Trendyol'un kestiği faturalar");
  EXPECT_EQ(kesintiEtiketi("Stopaj (satıcının vergisi, beyannamede mahsup edilebilir)"),
            "Stopaj (satıcının vergisi; beyannamede vergiden düşülebilir)");
  EXPECT_EQ(kesintiEtiketi("Kargo"), "Kargo");
  // An API code without spaces takes its statement label; a label stays as written.
  EXPECT_EQ(turEtiketi("trendyol", "Stoppage"), turEtiketi("trendyol", "Stopaj"));
  EXPECT_EQ(turEtiketi("trendyol", " Stoppage "), turEtiketi("trendyol", "Stopaj"));
  EXPECT_EQ(turEtiketi("trendyol", "Bilinmeyen Tür"), "Bilinmeyen Tür");
}

}  // namespace
}  // namespace arayuz
