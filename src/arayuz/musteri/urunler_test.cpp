/*
 * Tests the product profit page end to end, along with its row helpers. The fixture stores a run
 * report on a live server, requests rapor/<id>/urunler and parses the HTML, so the checks read
 * cells by their column positions. Two page tests cover a report from a customer folder and an
 * upload, and a third covers a month without barcodes. The last test calls urunSatiriOf and
 * urunToplami directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arayuz/canli_test.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/musteri/urunler_ic.h"
#include "arayuz/musteri_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using Erisim = deneme::SunucuErisimi;

constexpr std::string_view kBarkodsuz = "Bu ayın ekstresinde barkod taşıyan satır yok.";

// October of a Trendyol seller: product 01 sold 100.000 TL with 12.345 TL commission and
// has a cost; product 02 sold 201 times 1 TL without a cost; product 03 has only a row of
// a type the row-type table lacks; an advertising row and a payout carry no barcode.
std::string ekimEkstresi() {
  // Each line is one marketplace row: 1 for product 01, 201 for product 02, 1 for product 03 and
  // the two barcode-less rows, 205 in all, as the check sentence expects.
  std::string s =
      "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Komisyon Tutarı;Ödeme Emri No;Ödeme Tarihi;Barkod\n"
      "02.10.2026;Satış;0;100.000,00;12.345,00;701;;" +
      deneme::Barkod(1) + "\n";
  // There are 201 rows so that product 02's trace lists 200 of them and reports one more.
  for (int i = 0; i < 201; ++i) s += "03.10.2026;Satış;0;1,00;0;701;;" + deneme::Barkod(2) + "\n";
  s += "04.10.2026;Sihirli Kesinti;5,00;0;0;701;;" + deneme::Barkod(3) + "\n";
  s += "05.10.2026;Reklam Bedeli;250,00;0;0;701;;\n";
  s += "09.10.2026;Ödeme;87.000,00;0;0;701;10.10.2026;\n";
  return s;
}

// The cells of each product row of the page, barcode cell first, by the barcode cell's
// first text.
std::map<std::string, std::vector<const GumboNode*>> urunSatirlari(const AyrikSayfa& s) {
  // Keyed by the header cell's first child, the text before any note, so the key is the barcode or
  // "Barkodsuz satırlar". Index 0 is the header cell and the td cells follow in column order: 1
  // sale count, 4 commission ratio, 9 other deductions, 11 to 13 the cost columns.
  std::map<std::string, std::vector<const GumboNode*>> satirlar;
  for (const GumboNode* tr : s.Sinifli(GUMBO_TAG_TR, "urun")) {
    const GumboNode* th = s.Hepsi(GUMBO_TAG_TH, tr).at(0);
    std::vector<const GumboNode*> hucreler{th};
    for (const GumboNode* td : s.Hepsi(GUMBO_TAG_TD, tr)) hucreler.push_back(td);
    satirlar[AyrikSayfa::Metin(static_cast<const GumboNode*>(th->v.element.children.data[0]))] =
        std::move(hucreler);
  }
  return satirlar;
}

std::string metin(const GumboNode* d) { return AyrikSayfa::Metin(d); }

class UrunlerTesti : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(g / "musteriler" / "Deniz"); }

  kayitliRapor ekim() const {
    // Only product 01 has a cost: 50'000'00, shown as "50.000,00". Products 02 and 03 stay without
    // one.
    return deneme::KosuRaporu({{"trendyol", ekimEkstresi()}}, std::nullopt,
                              {{deneme::Barkod(1), 50'000'00, 0, false}});
  }
  kayitliRapor klasordeki(kayitliRapor k) const {
    // Setting folder, customer and month makes the page treat the report as a working-folder
    // report, with agreed rates and the settings link. Without this call the report counts as an
    // upload.
    k.Klasor = g.yol().string();
    k.Musteri = "Deniz";
    k.Ay = "2026-10";
    return k;
  }
  AyrikSayfa ac(kayitliRapor k) {
    const std::string id = Erisim::raporSakla(canli.sunucu(), std::move(k));
    const deneme::HamCevap c = canli.Iste("GET", canli.Kok() + "rapor/" + id + "/urunler");
    EXPECT_EQ(c.durum, 200);
    return AyrikSayfa(c.govde);
  }

  sistem::deneme::GeciciKlasor g;
  deneme::CanliSunucu canli;
};

TEST_F(UrunlerTesti, ShowsEveryProductWithItsRatesCostsAndTrace) {
  calisma::Oran oran;
  oran.Kanal = "trendyol";
  oran.Barkod = deneme::Barkod(1);
  // The page shows 1250 as "12,5" under the ratio. A start in January lets the rate cover October.
  oran.Oran = 1250;
  oran.Baslangic = temel::Zaman::Tarih(2026, 1, 1, 0, 0, 0, 0, temel::TRT);
  ASSERT_TRUE((*klasorAcik(g.yol().string()))->OranlarYaz("Deniz", {oran}));
  const AyrikSayfa s = ac(klasordeki(ekim()));

  auto satirlar = urunSatirlari(s);
  ASSERT_EQ(satirlar.size(), 4u);  // three products and the rows without barcode
  // Commission over sales with one decimal, the agreed rate under it; the cost columns.
  const auto& birinci = satirlar.at(deneme::Barkod(1));
  // 12.345 / 100.000 is 12,345 %, written with one decimal as "12,3". The br adds no text, so the
  // agreed-rate note follows directly.
  EXPECT_EQ(metin(birinci[4]), "12,3anlaşılan 12,5");
  EXPECT_EQ(metin(birinci[11]), "50.000,00");
  // No cost: "–" in the three cost columns.
  const auto& ikinci = satirlar.at(deneme::Barkod(2));
  EXPECT_EQ(metin(ikinci[1]), "201");
  for (std::size_t i : {11u, 12u, 13u}) EXPECT_EQ(metin(ikinci[i]), "–") << i;
  // A row of an unknown type: counted in the barcode cell, among the other deductions;
  // no sales, no commission share.
  const auto& ucuncu = satirlar.at(deneme::Barkod(3));
  EXPECT_EQ(s.Sinifli(GUMBO_TAG_SMALL, "bilinmeyen", ucuncu[0]).size(), 1u);
  EXPECT_EQ(metin(s.Sinifli(GUMBO_TAG_SMALL, "bilinmeyen", ucuncu[0])[0]),
            "tabloda olmayan türde 1 satır");
  // Product 03 has no sales, so its ratio is the dash, and its 5,00 debit lands in other
  // deductions.
  EXPECT_EQ(metin(ucuncu[4]), "–");
  EXPECT_EQ(metin(ucuncu[9]), "5,00");

  const auto kalin = s.Hepsi(GUMBO_TAG_STRONG);
  ASSERT_FALSE(kalin.empty());
  // Two products, 02 and 03, lack a cost; the barcode-less row is not counted among them.
  EXPECT_EQ(metin(kalin[0]), "2 ürünün maliyeti girilmemiş");

  // The trace of product 02 folds 200 of its 201 rows.
  const auto izler = s.Sinifli(GUMBO_TAG_TR, "urun-izi");
  const GumboNode* iz = nullptr;
  for (const GumboNode* d : izler)
    if (metin(s.Hepsi(GUMBO_TAG_SUMMARY, d).at(0)) == "201 ekstre satırı") iz = d;
  ASSERT_NE(iz, nullptr);
  EXPECT_EQ(s.Hepsi(GUMBO_TAG_TR, iz).size(), 202u);  // itself, its header and 200 rows
  bool dahaVar = false;
  for (const std::string& p : s.Metinler(GUMBO_TAG_P, iz))
    dahaVar = dahaVar || p == "İlk 200 satır gösterildi; 1 satır daha var.";
  EXPECT_TRUE(dahaVar);

  // Every marketplace row sits somewhere: the check holds.
  const auto bilgi = s.Sinifli(GUMBO_TAG_DIV, "saglama");
  ASSERT_EQ(bilgi.size(), 1u);
  EXPECT_TRUE(AyrikSayfa::SinifVar(bilgi[0], "bilgi"));
  EXPECT_TRUE(metin(bilgi[0]).starts_with("Sağlama tutuyor: tabloda 205 ekstre satırı var"))
      << metin(bilgi[0]);
  // The cost hint leads to the customer's settings.
  bool ayar = false;
  for (const GumboNode* a : s.Hepsi(GUMBO_TAG_A))
    ayar = ayar ||
           AyrikSayfa::Nitelik(a, "href").ends_with(
               "musteri-ayar?musteri=Deniz&klasor=" + SorguKodla(g.yol().string()) + "#maliyet");
  EXPECT_TRUE(ayar);
}

TEST_F(UrunlerTesti, AnUploadHasNoAgreedRatesAndAMissingRowBreaksTheCheck) {
  kayitliRapor k = ekim();
  // One extra row in the check's first entry makes Saglama differ from Tablo, which turns the box
  // into a warning. This report gets no folder, so it shows no agreed rate and gives the main-page
  // hint.
  k.Rapor.Saglama.front().Adet += 1;
  const AyrikSayfa s = ac(k);
  for (const GumboNode* d : s.Hepsi(GUMBO_TAG_SMALL))
    EXPECT_FALSE(metin(d).starts_with("anlaşılan")) << metin(d);
  const auto uyari = s.Sinifli(GUMBO_TAG_DIV, "saglama");
  ASSERT_EQ(uyari.size(), 1u);
  EXPECT_TRUE(AyrikSayfa::SinifVar(uyari[0], "uyari"));
  EXPECT_TRUE(metin(uyari[0]).starts_with("Sağlama tutmuyor: "));
  EXPECT_TRUE(metin(uyari[0]).ends_with(" Bu tabloyu kullanmadan önce farkın nedenini bulun."));
  bool ana = false;
  for (const std::string& p : s.Metinler(GUMBO_TAG_P))
    ana = ana || p.ends_with(
                     "Maliyet listesi ana sayfada \"Müşterinin listeleri\" altında "
                     "seçilebilir.");
  EXPECT_TRUE(ana);
}

TEST_F(UrunlerTesti, AMonthWithoutBarcodesHasOnlyTheParagraph) {
  // This statement has no barcode column, so no product row exists. Without urunTablosu, neither
  // the customer-level table nor the check box is written.
  const AyrikSayfa s = ac(klasordeki(deneme::KosuRaporu(
      {{"trendyol", deneme::PazaryeriEkstresi({"01.10.2026;Satış;0;1200,00;601;"})}},
      std::nullopt)));
  bool paragraf = false;
  for (const GumboNode* p : s.Sinifli(GUMBO_TAG_P, "barkodsuz"))
    paragraf = metin(p).starts_with(kBarkodsuz);
  EXPECT_TRUE(paragraf);
  EXPECT_TRUE(s.Sinifli(GUMBO_TAG_TABLE, "urun-tablosu").empty());
  EXPECT_TRUE(s.Sinifli(GUMBO_TAG_TABLE, "duzey").empty());
  EXPECT_TRUE(s.Sinifli(GUMBO_TAG_DIV, "saglama").empty());
}

TEST(UrunSatiri, PercentagesAndTheTotalOfProducts) {
  struct Durum {
    std::int64_t satis, komisyon, satisAdet, iadeAdet;
    std::string komisyonOrani, iadeOrani;
  };
  const std::vector<Durum> durumlar = {
      {100'000'00, 12'345'00, 4, 1, "12,3", "25,0"},
      {0, 5'00, 0, 1, "", ""},
      {-100, 5, 2, 0, "", "0,0"},
  };
  for (const Durum& d : durumlar) {
    urun::Urun u;
    u.Satis = d.satis;
    u.Komisyon = d.komisyon;
    u.SatisAdet = d.satisAdet;
    u.IadeAdet = d.iadeAdet;
    const urunSatiri s = urunSatiriOf(u);
    EXPECT_EQ(s.KomisyonOrani, d.komisyonOrani) << d.satis;
    EXPECT_EQ(s.IadeOrani, d.iadeOrani) << d.satis;
    EXPECT_TRUE(s.Maliyet.empty());
  }

  std::vector<urun::Urun> urunler(2);
  urunler[0].Barkod = "1";
  // Net wraps: max + 1 gives min. Ham adds field by field, {3,10,2} + {1,0,4} = {4,10,6}, while
  // barcode, the cost flag and the trace rows are not carried into the total.
  urunler[0].Net = std::numeric_limits<std::int64_t>::max();
  urunler[0].MaliyetVar = true;
  urunler[0].Ham = {3, 10, 2};
  urunler[0].Satirlar.resize(3);
  urunler[1].Net = 1;
  urunler[1].Ham = {1, 0, 4};
  const urun::Urun t = urunToplami(urunler);
  EXPECT_EQ(t.Net, std::numeric_limits<std::int64_t>::min());  // wraps, never traps
  EXPECT_EQ(t.Ham, (urun::Toplam{4, 10, 6}));
  EXPECT_TRUE(t.Barkod.empty());
  EXPECT_FALSE(t.MaliyetVar);
  EXPECT_TRUE(t.Satirlar.empty());
}

}  // namespace
}  // namespace arayuz
