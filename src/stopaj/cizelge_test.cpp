/*
 * Tests Hazirla on small hand-built statements made with satis, iade, kesinti and gun, on random
 * rows checked against a balance rule, and on a Trendyol CSV read through tablo and donustur. The
 * expectations show the schedule's shape: withholding per channel and deduction month, split by
 * each order's sales over sale months, and totals per year and quarter. Those totals are given per
 * channel and, under an empty channel name, for all channels. Rows given no channel land in
 * "trendyol".
 */
#include "stopaj/cizelge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "donustur/donustur.h"
#include "stopaj/cizelge_test.h"
#include "tablo/tablo.h"

namespace stopaj {
namespace {

using namespace test;

using DonemSatiri = std::tuple<std::string, int, int, std::int64_t, std::int64_t, std::int64_t>;

// Flattens periods into tuples so a whole list compares in one EXPECT_EQ with readable output.
std::vector<DonemSatiri> donemler(const Cizelge& c) {
  std::vector<DonemSatiri> liste;
  for (const Donem& d : c.Donemler)
    liste.emplace_back(d.Kanal, d.Yil, d.Ceyrek, d.Kesinti, d.Satis, d.Dagitilamayan);
  return liste;
}

TEST(Hazirla, NoWithholdingRows) {
  KDVOranlari kdv;
  kdv.TekVar = true;
  for (const auto& satirlar : {std::vector<donustur::Satir>{},
                               std::vector<donustur::Satir>{satis("E1", gun(2025, 3), 500)}}) {
    // With no rows, and with a sale but no withholding, the schedule equals an empty one except
    // KDVVerildi, which is set because these rates are not empty.
    const Cizelge c = Hazirla(satirlar, kdv);
    Cizelge bos;
    bos.KDVVerildi = true;
    EXPECT_EQ(c, bos);
  }
  // Default VAT rates leave KDVVerildi false.
  EXPECT_FALSE(Hazirla({}, {}).KDVVerildi);
}

TEST(Hazirla, WithholdingWithoutPaymentOrderOnly) {
  const std::vector<donustur::Satir> satirlar = {
      kesinti("", gun(2025, 3, 2), 100),
      kesinti("", gun(2025, 3, 20), 50, 30),
      kesinti("", gun(2025, 4), 10),
  };
  // March holds 100 + 50 withheld and 30 cancelled, so its net is 120 and its base 12000 under the
  // built-in rates. The April 10 is the second unsplit amount, since no row has an order.
  const Cizelge c = Hazirla(satirlar, {});
  ASSERT_EQ(c.Kesinti.size(), 2u);
  EXPECT_EQ(c.Kesinti[0], (KesintiAyi{.Kanal = "trendyol",
                                      .Ay = "2025-03",
                                      .Kesilen = 150,
                                      .Iptal = 30,
                                      .Net = 120,
                                      .Matrah = 12000,
                                      .Satir = 2,
                                      .OranYok = false}));
  ASSERT_EQ(c.Dagitilamayan.size(), 2u);
  EXPECT_EQ(c.Dagitilamayan[0].Stopaj, 120);
  EXPECT_EQ(c.Dagitilamayan[0].Matrah, 12000);
  EXPECT_EQ(c.Dagitilamayan[0].Emir, "");
  EXPECT_EQ(c.Dagitilamayan[0].Neden,
            "ödeme emri yok: satışları bir ödeme emrine bağlanmamış, hangi aya ait olduğu bu "
            "dosyalardan çıkmıyor");
  EXPECT_EQ(c.Dagitilamayan[1].Stopaj, 10);
  EXPECT_TRUE(c.Emirler.empty());
  EXPECT_TRUE(c.Hucreler.empty());
  EXPECT_TRUE(c.Satis.empty());
  // The year total 130 is 120 + 10, split 120 to the first quarter and 10 to the second. All of it
  // is unsplit, and the all-channel rows come before the channel rows.
  EXPECT_EQ(donemler(c), (std::vector<DonemSatiri>{
                             {"", 2025, 0, 130, 0, 130},
                             {"", 2025, 1, 120, 0, 120},
                             {"", 2025, 2, 10, 0, 10},
                             {"trendyol", 2025, 0, 130, 0, 130},
                             {"trendyol", 2025, 1, 120, 0, 120},
                             {"trendyol", 2025, 2, 10, 0, 10},
                         }));
  EXPECT_FALSE(c.Tasma);
}

TEST(Hazirla, ADecemberSaleWithheldInJanuaryCrossesTheYear) {
  const std::vector<donustur::Satir> satirlar = {
      satis("E1", gun(2024, 12), 10000),
      kesinti("E1", gun(2025, 1), 100),
  };
  const Cizelge c = Hazirla(satirlar, {});
  // A December 2024 sale withheld in January 2025 makes one cell whose sale and deduction years
  // differ, so it also appears in YilDevri.
  ASSERT_EQ(c.YilDevri.size(), 1u);
  EXPECT_EQ(c.YilDevri[0].SatisAy, "2024-12");
  EXPECT_EQ(c.YilDevri[0].KesintiAy, "2025-01");
  EXPECT_EQ(c.YilDevri[0].Stopaj, 100);
  EXPECT_EQ(c.Hucreler, c.YilDevri);
  // The sale side counts in 2024's fourth quarter while the deduction side counts in 2025's first.
  EXPECT_EQ(donemler(c), (std::vector<DonemSatiri>{
                             {"", 2024, 0, 0, 100, 0},
                             {"", 2024, 4, 0, 100, 0},
                             {"", 2025, 0, 100, 0, 0},
                             {"", 2025, 1, 100, 0, 0},
                             {"trendyol", 2024, 0, 0, 100, 0},
                             {"trendyol", 2024, 4, 0, 100, 0},
                             {"trendyol", 2025, 0, 100, 0, 0},
                             {"trendyol", 2025, 1, 100, 0, 0},
                         }));
}

TEST(Hazirla, TheUndatedMonthComesFirstInItsChannel) {
  const std::vector<donustur::Satir> satirlar = {
      kesinti("E1", gun(2025, 3), 40),
      kesinti("E1", temel::Zaman(), 25),
      kesinti("E2", gun(2025, 2), 5, 0, "hepsiburada"),
  };
  const Cizelge c = Hazirla(satirlar, {});
  std::vector<std::pair<std::string, std::string>> aylar;
  for (const KesintiAyi& k : c.Kesinti) aylar.emplace_back(k.Kanal, k.Ay);
  // The undated row sorts before "2025-03" within trendyol, and hepsiburada sorts before trendyol
  // by byte order.
  EXPECT_EQ(aylar, (std::vector<std::pair<std::string, std::string>>{
                       {"hepsiburada", "2025-02"}, {"trendyol", ""}, {"trendyol", "2025-03"}}));
  // The zero date finds no rate, so the undated month has OranYok set and base 0.
  EXPECT_TRUE(c.Kesinti[1].OranYok);
  EXPECT_EQ(c.Kesinti[1].Matrah, 0);
  EXPECT_EQ(c.Kanallar, (std::vector<std::string>{"hepsiburada", "trendyol"}));
  // The undated amount reaches no period row.
  for (const Donem& d : c.Donemler) EXPECT_NE(d.Dagitilamayan, 25) << d.Kanal << d.Yil << d.Ceyrek;
}

TEST(Hazirla, TwoChannelsAndTheirAllChannelsRows) {
  const std::vector<donustur::Satir> satirlar = {
      satis("T1", gun(2025, 2), 10000),
      kesinti("T1", gun(2025, 2), 100),
      satis("H1", gun(2025, 5), 20000, "", "hepsiburada"),
      kesinti("H1", gun(2025, 5), 200, 0, "hepsiburada"),
  };
  const Cizelge c = Hazirla(satirlar, {});
  // The all-channel rows add both channels: 300 is trendyol's 100 plus hepsiburada's 200.
  EXPECT_EQ(donemler(c), (std::vector<DonemSatiri>{
                             {"", 2025, 0, 300, 300, 0},
                             {"", 2025, 1, 100, 100, 0},
                             {"", 2025, 2, 200, 200, 0},
                             {"hepsiburada", 2025, 0, 200, 200, 0},
                             {"hepsiburada", 2025, 2, 200, 200, 0},
                             {"trendyol", 2025, 0, 100, 100, 0},
                             {"trendyol", 2025, 1, 100, 100, 0},
                         }));
  std::vector<std::string> emirler;
  for (const Emir& e : c.Emirler) emirler.push_back(e.No);
  EXPECT_EQ(emirler, (std::vector<std::string>{"T1", "H1"}));  // first appearance
}

TEST(Hazirla, CellsAndSaleMonthsCarryTheEstimate) {
  const std::vector<donustur::Satir> satirlar = {
      satis("E1", gun(2025, 1), 3000), satis("E1", gun(2025, 2), 3000),
      satis("E1", gun(2025, 3), 3000), kesinti("E1", gun(2025, 3), 100),
      satis("E2", gun(2025, 3), 5000), kesinti("E2", gun(2025, 3), 50),
  };
  // E1's 100 is split over three equal sale months as 34, 33 and 33. E2 sells in one month only,
  // so March's 83 is E1's 33 plus E2's 50, and only the 33 counts as estimated.
  const Cizelge c = Hazirla(satirlar, {});
  std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> satisAylari;
  for (const SatisAyi& s : c.Satis) satisAylari.emplace_back(s.Ay, s.Stopaj, s.Tahmini);
  EXPECT_EQ(satisAylari, (std::vector<std::tuple<std::string, std::int64_t, std::int64_t>>{
                             {"2025-01", 34, 34}, {"2025-02", 33, 33}, {"2025-03", 83, 33}}));
  ASSERT_EQ(c.Hucreler.size(), 3u);
  // The March cell's base 8300 matches its 33 + 50 withheld.
  EXPECT_EQ(c.Hucreler[2].Matrah, 8300);
}

TEST(Hazirla, AnEmptyRateTableRatesNothing) {
  const std::vector<Oran> bos;
  const std::vector<donustur::Satir> satirlar = {
      satis("E1", gun(2025, 3), 10000),
      kesinti("E1", gun(2025, 3), 100),
  };
  // An empty table, unlike no table, means no rate is in force. The withholding is still split,
  // but every level is marked OranYok and the order's base is 0.
  const Cizelge c = Hazirla(satirlar, {}, bos);
  EXPECT_TRUE(c.Kesinti.at(0).OranYok);
  EXPECT_EQ(c.Emirler.at(0).Matrah, 0);
  ASSERT_EQ(c.Hucreler.size(), 1u);
  EXPECT_TRUE(c.Hucreler[0].OranYok);
  EXPECT_EQ(c.Hucreler[0].Stopaj, 100);
}

// For every channel and deduction month, the net withheld equals its cells plus its
// unsplit amounts, whatever the rows.
TEST(Hazirla, NetEqualsCellsPlusUnsplitAmounts) {
  const std::string kanallar[] = {"trendyol", "hepsiburada"};
  // 40 seeds of 60 random rows each, mixing orders, channels, undated rows, cancellations, returns
  // and VAT settings.
  for (unsigned tohum = 1; tohum <= 40; ++tohum) {
    std::mt19937 uret(tohum);
    auto sec = [&](int n) { return static_cast<int>(uret() % static_cast<unsigned>(n)); };
    KDVOranlari kdv;
    if (sec(2) == 0) kdv.Urun = {{"A", 2000}, {"B", 1000}};
    if (sec(3) == 0) kdv.TekVar = true;
    std::vector<donustur::Satir> satirlar;
    for (int i = 0; i < 60; ++i) {
      const std::string emir = sec(8) == 0 ? "" : "E" + std::to_string(sec(6));
      const temel::Zaman tarih = sec(15) == 0 ? temel::Zaman() : gun(2024 + sec(2), 1 + sec(12));
      const std::string barkod = std::string(1, static_cast<char>('A' + sec(3)));
      const std::string& kanal = kanallar[sec(2)];
      switch (sec(4)) {
        case 0:
          satirlar.push_back(kesinti(emir, tarih, sec(500), sec(3) == 0 ? sec(200) : 0, kanal));
          break;
        case 1:
          satirlar.push_back(iade(emir, tarih, sec(20000), barkod, kanal));
          break;
        default:
          satirlar.push_back(satis(emir, tarih, sec(50000), barkod, kanal));
      }
    }
    const Cizelge c = Hazirla(satirlar, kdv);
    // The amounts are small, so an overflow here would itself be a failure.
    ASSERT_FALSE(c.Tasma);
    std::map<std::pair<std::string, std::string>, std::int64_t> dagilan;
    // Adds the cells and the unsplit amounts per channel and deduction month.
    for (const Hucre& h : c.Hucreler) dagilan[{h.Kanal, h.KesintiAy}] += h.Stopaj;
    for (const Dagitilamayan& u : c.Dagitilamayan) dagilan[{u.Kanal, u.KesintiAy}] += u.Stopaj;
    for (const KesintiAyi& k : c.Kesinti) {
      const std::pair<std::string, std::string> anahtar(k.Kanal, k.Ay);
      EXPECT_EQ(k.Net, dagilan[anahtar]) << "tohum " << tohum << " " << k.Kanal << " " << k.Ay;
      // Each matched key is erased, so any key left over holds amounts that belong to no deduction
      // month row.
      dagilan.erase(anahtar);
    }
    EXPECT_TRUE(dagilan.empty()) << "tohum " << tohum;
  }
}

TEST(Hazirla, TrendyolStatementEndToEnd) {
  // A semicolon-separated statement with comma decimals: two sales, 120,00 and 60,00, then a 1,50
  // withholding and a payment under order 701.
  const std::string icerik =
      "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Ödeme Emri No;Ödeme Tarihi\n"
      "15.02.2025;Satış;0;120,00;701;\n"
      "10.03.2025;Satış;0;60,00;701;\n"
      "20.03.2025;Stopaj;1,50;0;701;\n"
      "25.03.2025;Ödeme;178,50;0;701;25.03.2025\n";
  auto tablo = tablo::Oku("trendyol.csv", icerik);
  ASSERT_TRUE(tablo.has_value()) << tablo.error().Metin();
  std::vector<donustur::Dosya> dosyalar(1);
  dosyalar[0].Tablo = std::move(*tablo);
  dosyalar[0].Esleme.Alanlar = donustur::Tahmin(donustur::PazaryeriAlanlari, dosyalar[0].Tablo);
  // Rows of type "Ödeme" are the payments, kept apart from the sales and withholding.
  dosyalar[0].Esleme.OdemeTuru = "Ödeme";
  dosyalar[0].Taraf = "trendyol";
  donustur::Sonuc sonuc;
  donustur::Pazaryeri(sonuc, dosyalar, "trendyol");
  ASSERT_TRUE(sonuc.Hatalar.empty()) << sonuc.Hatalar.front();

  const Cizelge c = Hazirla(sonuc.Satirlar, {});
  ASSERT_EQ(c.Emirler.size(), 1u);
  const Emir& e = c.Emirler[0];
  EXPECT_EQ(e.No, "701");
  EXPECT_EQ(e.Dosya, "trendyol.csv");
  EXPECT_EQ(e.Matrah, 15000);
  EXPECT_EQ(e.TekOran, 2000);
  std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> paylar;
  for (const Pay& p : e.Paylar) paylar.emplace_back(p.SatisAy, p.Stopaj, p.Matrah);
  // The sales stand 2:1, so the 150 withheld splits 100 to February and 50 to March, with bases
  // 10000 and 5000.
  EXPECT_EQ(paylar, (std::vector<std::tuple<std::string, std::int64_t, std::int64_t>>{
                        {"2025-02", 100, 10000}, {"2025-03", 50, 5000}}));
  ASSERT_EQ(c.Kesinti.size(), 1u);
  // The withholding row is dated 20.03.2025, so its deduction month is March, whatever the sale
  // months.
  EXPECT_EQ(c.Kesinti[0].Ay, "2025-03");
  EXPECT_EQ(c.Kesinti[0].Net, 150);
}

}  // namespace
}  // namespace stopaj
