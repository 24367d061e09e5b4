/*
 * Tests the customer report page end to end. Each fixture saves a report for the test customer
 * into a temporary working folder and requests its /musteri page from a live test server. It then
 * parses the answer and reads tables, spans and paragraphs by class. The shared October files give
 * one late, one short and one missing payment plus a sale still waiting, so every box and table
 * has non-zero rows. Further tests cover the unexplained remainder, an empty item list, payments
 * after the bank statement, the ten-product cut and pages that must refuse. The wording and
 * product-sum helpers are also tested directly.
 */
#include "arayuz/musteri_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arayuz/canli_test.h"
#include "arayuz/musteri/musteri_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "ornek/ornek.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::HamCevap;
using Erisim = deneme::SunucuErisimi;
using Satirlar = std::vector<std::vector<std::string>>;

// The cell texts of every row of the page's first table of the class, header row aside.
Satirlar tabloSatirlari(const AyrikSayfa& s, std::string_view sinif) {
  // Reads only the first table with the class, and a missing table gives an empty list. Rows
  // without td cells, such as a header of th cells, are dropped, so the footer rows end the list.
  Satirlar satirlar;
  const auto tablolar = s.Sinifli(GUMBO_TAG_TABLE, sinif);
  if (tablolar.empty()) return satirlar;
  for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, tablolar.front())) {
    std::vector<std::string> hucreler;
    for (const GumboNode* td : s.Hepsi(GUMBO_TAG_TD, tr)) hucreler.push_back(AyrikSayfa::Metin(td));
    if (!hucreler.empty()) satirlar.push_back(std::move(hucreler));
  }
  return satirlar;
}

std::vector<std::string> paragraflar(const AyrikSayfa& s) { return s.Metinler(GUMBO_TAG_P); }

// Matches a substring of any paragraph's text, so a sentence is found inside a longer paragraph.
bool paragrafVar(const AyrikSayfa& s, std::string_view metin) {
  for (const std::string& p : paragraflar(s))
    if (p.find(metin) != std::string::npos) return true;
  return false;
}

// October of a Trendyol seller with a bank statement: 601 came ten days late, 603 came
// 10 TL short, 602 never came; a Hepsiburada sale waits for its payout.
const std::vector<deneme::PazaryeriDosyasi> kEkimDosyalari = {
    {"trendyol",
     deneme::PazaryeriEkstresi(
         {"01.10.2026;Satış;0;1200,00;601;", "05.10.2026;Ödeme;1190,00;0;601;06.10.2026",
          "01.10.2026;Satış;0;500,00;602;", "28.10.2026;Ödeme;500,00;0;602;29.10.2026",
          "01.10.2026;Satış;0;700,00;603;", "20.10.2026;Ödeme;700,00;0;603;21.10.2026",
          "01.10.2026;Komisyon;10,00;0;601;"})},
    {"hepsiburada", deneme::PazaryeriEkstresi({"03.10.2026;Satış;0;300,00;801;"})},
};
// The bank side of October: 601's payout on the 16th, ten days after its date, and 603 at 690,00
// against 700,00. No movement matches 602. A rent line has no payment behind it.
const std::string kEkimBanka = deneme::BankaEkstresi({
    "16.10.2026;FAST GELEN DSM GRUP ÖDEME EMRİ NO:601;;1.190,00",
    "21.10.2026;FAST GELEN DSM GRUP ÖDEME EMRİ NO:603;;690,00",
    "29.10.2026;KİRA;50,00;",
});

// A working folder with the customer Deniz, its brand and its agreed rates, and the
// server that shows the folder's reports.
class MusteriRaporuTesti : public ::testing::Test {
 protected:
  // The customer folder must exist for a working-folder report to get its page.
  void SetUp() override { fs::create_directories(g / "musteriler" / "Deniz"); }

  // Ties the report to the temporary folder, the test customer and October 2026 before saving,
  // then returns the saved report's id.
  std::string sakla(kayitliRapor k) {
    k.Klasor = g.yol().string();
    k.Musteri = "Deniz";
    k.Ay = "2026-10";
    return Erisim::raporSakla(canli.sunucu(), std::move(k));
  }
  HamCevap sayfa(const std::string& id) {
    return canli.Iste("GET", canli.Kok() + "rapor/" + id + "/musteri");
  }
  // Every page opened this way must answer 200 before it is parsed.
  AyrikSayfa ac(const kayitliRapor& k) {
    const HamCevap c = sayfa(sakla(k));
    EXPECT_EQ(c.durum, 200);
    return AyrikSayfa(c.govde);
  }
  // The brand file sits at the folder root, beside the logo it may name.
  void marka(const std::string& json) { sistem::deneme::dosyaYaz(g / "marka.json", json); }

  sistem::deneme::GeciciKlasor g;
  deneme::CanliSunucu canli;
};

// Expected boxes: 2.690,00 due and 1.880,00 received (1.190,00 + 690,00). That leaves 810,00 not
// yet in, and the same 810,00 to ask: 10,00 short plus 800,00 not seen.
TEST_F(MusteriRaporuTesti, TellsTheMonthInTheSellersWords) {
  sistem::deneme::dosyaYaz(g / "logo.png", ornek::ajans::Logo());
  marka(R"({"ad": "Yıldız Muhasebe", "logo": "logo.png", "not": "Birinci satır\nİkinci satır"})");
  const AyrikSayfa s = ac(deneme::KosuRaporu(kEkimDosyalari, kEkimBanka));

  std::vector<std::string> kutular;
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_SPAN, "deger"))
    kutular.push_back(AyrikSayfa::Metin(d));
  EXPECT_EQ(kutular,
            (std::vector<std::string>{"2.690,00 TL", "1.880,00 TL", "810,00 TL", "810,00 TL"}));
  std::vector<std::string> notlar;
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_SPAN, "not"))
    notlar.push_back(AyrikSayfa::Metin(d));
  EXPECT_EQ(notlar, (std::vector<std::string>{"1.190,00 TL geç yattı, hesabınıza geçti",
                                              "yatması gereken eksi bankaya yatan"}));
  EXPECT_TRUE(paragrafVar(s, "Geç yatan ödeme bankaya ulaştığı için sorulacak tutara girmez."));

  // The table of what has not arrived adds up without a row of its own.
  EXPECT_EQ(tabloSatirlari(s, "gelmeyen"),
            (Satirlar{{"Eksik yatan hakedişlerin yatmayan kısmı", "1", "10,00"},
                      {"Bankada henüz görünmeyen ödemeler", "2", "800,00"},
                      {"Toplam", "3", "810,00"}}));

  // The parts of the amount to ask, in the seller's words.
  EXPECT_EQ(tabloSatirlari(s, "parcalar"),
            (Satirlar{{"Eksik yatan hakedişlerin yatmayan kısmı", "10,00 TL"},
                      {"Bankada görünmesi gerekirken görünmeyen ödemeler", "800,00 TL"},
                      {"Platforma sorulacak kesintiler", "0,00 TL"},
                      {"Toplam", "810,00 TL"}}));

  // Items are worded for the seller: type over source.
  bool gecYatti = false;
  // Finds the six-cell row for reference 601. It then checks that the type text starts with the
  // seller's "geç yattı" and that its source line uses the seller wording.
  for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, s.Sinifli(GUMBO_TAG_TABLE, "kalemler").at(0))) {
    const auto td = s.Hepsi(GUMBO_TAG_TD, tr);
    if (td.size() != 6 || AyrikSayfa::Metin(td[2]) != "601") continue;
    const auto soluk = s.Sinifli(GUMBO_TAG_SPAN, "soluk", td[4]);
    ASSERT_EQ(soluk.size(), 1u);
    const std::string kaynak = AyrikSayfa::Metin(soluk[0]);
    EXPECT_TRUE(AyrikSayfa::Metin(td[4]).starts_with("geç yattı"));
    gecYatti = gecYatti || kaynak == "pazar yerinin bildirdiği ödeme";
  }
  EXPECT_TRUE(gecYatti);

  // Trendyol's three types get a total row, Hepsiburada's one none.
  const auto turler = s.Sinifli(GUMBO_TAG_TABLE, "turler");
  // Two channels in the statements give two type tables. Only the first has several types, so only
  // it has a footer.
  ASSERT_EQ(turler.size(), 2u);
  EXPECT_EQ(s.Hepsi(GUMBO_TAG_TFOOT, turler[0]).size(), 1u);
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_TFOOT, turler[1]).empty());

  // The brand: its logo as a data address, its name, its note with the line break kept.
  const auto img = s.Hepsi(GUMBO_TAG_IMG);
  ASSERT_EQ(img.size(), 1u);
  // The logo file must be embedded as a PNG data address, with the brand name as its alt text.
  EXPECT_TRUE(AyrikSayfa::Nitelik(img[0], "src").starts_with("data:image/png;base64,iVBORw0KGgo"));
  EXPECT_EQ(AyrikSayfa::Nitelik(img[0], "alt"), "Yıldız Muhasebe");
  EXPECT_TRUE(paragrafVar(s, "Birinci satır\nİkinci satır"));
  const auto ayak = s.Hepsi(GUMBO_TAG_FOOTER);
  ASSERT_EQ(ayak.size(), 1u);
  // The footer joins the brand name, the report's date and the fixed closing text with middle
  // dots.
  EXPECT_EQ(AyrikSayfa::Metin(ayak[0]),
            "Hazırlayan: Yıldız Muhasebe · 05.10.2026 · Norvak TR ile hazırlandı. Tutarlar Türk "
            "lirasıdır.");
}

// Adding 1234 kuruş to ToplamBeklenen, with no row behind it, leaves a remainder that no kind
// explains. It shows as its own row with count 0 and 12,34, and the total rises from 510,00 to
// 522,34 while the count stays 2. With nothing added, the row must be absent.
TEST_F(MusteriRaporuTesti, AnUnexplainedRemainderGetsItsOwnRowOnly) {
  const kayitliRapor ekim = deneme::KosuRaporu({kEkimDosyalari[0]}, kEkimBanka);
  for (const std::int64_t fazla : {std::int64_t{0}, std::int64_t{1234}}) {
    kayitliRapor k = ekim;
    k.Rapor.ToplamBeklenen += fazla;
    const Satirlar satirlar = tabloSatirlari(ac(k), "gelmeyen");
    ASSERT_FALSE(satirlar.empty());
    std::vector<std::string> belirsiz;
    for (const auto& satir : satirlar)
      if (satir[0] == "Sınıfı belirlenemeyen kısım (ayrıntısı ajansınızda)") belirsiz = satir;
    if (fazla == 0)
      EXPECT_TRUE(belirsiz.empty());
    else
      EXPECT_EQ(belirsiz, (std::vector<std::string>{belirsiz.at(0), "0", "12,34"}));
    EXPECT_EQ(satirlar.back(),
              (std::vector<std::string>{"Toplam", "2", fazla == 0 ? "510,00" : "522,34"}));
  }
}

// A month paid in full has no items, so the sentence replaces the item table, and the table of
// money not received totals zero.
TEST_F(MusteriRaporuTesti, AMonthWithoutItemsSaysSo) {
  const AyrikSayfa s = ac(deneme::KosuRaporu(
      {{"trendyol", deneme::PazaryeriEkstresi({"01.10.2026;Satış;0;1200,00;601;",
                                               "05.10.2026;Ödeme;1200,00;0;601;06.10.2026"})}},
      deneme::BankaEkstresi({"06.10.2026;FAST GELEN DSM GRUP ÖDEME EMRİ NO:601;;1.200,00",
                             "31.10.2026;KİRA;50,00;"})));
  EXPECT_TRUE(paragrafVar(s, "Bu ay açıklama bekleyen kalem yok."));
  EXPECT_TRUE(s.Sinifli(GUMBO_TAG_TABLE, "kalemler").empty());
  // The table of what has not arrived is there, all zero.
  EXPECT_EQ(tabloSatirlari(s, "gelmeyen").back(),
            (std::vector<std::string>{"Toplam", "0", "0,00"}));
}

// Payments dated 30.10, after the last bank movement on 29.10, are left out of the amount to ask.
// One payment gives the singular sentence; two give the plural with 500,00 + 300,00 = 800,00.
TEST_F(MusteriRaporuTesti, PaymentsAfterTheBankStatementTakeTheirNumber) {
  struct Durum {
    std::vector<std::string> odemeler;
    std::string cumle;
  };
  const std::vector<Durum> durumlar = {
      {{"30.10.2026;Ödeme;500,00;0;602;30.10.2026"},
       "1 ödeme (500,00 TL) sorulacak tutara girmedi: ödeme günü bu ay bakılan banka "
       "hareketlerinin son günlerine denk geliyor. Bu ödeme henüz yatmayanlar arasında duruyor; "
       "sonraki ayın hareketlerinde yeniden bakılır."},
      {{"30.10.2026;Ödeme;500,00;0;602;30.10.2026", "30.10.2026;Ödeme;300,00;0;604;31.10.2026"},
       "2 ödeme (800,00 TL) sorulacak tutara girmedi: ödeme günleri bu ay bakılan banka "
       "hareketlerinin son günlerine denk geliyor. Bu ödemeler henüz yatmayanlar arasında "
       "duruyor; sonraki ayın hareketlerinde yeniden bakılır."},
  };
  for (const Durum& d : durumlar) {
    std::string ekstre = deneme::PazaryeriEkstresi(
        {"01.10.2026;Satış;0;1200,00;601;", "05.10.2026;Ödeme;1200,00;0;601;06.10.2026"});
    for (const std::string& o : d.odemeler) ekstre += o + "\n";
    const AyrikSayfa s = ac(deneme::KosuRaporu(
        {{"trendyol", ekstre}},
        deneme::BankaEkstresi({"06.10.2026;FAST GELEN DSM GRUP ÖDEME EMRİ NO:601;;1.200,00",
                               "29.10.2026;KİRA;50,00;"})));
    EXPECT_TRUE(paragrafVar(s, d.cumle)) << d.cumle;
  }
}

// 25 products give ten body rows, then "Öbür 15 ürün" and Toplam. Exactly ten give no rest row and
// no note. Only the last product lacks a cost, so the first row has a figure, the total's last
// cell is a dash, and the missing-cost sentence counts 1.
TEST_F(MusteriRaporuTesti, TenProductsAreListedAndTheRestSummed) {
  struct Durum {
    int urun;
    std::size_t satir;  // body rows
    std::string obur;   // the row of the rest; empty for none
  };
  for (const Durum& d : {Durum{25, 10, "Öbür 15 ürün"}, Durum{10, 10, ""}}) {
    // Every product has a cost but the last.
    std::vector<urun::Maliyet> maliyetler;
    // i + 1 < d.urun gives costs to every product but the last.
    for (int i = 0; i + 1 < d.urun; ++i) maliyetler.push_back({deneme::Barkod(i), 1000, 0, false});
    const AyrikSayfa s = ac(deneme::KosuRaporu({{"trendyol", deneme::BarkodluEkstre(d.urun)}},
                                               std::nullopt, maliyetler));
    const auto tablo = s.Sinifli(GUMBO_TAG_TABLE, "urunler");
    ASSERT_EQ(tablo.size(), 1u) << d.urun;
    const auto govde = s.Hepsi(GUMBO_TAG_TBODY, tablo[0]);
    ASSERT_EQ(govde.size(), 1u);
    EXPECT_EQ(s.Hepsi(GUMBO_TAG_TR, govde[0]).size(), d.satir);
    const Satirlar satirlar = tabloSatirlari(s, "urunler");
    const std::vector<std::string>& toplam = satirlar.back();
    ASSERT_EQ(toplam.size(), 7u);
    EXPECT_EQ(toplam[0], "Toplam");
    EXPECT_EQ(toplam[3], "10,0");  // a tenth of the sales is commission
    EXPECT_EQ(toplam[6], "–");     // one product has no cost
    EXPECT_EQ(satirlar[0][6].empty(), false);
    EXPECT_NE(satirlar[0][6], "–");
    if (d.obur.empty()) {
      EXPECT_EQ(satirlar.size(), d.satir + 1);
      EXPECT_FALSE(paragrafVar(s, "En çok satan "));
    } else {
      ASSERT_EQ(satirlar.size(), d.satir + 2);
      EXPECT_EQ(satirlar[d.satir][0], d.obur);
      EXPECT_TRUE(paragrafVar(s,
                              "En çok satan 10 ürün tek tek gösterildi; ürün ürün bütün liste "
                              "ajansınızda."));
    }
    EXPECT_TRUE(paragrafVar(s, " 1 ürünün maliyeti bize bildirilmediği için kalanı yazılmadı."));
  }
}

// A plain upload and a candidate report answer 404, even when the candidate carries the folder and
// customer. A saved working-folder report with an empty brand name answers 200 but shows an error
// box and no sheet.
TEST_F(MusteriRaporuTesti, OnlyAWorkingFolderMonthHasOneAndABrandMustRead) {
  const kayitliRapor ekim = deneme::KosuRaporu({kEkimDosyalari[0]}, kEkimBanka);
  kayitliRapor yukleme = ekim;
  kayitliRapor aday = ekim;
  aday.Klasor = g.yol().string();
  aday.Musteri = "Deniz";
  aday.Aday = true;
  for (const kayitliRapor& k : {yukleme, aday}) {
    const HamCevap c = canli.Iste(
        "GET", canli.Kok() + "rapor/" + Erisim::raporSakla(canli.sunucu(), k) + "/musteri");
    EXPECT_EQ(c.durum, 404);
    const AyrikSayfa s(c.govde);
    ASSERT_EQ(s.Sinifli(GUMBO_TAG_DIV, "hata").size(), 1u);
    EXPECT_TRUE(
        AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "hata")[0]).starts_with("Sayfa bulunamadı: "));
  }

  marka(R"({"ad": ""})");
  const HamCevap c = sayfa(sakla(ekim));
  EXPECT_EQ(c.durum, 200);
  const AyrikSayfa s(c.govde);
  const auto hata = s.Sinifli(GUMBO_TAG_DIV, "hata");
  ASSERT_EQ(hata.size(), 1u);
  EXPECT_TRUE(AyrikSayfa::Metin(hata[0]).starts_with("Müşteri raporu hazırlanamadı: "))
      << AyrikSayfa::Metin(hata[0]);
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_ARTICLE).empty());
}

// Labels missing from the table come back unchanged, including a known label written with a
// different capital letter.
TEST(MusteriDili, WordsTheAgencyLabelsAndKeepsTheRest) {
  const std::vector<std::pair<std::string_view, std::string_view>> durumlar = {
      {"zamanlama farkı", "geç yattı"},
      {"beklenen ödeme", "pazar yerinin bildirdiği ödeme"},
      {"eksik yatan ödemelerde yatmayan kısım", "Eksik yatan hakedişlerin yatmayan kısmı"},
      {"Adayı var, kararınızı bekliyor",
       "Karşılığı olabilecek bir banka hareketi var, kontrol ediliyor"},
      {"Zamanlama farkı", "Zamanlama farkı"},
      {"yeni bir tür", "yeni bir tür"},
  };
  for (const auto& [etiket, metin] : durumlar) EXPECT_EQ(musteriAdiOf(etiket), metin) << etiket;
}

// Checks that the maximum plus 1 wraps to the minimum, and that one product without a cost clears
// the whole sum's MaliyetVar. The rest after the first 2 of 3 holds one product. Starting past the
// end gives zero totals without cost.
TEST(UrunOzeti, TheRestAfterTheFirstProductsAndTheCostFlag) {
  std::vector<urun::Urun> urunler(3);
  for (std::size_t i = 0; i < urunler.size(); ++i) {
    urunler[i].Satis = static_cast<std::int64_t>(100 * (i + 1));
    urunler[i].MaliyetVar = i != 2;
  }
  // Sums that pass the 64-bit range wrap as the table's own sums do.
  urunler[0].Net = std::numeric_limits<std::int64_t>::max();
  urunler[1].Net = 1;
  const urunOzeti hepsi = urunOzetiOf(urunler);
  EXPECT_EQ(hepsi.Adet, 3);
  EXPECT_EQ(hepsi.Satis, 600);
  EXPECT_EQ(hepsi.Net, std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(hepsi.MaliyetVar);
  EXPECT_TRUE(sonrakiUrun(0, std::span(urunler).first(2)).MaliyetVar);
  const urunOzeti son = sonrakiUrun(2, urunler);
  EXPECT_EQ(son.Adet, 1);
  EXPECT_EQ(son.Satis, 300);
  const urunOzeti bos = sonrakiUrun(5, urunler);
  EXPECT_EQ(bos.Adet, 0);
  EXPECT_FALSE(bos.MaliyetVar);
}

}  // namespace
}  // namespace arayuz
