/*
 * Checks Hesapla against hand-built marketplace rows: the full profit sum of one product, where
 * each row class lands, which rows leave the products, and the ordering and merging of barcodes.
 * It also covers cost lookup with replaced and ignored entries, the trace limit, and wraparound of
 * overflowing sums. Rows come from the satir/satis helpers, so their class follows the type table
 * for the hepsiburada channel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "urun/satirlar_test.h"
#include "urun/urun.h"

namespace urun {
namespace {

using test::satir;
using test::satis;

// Rows numbered in file order, so that traces can be told apart.
std::vector<donustur::Satir> numarala(std::vector<donustur::Satir> satirlar) {
  // The first row is numbered 2, as the first data row under a header line would be.
  for (std::size_t i = 0; i < satirlar.size(); ++i)
    satirlar[i].Yer = "satır " + std::to_string(i + 2);
  return satirlar;
}

TEST(Hesapla, UrununKarHesabi) {
  const std::vector<donustur::Satir> satirlar = numarala({
      satis("BA", 10'000),
      satis("BA", 10'000),
      satis("BA", 10'000),
      satir("Komisyon tutarı", "BA", 0, 4'500),
      satir("İade tutarı", "BA", 0, 10'000),
  });
  // Unit cost 4 000 with a cargo share of 500 that was given.
  const Tablo t = Hesapla(satirlar, std::vector<Maliyet>{{"BA", 4'000, 500, true}});
  ASSERT_EQ(t.Urunler.size(), 1u);
  const Urun& u = t.Urunler[0];
  EXPECT_EQ(u.Barkod, "BA");
  EXPECT_EQ(u.Kanallar, std::vector<std::string>{"hepsiburada"});
  EXPECT_EQ(u.SatisAdet, 3);
  EXPECT_EQ(u.IadeAdet, 1);
  EXPECT_EQ(u.Satis, 30'000);
  EXPECT_EQ(u.Komisyon, 4'500);
  EXPECT_EQ(u.Iade, 10'000);
  // 30 000 sales - 4 500 commission - 10 000 return.
  EXPECT_EQ(u.Net, 15'500);
  EXPECT_TRUE(u.MaliyetVar);
  // 3 sale rows × (4 000 + 500) = 13 500; the return takes back 4 000 without cargo; 15 500 + 4
  // 000 - 13 500 = 6 000.
  EXPECT_EQ(u.Maliyet, 13'500);
  EXPECT_EQ(u.IadeMaliyeti, 4'000);
  EXPECT_EQ(u.Kalan, 6'000);
  // 5 rows; credit 30 000; debit 4 500 + 10 000 = 14 500.
  EXPECT_EQ(u.Ham, (Toplam{5, 30'000, 14'500}));
  ASSERT_EQ(u.Satirlar.size(), 5u);
  // The fourth row, numbered "satır 5". The helper sets no order number or date, so those stay
  // empty.
  EXPECT_EQ(u.Satirlar[3],
            (Iz{"hepsiburada", "ekstre.csv", "satır 5", "Komisyon tutarı", "", {}, 0, 4'500}));
  EXPECT_EQ(t.MaliyetsizUrun, 0);
}

// Where each kind of row lands in its product's figures.
TEST(Hesapla, SatirSiniflari) {
  donustur::Satir satirIci = satis("BA", 20'000);
  satirIci.SatirIci = 3'000;
  satirIci.SatirIciVar = true;
  donustur::Satir kopya = satir("Komisyon tutarı", "BA", 0, 700);
  kopya.KomisyonKopyasi = true;
  const std::vector<donustur::Satir> satirlar{
      satirIci,
      satir("Kampanya indirimleri iadesi", "BA", 1'200, 0),  // platform-funded discount
      kopya,                                                 // commission already in the sale
      satir("Komisyon iadesi", "BA", 400, 0),                // an invoice the seller issues
      satir("Komisyon iade tutarı", "BA", 250, 0),           // a commission refund
      satir("Kargo katkı payı gideri", "BA", 0, 2'999),      // any other class
      satir("Bilinmeyen bir tür", "BA", 0, 100),             // outside the type table
  };
  const Tablo t = Hesapla(satirlar, {});
  ASSERT_EQ(t.Urunler.size(), 1u);
  const Urun& u = t.Urunler[0];
  EXPECT_EQ(u.Satis, 20'000);
  EXPECT_EQ(u.SatisAdet, 1);
  EXPECT_EQ(u.SatirIci, 3'000);
  // The expected commission is the 3 000 in-row amount less the 250 refund; the copy row and the
  // seller's own invoice add nothing to it.
  EXPECT_EQ(u.Komisyon, 3'000 - 250);
  EXPECT_EQ(u.PlatformIndirimi, 1'200);
  EXPECT_EQ(u.Kopya, 700);
  // The seller's invoice is a credit of 400 and so lowers Diger; the cargo and unknown rows are
  // debits.
  EXPECT_EQ(u.Diger, -400 + 2'999 + 100);
  EXPECT_EQ(u.Bilinmeyen, 1);
  // Kopya's 700 stays out of Net, and no row is a return.
  EXPECT_EQ(u.Net, 20'000 + 1'200 - 2'750 - 0 - 2'699);
  EXPECT_FALSE(u.MaliyetVar);
  // With no cost, Kalan keeps its zero default rather than following Net.
  EXPECT_EQ(u.Kalan, 0);
  EXPECT_EQ(t.MaliyetsizUrun, 1);
}

TEST(Hesapla, UrunDisiSatirlar) {
  const std::vector<donustur::Satir> satirlar{
      satir("Reklam katılım gideri", "BA", 0, 5'000),
      satir("MP Stopaj", "BA", 0, 250),
      satir("MP Stopaj İade", "BA", 100, 0),
      satir("Altın İşçilik Bedeli Stopajı", "BA", 0, 30),
      satir("Depozito tutarı", "BA", 1'000, 0),
      satir("PaymentOrder", "BB", 0, 0),  // a Trendyol type: unknown on this channel
  };
  const Tablo t = Hesapla(satirlar, {});
  EXPECT_EQ(t.Reklam, (Toplam{1, 0, 5'000}));
  // Three withholding rows: credit 100, debit 250 + 30 = 280.
  EXPECT_EQ(t.Vergi, (Toplam{3, 100, 280}));
  EXPECT_EQ(t.Odeme, (Toplam{1, 1'000, 0}));
  ASSERT_EQ(t.Urunler.size(), 1u);
  // The unknown type stays a product row and is counted as unknown.
  EXPECT_EQ(t.Urunler[0].Barkod, "BB");
  EXPECT_EQ(t.Urunler[0].Bilinmeyen, 1);

  donustur::Satir hakedis = satis("BC", 9'000);
  hakedis.Kanal = "trendyol";
  hakedis.Tur = "PaymentOrder";
  hakedis.Sinif = donustur::SinifHakedisOdemesi;
  // Even with a barcode and a sale credit, a payout row lands only in Odeme and creates no
  // product.
  EXPECT_EQ(Hesapla(std::vector{hakedis}, {}).Odeme, (Toplam{1, 9'000, 0}));
  EXPECT_TRUE(Hesapla(std::vector{hakedis}, {}).Urunler.empty());
}

TEST(Hesapla, SiraVeBaglanmayan) {
  // Trimmed, this barcode joins "BB", and its channel is added to that product's list.
  donustur::Satir trendyol = satis(" BB ", 5'000);
  trendyol.Kanal = "trendyol";
  donustur::Satir kanalsiz = satis("BB", 5'000);
  kanalsiz.Kanal = "";
  const std::vector<donustur::Satir> satirlar{
      satis("BC", 5'000), satis("BB", 5'000),  trendyol,
      kanalsiz,           satis("BA", 15'000), satis("BD", 20'000),
      satis("", 700),     satis("  ", 300),    satir("Kargo katkı payı gideri", "", 0, 50),
  };
  const Tablo t = Hesapla(satirlar, {});
  std::vector<std::string> sira;
  for (const Urun& u : t.Urunler) sira.push_back(u.Barkod);
  // BB (15 000 from three rows) and BA tie on Satis: barcode order decides.
  EXPECT_EQ(sira, (std::vector<std::string>{"BD", "BA", "BB", "BC"}));
  // Channels in first-seen order; the row with an empty channel adds none.
  EXPECT_EQ(t.Urunler[2].Kanallar, (std::vector<std::string>{"hepsiburada", "trendyol"}));
  EXPECT_EQ(t.Urunler[2].Ham.Adet, 3);

  EXPECT_EQ(t.Baglanmayan.Barkod, "");
  // Both the empty and the all-space barcodes land here: 700 + 300.
  EXPECT_EQ(t.Baglanmayan.Satis, 1'000);
  EXPECT_EQ(t.Baglanmayan.Diger, 50);
  // 1 000 - 50.
  EXPECT_EQ(t.Baglanmayan.Net, 950);
  EXPECT_EQ(t.Baglanmayan.Ham.Adet, 3);
}

TEST(Hesapla, Maliyetler) {
  std::vector<donustur::Satir> satirlar{
      satis("BA", 10'000), satis("BA", 10'000), satir("İade tutarı", "BA", 0, 10'000),
      satis("BB", 3'000),  satis("BC", 1'000),  satis("", 500)};
  const std::vector<Maliyet> maliyetler{
      {"BA", 1'000, 200, true},
      {" BA ", 2'000, 300, true},  // a later entry of the same trimmed barcode wins
      {"BB", 500, 900, false},     // a cargo amount without its flag is no cargo share
      {"", 100, 0, false},         // rows without a barcode never get a cost
  };
  const Tablo t = Hesapla(satirlar, maliyetler);
  ASSERT_EQ(t.Urunler.size(), 3u);
  const Urun& ba = t.Urunler[0];
  // The second, trimmed BA entry replaces the first: 2 sale rows × (2 000 + 300).
  EXPECT_EQ(ba.Maliyet, 2 * 2'300);
  EXPECT_EQ(ba.IadeMaliyeti, 2'000);
  // Net is 20 000 - 10 000; adding back 2 000 for the return and taking 4 600 for cost gives 7
  // 400.
  EXPECT_EQ(ba.Kalan, 10'000 + 2'000 - 4'600);
  const Urun& bb = t.Urunler[1];
  EXPECT_TRUE(bb.MaliyetVar);
  // The 900 cargo amount is ignored because KargoVar is false: 1 × 500.
  EXPECT_EQ(bb.Maliyet, 500);
  EXPECT_EQ(bb.Kalan, 2'500);
  // BC has no entry and is the only product counted without a cost.
  EXPECT_FALSE(t.Urunler[2].MaliyetVar);
  EXPECT_EQ(t.MaliyetsizUrun, 1);
  EXPECT_FALSE(t.Baglanmayan.MaliyetVar);
  EXPECT_EQ(t.Baglanmayan.Maliyet, 0);
}

TEST(Hesapla, IzlerIlk200Satir) {
  std::vector<donustur::Satir> satirlar;
  for (int i = 0; i < 250; ++i) satirlar.push_back(satis("BA", 100));
  satirlar = numarala(std::move(satirlar));
  const Urun u = Hesapla(satirlar, {}).Urunler.at(0);
  EXPECT_EQ(u.Ham, (Toplam{250, 25'000, 0}));
  EXPECT_EQ(u.SatisAdet, 250);
  // All 250 rows are summed, but only the first 200 are traced, numbered 2 to 201.
  ASSERT_EQ(u.Satirlar.size(), 200u);
  EXPECT_EQ(u.Satirlar.front().Yer, "satır 2");
  EXPECT_EQ(u.Satirlar.back().Yer, "satır 201");
}

// Plain sums wrap around as 64-bit hardware adds, never overflow.
TEST(Hesapla, TasanToplamlarSarar) {
  constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
  const std::vector<donustur::Satir> satirlar{satis("BA", kEnBuyuk), satis("BA", kEnBuyuk)};
  const Tablo t = Hesapla(satirlar, std::vector<Maliyet>{{"BA", kEnBuyuk, 2, true}});
  const Urun& u = t.Urunler.at(0);
  // max + max wraps to -2 in both the Satis figure and the raw credit.
  EXPECT_EQ(u.Satis, -2);
  EXPECT_EQ(u.Ham.Alacak, -2);
  // The unit with its cargo share wraps to the least value plus 1; two units of it wrap
  // to 2.
  EXPECT_EQ(u.Maliyet, 2);
  // Net is -2, there are no returns, and the cost is 2: -2 - 2 = -4.
  EXPECT_EQ(u.Kalan, -4);
}

}  // namespace
}  // namespace urun
