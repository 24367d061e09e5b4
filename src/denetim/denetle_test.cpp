/*
 * Runs Denetle end to end on rows built by the deneme helpers. The cases cover an empty run, the
 * fixed names and order of the checks, and how each threshold and its default decide which
 * findings are filed. They also cover the order and age of findings, how receivables and rejected
 * invoices are collected, and how the result's sums wrap. Each test compares whole results or
 * projections of them, so any change in ordering, wording or amounts shows up here.
 */
#include "denetim/denetle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "denetim/satirlar_test.h"

namespace denetim {
namespace {

using namespace deneme;

// With no rows, agreements or thresholds, the result must equal a default Sonuc: no findings, no
// notes, and a zero latest date.
TEST(Denetle, SatirYok) { EXPECT_EQ(Denetle({}, {}, {}), Sonuc{}); }

// Other files key their texts by these strings, so both the bytes and the array order are pinned
// here.
TEST(Denetle, KontrolAdlariSabitSirada) {
  EXPECT_EQ(Kontroller, (std::array<std::string_view, 5>{
                            "komisyon oranı anlaşılan orandan yüksek",
                            "bildirim süresi sorulacak",
                            "komisyon oranı ürünün en sık görülen oranından yüksek",
                            "aynı pakete ikinci kargo bedeli",
                            "iade edilen siparişte komisyon iadesi görünmüyor",
                        }));
}

// Rows that give findings near every threshold: an agreed-rate finding of 1,00 TL, a
// product of ten rows with 80 % at its usual rate.
std::vector<donustur::Satir> esikSatirlari() {
  // A at 13,00 % against an agreed 12,00 % on 100,00 TL gives pay 1300 − 1200 = 100 kuruş, exactly
  // the default least amount.
  std::vector<donustur::Satir> satirlar{satis("trendyol", "A", 10000, 1300, gun(2026, 10, 20))};
  for (int i = 0; i < 8; ++i)
    satirlar.push_back(satis("trendyol", "B", 10000, 1200, gun(2026, 10, 1)));
  for (int i = 0; i < 2; ++i)
    satirlar.push_back(satis("trendyol", "B", 10000, 1500, gun(2026, 10, 1)));
  return satirlar;
}

// The three default findings are A's agreed-rate row and B's two rows at 15,00 % against the usual
// 12,00 %, each 300 kuruş.
TEST(Denetle, Esikler) {
  const std::vector<AnlasmaOrani> liste{anlasma("trendyol", "A", 1200, gun(2026, 10, 1))};
  const std::vector<donustur::Satir> satirlar = esikSatirlari();
  const Sonuc varsayilan = Denetle(satirlar, {}, liste);
  ASSERT_EQ(varsayilan.Bulgular.size(), 3u);
  // Writing the defaults out must give the same result as zeros, which Doldur replaces.
  EXPECT_EQ(Denetle(satirlar, {10, 80, 100, 7}, liste), varsayilan);

  // Each threshold a step stricter turns its findings away.
  EXPECT_EQ(Denetle(satirlar, {.EnAzSatir = 11}, liste).Bulgular.size(), 1u);
  // B has 8 of 10 rows at 12,00 %: 8·100 = 800 is below 10·81 = 810, so B's usual rate is not used
  // and only A's finding is left.
  EXPECT_EQ(Denetle(satirlar, {.BaskinPay = 81}, liste).Bulgular.size(), 1u);
  // A's 100 kuruş difference falls under 101 and is dropped; B's two 300 kuruş findings stay.
  EXPECT_EQ(Denetle(satirlar, {.EnAzTutar = 101}, liste).Bulgular.size(), 2u);

  // A negative least amount is used as given: a difference of 0 is filed.
  const std::vector<donustur::Satir> kurus{satis("trendyol", "A", 1, 1350, gun(2026, 10, 20))};
  // On 1 kuruş both rates round to pay 0, so the difference is 0, under the default 100.
  EXPECT_TRUE(Denetle(kurus, {}, liste).Bulgular.empty());
  // 0 is not below −1, so the same zero difference is filed.
  const Sonuc negatif = Denetle(kurus, {.EnAzTutar = -1}, liste);
  ASSERT_EQ(negatif.Bulgular.size(), 1u);
  EXPECT_EQ(negatif.Bulgular[0].Tutar, 0);
}

// Checks the sort of findings and their Yas against the channel's latest row.
TEST(Denetle, SiralamaVeYas) {
  // B moves from 12,00 % to 14,00 % on 15.10, with notice given on 1.10. C's entry has a zero
  // start, so the undated C row still finds it.
  const std::vector<AnlasmaOrani> liste{
      anlasma("trendyol", "A", 1200, gun(2026, 1, 1)),
      anlasma("trendyol", "B", 1200, gun(2026, 9, 1)),
      artis(anlasma("trendyol", "B", 1400, gun(2026, 10, 15)), gun(2026, 10, 1)),
      anlasma("trendyol", "C", 1200, temel::Zaman{}),
  };
  // Two A rows on the same day an hour apart. Yer tells them apart in the expected order, and
  // their ages round differently.
  donustur::Satir ogle =
      satis("trendyol", "A", 20000, 1350, gun(2026, 10, 18).Ekle(std::chrono::hours(12)));
  ogle.Yer = "öğle";
  donustur::Satir ogleden =
      satis("trendyol", "A", 20000, 1350, gun(2026, 10, 18).Ekle(std::chrono::hours(13)));
  ogleden.Yer = "öğleden sonra";
  donustur::Satir b = satis("trendyol", "B", 10000, 1500, gun(2026, 10, 20));
  donustur::Satir tarihsiz = satis("trendyol", "C", 20000, 1350, temel::Zaman{});
  // A row of another channel must not move the trendyol rows' ages.
  donustur::Satir baskaKanal = satir("hepsiburada", donustur::SinifDiger, gun(2026, 10, 31));
  donustur::Satir bilinmeyen = satir("trendyol", donustur::SinifDiger, gun(2026, 11, 5));
  // An unknown row is not checked, yet at 5.11 it is trendyol's latest row and the date ages are
  // measured from.
  bilinmeyen.Bilinen = false;

  // Rows are passed out of date order so that the expected sequence can only come from sorting.
  const Sonuc s =
      Denetle(std::vector{b, ogle, tarihsiz, ogleden, baskaKanal, bilinmeyen}, {}, liste);
  // By check, then by date with the undated first; equal keys keep the order they were made.
  std::vector<std::pair<std::string_view, std::string>> sira;
  for (const Bulgu& f : s.Bulgular) sira.emplace_back(f.Kontrol, f.Urun + " " + f.Yer);
  EXPECT_EQ(sira, (std::vector<std::pair<std::string_view, std::string>>{
                      {KontrolAnlasilanOran, "C "},
                      {KontrolAnlasilanOran, "A öğle"},
                      {KontrolAnlasilanOran, "A öğleden sonra"},
                      {KontrolAnlasilanOran, "B "},
                      {KontrolBildirimSuresi, "B "},
                  }));
  // Days to the latest row of the same channel, unknown rows included, halves up: 18.10
  // 12:00 is 17,5 days before 5.11 and gives 18; 13:00 is 17,46 days and gives 17.
  std::vector<std::int64_t> yaslar;
  for (const Bulgu& f : s.Bulgular) yaslar.push_back(f.Yas);
  // The undated C row has age 0. B on 20.10 is 16 days before 5.11, and both of its findings share
  // that age.
  EXPECT_EQ(yaslar, (std::vector<std::int64_t>{0, 18, 17, 16, 16}));
  EXPECT_EQ(s.Son, gun(2026, 11, 5));
}

// Platform discounts and seller invoices become receivables, and rejected invoices are listed
// apart. Unknown rows and sale rows add nothing.
TEST(Denetle, Alacaklar) {
  // A credit of 5000 gives Tutar +5000, since the amount is credit minus debit.
  donustur::Satir indirim = satir("trendyol", donustur::SinifPlatformIndirimi, gun(2026, 10, 2));
  indirim.Alacak = 5000;
  indirim.SiparisNo = "S1";
  indirim.Yer = "satır 2";
  donustur::Satir fatura = satir("trendyol", donustur::SinifSaticiFaturasi, gun(2026, 10, 3));
  fatura.Tur = "İade Faturası";  // the seller issues it
  fatura.Borc = 2000;
  // A copy of the invoice reclassified as rejected, with a debit of 700. It must land in
  // Reddedilen as −700, not in Alacaklar.
  donustur::Satir reddedilen = fatura;
  reddedilen.Sinif = donustur::SinifReddedilenFatura;
  reddedilen.Borc = 700;
  // The same discount marked unknown must produce no receivable.
  donustur::Satir bilinmeyen = indirim;
  bilinmeyen.Bilinen = false;
  const donustur::Satir satisSatiri = satis("trendyol", "A", 10000, 1200, gun(2026, 10, 4));

  const Sonuc s =
      Denetle(std::vector{indirim, satisSatiri, reddedilen, fatura, bilinmeyen}, {}, {});
  // Receivables keep the input row order. The expected Tur for the discount is the label from its
  // class, while the invoice keeps its own type text.
  EXPECT_EQ(s.Alacaklar,
            (std::vector<Alacak>{
                {"trendyol", "platformun karşıladığı indirim", donustur::SinifPlatformIndirimi,
                 "S1", gun(2026, 10, 2), 5000, "ekstre.csv", "satır 2"},
                {"trendyol", "İade Faturası", donustur::SinifSaticiFaturasi, "", gun(2026, 10, 3),
                 -2000, "ekstre.csv", ""},
            }));
  EXPECT_EQ(s.Reddedilen,
            (std::vector<Alacak>{{"trendyol", "İade Faturası", donustur::SinifReddedilenFatura, "",
                                  gun(2026, 10, 3), -700, "ekstre.csv", ""}}));
}

// Toplam and AyriToplam add with wraparound instead of failing on overflow.
TEST(Denetle, ToplamlarSarar) {
  const std::int64_t enBuyuk = std::numeric_limits<std::int64_t>::max();
  Sonuc s;
  s.Bulgular.resize(2);
  s.Bulgular[0].Tutar = enBuyuk;
  s.Bulgular[1].Tutar = 2;
  s.Ayri.resize(3);
  s.Ayri[0].Tutar = 300;
  s.Ayri[1].Tutar = -50;
  // max + 2 wraps to min + 1.
  EXPECT_EQ(s.Toplam(), std::numeric_limits<std::int64_t>::min() + 1);
  // 300 − 50 + 0 for the default third entry.
  EXPECT_EQ(s.AyriToplam(), 250);
}

}  // namespace
}  // namespace denetim
