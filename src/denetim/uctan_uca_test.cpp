// From the bytes of a statement and of an agreed-rate list to the findings of the audit,
// as a run reads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "denetim/denetim.h"
#include "denetim/satirlar_test.h"
#include "donustur/donustur.h"
#include "tablo/deneme_dosyasi_test.h"
#include "tablo/tablo.h"
#include "temel/zaman.h"

namespace denetim {
namespace {

// Reads the bytes as a table and lets donustur::Tahmin guess the marketplace field mapping. It
// then converts the rows for the channel, expects no mapping or row errors, and returns the rows
// that go to Denetle.
std::vector<donustur::Satir> cevir(std::string_view ad, std::string_view kanal,
                                   std::string_view icerik) {
  auto tablo = tablo::Oku(ad, icerik);
  EXPECT_TRUE(tablo.has_value()) << tablo.error().Metin();
  std::vector<donustur::Dosya> dosyalar(1);
  dosyalar[0].Tablo = std::move(*tablo);
  dosyalar[0].Esleme.Alanlar = donustur::Tahmin(donustur::PazaryeriAlanlari, dosyalar[0].Tablo);
  donustur::Sonuc sonuc;
  donustur::Pazaryeri(sonuc, dosyalar, kanal);
  EXPECT_TRUE(sonuc.EslemeHatalari.empty());
  EXPECT_TRUE(sonuc.Hatalar.empty());
  return sonuc.Satirlar;
}

// The same, with the bytes read from the named test file.
std::vector<donustur::Satir> cevir(std::string_view ad, std::string_view kanal) {
  return cevir(ad, kanal, tablo::deneme::DosyaOku(ad));
}

// A day of 2026 at midnight UTC, for the expected dates.
temel::Zaman gun(int ay, int g) { return temel::Zaman::Tarih(2026, ay, g, 0, 0, 0, 0, temel::UTC); }

// T100 is 100,00 TL at %15,00. It is 1,00 point over the agreed %14,00, giving 100, and 1,50 over
// the old %12,50, giving 150. T101's notice finding goes to Ayri with 321: the excess 150 on its
// implied base of 21428 gives 321,42, rounded to 321.
TEST(UctanUca, TrendyolAnlasilanOranlar) {
  const auto anlasmalar = AnlasmaOku("oranlar.csv", tablo::deneme::DosyaOku("oranlar.csv"));
  ASSERT_TRUE(anlasmalar.has_value()) << anlasmalar.error().Metin();
  const Sonuc s = Denetle(cevir("trendyol_ekim.csv", "trendyol"), {}, *anlasmalar);

  // T100 is sold at 15 % under the raised 14 %, raised before its 45 days of notice ran
  // out; T101's written commission was taken on 214,28 TL.
  const std::string bildirim =
      "eski oran %12,50, yeni oran %14,00; bildirim 01.10.2026, 45 günlük bildirim süresi "
      "15.11.2026 tarihinde doluyor, yeni oran bu tarihten önce uygulanmış";
  EXPECT_EQ(
      s.Bulgular,
      (std::vector<Bulgu>{
          {std::string(KontrolAnlasilanOran), "trendyol", "T100", "8690000000011", gun(10, 20), 5,
           100, "anlaşılan oran %14,00 (15.10.2026 tarihinden), satırda %15,00",
           "trendyol_ekim.csv", "satır 2", ""},
          {std::string(KontrolBildirimSuresi), "trendyol", "T100", "8690000000011", gun(10, 20), 5,
           150, bildirim, "trendyol_ekim.csv", "satır 2", ""},
      }));
  EXPECT_EQ(s.Ayri, (std::vector<Bulgu>{
                        {std::string(KontrolBildirimSuresi), "trendyol", "T101", "8690000000011",
                         gun(10, 20), 5, 321, bildirim, "trendyol_ekim.csv", "satır 3",
                         "komisyon 214,28 TL üzerinden alınmış, satış tutarı 200,00 TL"},
                    }));
  // The rate list's single category line goes unused, since statement rows carry no category.
  EXPECT_EQ(s.Notlar, std::vector<std::string>{
                          "Anlaşılan oran listesindeki 1 kategori satırı kullanılmadı: ekstre "
                          "satırları ürünün kategorisini taşımıyor. Bu ürünler için oranı "
                          "barkodla yazın."});
  EXPECT_EQ(s.Son, gun(10, 25));
}

// Statement and rate list saved by a spreadsheet program, their rates percentage cells:
// only the sale charged above its agreed rate is flagged.
TEST(UctanUca, YuzdeHucreleriyleAnlasilanOranlar) {
  using H = deneme::KitapHucresi;
  // H::Yuzde cells carry the custom "0.0%" style and H::YerlesikYuzde cells the built-in "0.00%".
  // Both store fractions, such as 0.125 or a value with binary noise, 8.5000000000000006E-2.
  const H trendyol{"Trendyol"}, baslangic{"01.09.2026"};
  const auto anlasmalar =
      AnlasmaOku("oranlar.xlsx",
                 deneme::kitapYaz({
                     {{"Pazar yeri"}, {"Barkod"}, {"Oran"}, {"Başlangıç"}},
                     {trendyol, {"8690000000011"}, {"0.125", H::Yuzde}, baslangic},
                     {trendyol, {"8690000000028"}, {"0.2", H::YerlesikYuzde}, baslangic},
                     {trendyol, {"8690000000035"}, {"8.5000000000000006E-2", H::Yuzde}, baslangic},
                 }));
  ASSERT_TRUE(anlasmalar.has_value()) << anlasmalar.error().Metin();

  const H tarih{"20.10.2026"}, satis{"Satış"}, sifir{"0", H::Genel};
  // Every statement row is a sale on 20.10 with zero debt; only the order, barcode, amount, rate
  // and written commission vary.
  const auto satir = [&](std::string siparis, std::string barkod, std::string alacak, H oran,
                         std::string komisyon) -> std::vector<H> {
    return {
        tarih, satis, {siparis}, {barkod}, sifir, {alacak, H::Genel}, oran, {komisyon, H::Genel}};
  };
  const std::string ekstre = deneme::kitapYaz({
      {{"İşlem Tarihi"},
       {"İşlem Tipi"},
       {"Sipariş No"},
       {"Barkod"},
       {"Borç"},
       {"Alacak"},
       {"Komisyon Oranı"},
       {"Komisyon Tutarı"}},
      satir("T200", "8690000000011", "989.6", {"0.125", H::Yuzde}, "123.7"),
      satir("T201", "8690000000028", "100", {"0.2", H::YerlesikYuzde}, "20"),
      satir("T202", "8690000000035", "200", {"8.5000000000000006E-2", H::Yuzde}, "17"),
      satir("T203", "8690000000011", "100", {"0.15", H::Yuzde}, "15"),
      // A rate typed as a plain number beside the percentage cells.
      satir("T204", "8690000000011", "100", {"12.5", H::Genel}, "12.5"),
  });
  const std::vector<donustur::Satir> satirlar = cevir("trendyol.xlsx", "trendyol", ekstre);
  std::vector<std::int64_t> oranlar;
  // -1 would mark a row read without a rate. The expected list has none, so all five rates were
  // read: 8.5…E-2 as 850, and the plain 12.5 as 1250, the same as the percentage 0.125.
  for (const donustur::Satir& r : satirlar) oranlar.push_back(r.OranVar ? r.KomisyonOrani : -1);
  EXPECT_EQ(oranlar, (std::vector<std::int64_t>{1250, 2000, 850, 1500, 1250}));
  // Only T203 is over its rate: 100,00 TL at %15,00 against %12,50 gives 250. T200's written
  // 123,70 TL is exactly 12,5 % of 989,60 TL, so it draws no separate finding.
  const Sonuc s = Denetle(satirlar, {}, *anlasmalar);
  EXPECT_EQ(s.Bulgular, (std::vector<Bulgu>{
                            {std::string(KontrolAnlasilanOran), "trendyol", "T203", "8690000000011",
                             gun(10, 20), 0, 250,
                             "anlaşılan oran %12,50 (01.09.2026 tarihinden), satırda %15,00",
                             "trendyol.xlsx", "satır 5", ""},
                        }));
  EXPECT_TRUE(s.Ayri.empty());
}

TEST(UctanUca, HepsiburadaKargoVeIade) {
  // No rate list is given, so the findings come from the second-cargo and return-commission
  // checks, and no notes are expected.
  const Sonuc s = Denetle(cevir("hepsiburada_ekim.csv", "hepsiburada"), {}, {});
  EXPECT_EQ(s.Bulgular,
            (std::vector<Bulgu>{
                {std::string(KontrolIkinciKargo), "hepsiburada", "H1", "", gun(10, 9), 11, 2999,
                 "P1 paketinin 02.10.2026 tarihli kargo bedeli (hepsiburada_ekim.csv satır 6)",
                 "hepsiburada_ekim.csv", "satır 7", ""},
                {std::string(KontrolIadeKomisyonu), "hepsiburada", "H1", "BA", gun(10, 12), 8, 3600,
                 "iade edilen ürünün (BA) komisyon satırları 36,00 TL, komisyon iadesi satırı yok",
                 "hepsiburada_ekim.csv", "satır 8", ""},
            }));
  EXPECT_TRUE(s.Ayri.empty());
  EXPECT_TRUE(s.Notlar.empty());
}

}  // namespace
}  // namespace denetim
