// The nearest rows named beside an open item, the unidentified bank rows of its amount,
// and the withholding of the payouts by month.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "rapor/kurgu_test.h"
#include "rapor/olustur_ic.h"

namespace rapor {
namespace {

struct Satir {
  std::string taraf;
  std::int64_t kurus;
  int gun;  // of October
};

struct AdayDurumu {
  std::string ad;
  std::vector<Satir> beklenenler;
  std::vector<std::size_t> kullanilan;  // positions among beklenenler
  Satir banka;                          // the open item's row
  std::vector<std::size_t> beklenen;    // the answer, as positions
};

// In the first case both rows are 100 from 9,900, and the row on day 9 is 1 day away against 3, so
// it comes first. In the third case the 50,000 row stays, because amount distance has no limit and
// 10 days is still within it.
TEST(EnYakinlar, PicksTheTwoNearestExpectedRowsInOrder) {
  const std::vector<AdayDurumu> durumlar{
      {"equal amount distance: the nearer date first",
       {{"trendyol", 10'000, 7}, {"trendyol", 9'800, 9}},
       {},
       {"trendyol", 9'900, 10},
       {1, 0}},
      {"equal amount and day distance: the earlier row first",
       {{"trendyol", 10'000, 9}, {"trendyol", 9'800, 11}},
       {},
       {"trendyol", 9'900, 10},
       {0, 1}},
      {"another party, the other sign, 11 days away or used: never; 10 days: yes",
       {{"hepsiburada", 9'900, 10},
        {"trendyol", -9'900, 10},
        {"trendyol", 9'900, 21},
        {"trendyol", 9'900, 11},
        {"trendyol", 50'000, 20}},
       {3},
       {"trendyol", 9'900, 10},
       {4}},
      {"a closer third row replaces the second",
       {{"trendyol", 1'000, 10}, {"trendyol", 5'000, 10}, {"trendyol", 2'000, 10}},
       {},
       {"trendyol", 0, 10},
       {0, 2}},
      {"a row closer than the best pushes it to second and drops the old second",
       {{"trendyol", 5'000, 10}, {"trendyol", 4'000, 10}, {"trendyol", 1'000, 10}},
       {},
       {"trendyol", 0, 10},
       {2, 1}},
      {"a zero amount goes with the non-negative rows",
       {{"trendyol", 0, 10}, {"trendyol", -1, 10}},
       {},
       {"trendyol", 300, 10},
       {0}},
      {"negative with negative",
       {{"trendyol", 0, 10}, {"trendyol", -100, 12}, {"trendyol", -90, 10}},
       {},
       {"trendyol", -100, 10},
       {1, 2}},
  };
  // Each case builds its own rows: the expected rows first, then the single bank row whose
  // candidates are looked for among the psp rows. kurgu.b(i) is the ID of the i-th expected row.
  for (const AdayDurumu& d : durumlar) {
    Kurgu kurgu;
    for (const Satir& s : d.beklenenler) kurgu.beklenen("R", s.taraf, s.kurus, ekim(s.gun));
    kurgu.banka("", d.banka.taraf, d.banka.kurus, ekim(d.banka.gun));
    const auto islemler = donustur::Islemler(kurgu.sonuc);
    const SatirTablosu tablo(islemler);
    KullanilanSet kullanildi;
    for (const std::size_t i : d.kullanilan) kullanildi.insert(kurgu.b(i));
    const AdayDizini dizin(tablo.hepsi(), "psp", kullanildi);
    std::vector<std::int64_t> bulunan;
    for (const satir* r : enYakinlar(dizin, *tablo.bul(kurgu.k(0)))) bulunan.push_back(r->tx->ID);
    std::vector<std::int64_t> beklenen;
    for (const std::size_t i : d.beklenen) beklenen.push_back(kurgu.b(i));
    EXPECT_EQ(bulunan, beklenen) << d.ad;
  }
}

// The search as a walk over every row of the other side, keeping the best two.
std::vector<std::int64_t> duzYurume(std::span<const satir> satirlar, std::string_view kaynak,
                                    const KullanilanSet& kullanildi, const satir& s) {
  // A brute-force reference: it filters every row by the same rules (source, unused, counterparty,
  // sign, at most 10 days) and keeps the best two by amount distance and then days. Strict
  // comparisons leave the earlier row ahead on a full tie, the same as the index's source-order
  // tie-break.
  const auto yakin = [&](const satir& r, const satir& q) {
    const auto ua = r.k > s.k ? r.k - s.k : s.k - r.k;
    const auto ub = q.k > s.k ? q.k - s.k : s.k - q.k;
    if (ua != ub) return ua < ub;
    return gunFarki(r.tarih, s.tarih) < gunFarki(q.tarih, s.tarih);
  };
  const satir* enIyi = nullptr;
  const satir* ikinci = nullptr;
  for (const satir& r : satirlar) {
    if (r.tx->Source.value != kaynak || kullanildi.contains(r.tx->ID) ||
        r.tx->CounterpartyRef != s.tx->CounterpartyRef || (r.k < 0) != (s.k < 0) ||
        gunFarki(r.tarih, s.tarih) > 10)
      continue;
    // A new best row pushes the old best to second place; any other row can only take second
    // place.
    if (enIyi == nullptr) {
      enIyi = &r;
    } else if (yakin(r, *enIyi)) {
      ikinci = enIyi;
      enIyi = &r;
    } else if (ikinci == nullptr || yakin(r, *ikinci)) {
      ikinci = &r;
    }
  }
  std::vector<std::int64_t> liste;
  for (const satir* r : {enIyi, ikinci})
    if (r != nullptr) liste.push_back(r->tx->ID);
  return liste;
}

TEST(EnYakinlar, AgreesWithAWalkOverAllRows) {
  // A fixed seed keeps the 800 rows the same on every run, so a failure can be repeated.
  std::mt19937_64 rastgele(1031);
  const auto arada = [&rastgele](std::int64_t alt, std::int64_t ust) {
    return std::uniform_int_distribution<std::int64_t>(alt, ust)(rastgele);
  };
  Kurgu kurgu;
  const std::vector<std::string> taraflar{"trendyol", "hepsiburada"};
  const auto tutar = [&] { return arada(-3, 12) * 500; };  // few amounts: many ties
  // The hours spread over 30 days, so the 10-day limit cuts some pairs and leaves others.
  for (int i = 0; i < 400; ++i)
    kurgu.beklenen("", taraflar[static_cast<std::size_t>(arada(0, 1))], tutar(),
                   ekim(1).Ekle(std::chrono::hours(arada(0, 30 * 24))));
  for (int i = 0; i < 400; ++i)
    kurgu.banka("", taraflar[static_cast<std::size_t>(arada(0, 1))], tutar(),
                ekim(1).Ekle(std::chrono::hours(arada(0, 30 * 24))));
  const auto islemler = donustur::Islemler(kurgu.sonuc);
  const SatirTablosu tablo(islemler);
  KullanilanSet kullanildi;
  // About one row in four is marked used.
  for (const auto& t : islemler)
    if (arada(0, 3) == 0) kullanildi.insert(t.ID);
  const AdayDizini beklenenler(tablo.hepsi(), "psp", kullanildi);
  const AdayDizini bankalar(tablo.hepsi(), "bank", kullanildi);
  // Each row of either side is searched in the other side's index and must give the same IDs in
  // the same order as the brute walk; ASSERT stops at the first row that differs.
  for (const satir& s : tablo.hepsi()) {
    const bool banka = s.tx->Source.value == "bank";
    std::vector<std::int64_t> bulunan;
    for (const satir* r : enYakinlar(banka ? beklenenler : bankalar, s))
      bulunan.push_back(r->tx->ID);
    ASSERT_EQ(bulunan, duzYurume(tablo.hepsi(), banka ? "psp" : "bank", kullanildi, s))
        << "satır " << s.tx->ID;
  }
}

TEST(Tanimsiz, TakesTheFirstTwoOfTheAmountWithinTenDays) {
  Kurgu kurgu;
  kurgu.beklenen("R", "trendyol", 2'500, ekim(15));
  const auto tanimsiz1 = [&](std::int64_t kurus, int g, std::string yer) {
    kurgu.tanimsiz(kurus, ekim(g), std::move(yer));
  };
  tanimsiz1(2'500, 26, "satır 2");  // 11 days
  tanimsiz1(2'400, 15, "satır 3");  // another amount
  tanimsiz1(2'500, 5, "satır 4");   // 10 days
  tanimsiz1(2'500, 16, "satır 5");
  tanimsiz1(2'500, 15, "satır 6");  // a third: not looked at
  const auto islemler = donustur::Islemler(kurgu.sonuc);
  const SatirTablosu tablo(islemler);
  const TanimsizDizini dizin(kurgu.sonuc.BankaTanimsiz);
  std::vector<std::string> yerler;
  // Of the rows of amount 2,500, satır 2 is passed over without counting, satır 4 and satır 5 fill
  // the two places, and satır 6 never reaches the callback.
  for (const donustur::BankaSatiri* b : tanimsiz(dizin, *tablo.bul(1))) yerler.push_back(b->Yer);
  EXPECT_EQ(yerler, (std::vector<std::string>{"satır 4", "satır 5"}));
}

TEST(StopajOzeti, SumsTheWithholdingTypesOfMarketplacePayoutsByMonth) {
  const std::vector<donustur::Ozet> ozetler{
      ozet("1", gun(2026, 4, 2), true, {{"Stopaj", 1, 0, 500}}),
      ozet("2", gun(2026, 3, 31), true,
           {{"Satış", 3, 90'000, 0}, {"Stopaj", 2, 0, 1'200}, {"Stopaj İptali", 1, 200, 0}}),
      ozet("3", gun(2026, 3, 10), false, {{"Stopaj", 1, 0, 700}}),  // payment institution
      ozet("4", gun(2026, 3, 12), true, {{"Satış", 1, 5'000, 0}}),  // no withholding
  };
  // In March, payout 3 is left out by its false flag and payout 4 has nothing withheld, so the
  // month has payout 2 alone: 1,200 withheld, 200 cancelled, 1,000 net. April has payout 1 alone.
  const auto [aylar, tasma] = stopajOzeti(ozetler);
  EXPECT_FALSE(tasma);
  EXPECT_EQ(aylar, (std::vector<StopajAyi>{{"2026-03", "Mart 2026", 1, 1'200, 200, 1'000},
                                           {"2026-04", "Nisan 2026", 1, 500, 0, 500}}));

  // No payouts give no months and no overflow.
  const auto [bos, bosTasma] = stopajOzeti({});
  EXPECT_TRUE(bos.empty());
  EXPECT_FALSE(bosTasma);

  constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
  const std::vector<donustur::Ozet> buyuk{
      ozet("1", gun(2026, 3, 1), true, {{"Stopaj", 1, 0, kEnBuyuk}}),
      ozet("2", gun(2026, 3, 2), true, {{"Stopaj", 1, 0, 5}}),
  };
  // Adding 5 to the largest int64 overflows, so the flag is set, the total stays at the largest
  // value, and both payouts are still counted.
  const auto [tasan, tasti] = stopajOzeti(buyuk);
  EXPECT_TRUE(tasti);
  ASSERT_EQ(tasan.size(), 1u);
  EXPECT_EQ(tasan[0].Kesilen, kEnBuyuk);
  EXPECT_EQ(tasan[0].Odeme, 2);
}

}  // namespace
}  // namespace rapor
