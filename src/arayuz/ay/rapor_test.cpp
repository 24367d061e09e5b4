#include <gtest/gtest.h>

#include <algorithm>

#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "uygula/uygula.h"

namespace arayuz {
namespace {

using deneme::AyrikSayfa;
using deneme::DosyaParcasi;
using deneme::Ekstre;
using deneme::HamCevap;
using Erisim = deneme::SunucuErisimi;

// Reports of October's Trendyol and bank statements, run from the column page.
class RaporTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(
        canli
            .Yukle("yukle",
                   {deneme::Alan("pazaryeriTaraf", "trendyol"),
                    DosyaParcasi("pazaryeri", "trendyol_ekim.csv", Ekstre("trendyol_ekim.csv")),
                    DosyaParcasi("banka", "banka_ekim.csv", Ekstre("banka_ekim.csv"))})
            .durum,
        303);
    id = canli.Calistir();
  }
  HamCevap sayfa(std::string_view alt) {
    return canli.Iste("GET", canli.Kok() + "rapor/" + std::string(alt));
  }
  kayitliRapor kayit() { return *Erisim::raporlar(canli.sunucu()).back().second; }
  // The texts of the page's links and buttons.
  static std::vector<std::string> eylemler(const AyrikSayfa& s) {
    std::vector<std::string> metinler;
    for (GumboTag t : {GUMBO_TAG_A, GUMBO_TAG_BUTTON})
      for (const GumboNode* d : s.Hepsi(t)) metinler.push_back(AyrikSayfa::Metin(d));
    return metinler;
  }
  static bool var(const std::vector<std::string>& v, std::string_view m) {
    return std::ranges::find(v, m) != v.end();
  }
  static std::string hataKutusu(const AyrikSayfa& s) {
    const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "hata");
    return kutu.empty() ? "<yok>" : AyrikSayfa::Metin(kutu[0]);
  }

  deneme::CanliSunucu canli;
  std::string id;
};

TEST_F(RaporTesti, AnUploadsReportLeadsOnAndLosesItsColumnsLinkToANewerUpload) {
  const HamCevap c = sayfa(id);
  ASSERT_EQ(c.durum, 200);
  AyrikSayfa s(c.govde);
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_TITLE).at(0)),
            "Mutabakat raporu: Ekim 2026 · Norvak");
  auto e = eylemler(s);
  EXPECT_TRUE(var(e, "Sütunları düzenle"));
  EXPECT_TRUE(var(e, "Yeni mutabakat"));
  ASSERT_TRUE(kayit().Rapor.Stopaj.empty());
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_SUMMARY).at(0)),
            "Dosya olarak indir (CSV, 3 dosya)");
  EXPECT_FALSE(var(e, "Stopaj (CSV)"));
  for (const GumboNode* h : s.Hepsi(GUMBO_TAG_H3)) EXPECT_NE(AyrikSayfa::Metin(h), "Stopaj özeti");
  // A run that read a bank file never says none was given.
  for (const GumboNode* k : s.Sinifli(GUMBO_TAG_DIV, "uyari"))
    EXPECT_FALSE(AyrikSayfa::Metin(k).starts_with("Banka dosyası verilmedi:"));

  // The link names the state that made the report: followed after a newer upload, it
  // never shows that upload's files.
  const GumboNode* sutunlar = s.Baglanti("Sütunları düzenle");
  ASSERT_NE(sutunlar, nullptr);
  const std::string adres = AyrikSayfa::Nitelik(sutunlar, "href");
  EXPECT_EQ(adres, canli.Kok() + "sutunlar?oturum=" + kayit().Oturum);
  EXPECT_EQ(AyrikSayfa(canli.Iste("GET", adres).govde).Kutu("hata"), "<yok>");

  ASSERT_EQ(canli.Iste("POST", canli.Kok() + "ornek").durum, 303);
  AyrikSayfa sonra(sayfa(id).govde);
  e = eylemler(sonra);
  EXPECT_FALSE(var(e, "Sütunları düzenle"));
  EXPECT_TRUE(var(e, "Yeni mutabakat"));
  EXPECT_EQ(AyrikSayfa(canli.Iste("GET", adres).govde).Kutu("hata"),
            "Bu sütun sayfası eski: daha önceki bir yüklemeye ait. Dosyaları yeniden seçin.");
}

TEST_F(RaporTesti, TheSampleMonthsReportShowsItsSections) {
  ASSERT_EQ(canli.Iste("POST", canli.Kok() + "ornek").durum, 303);
  const HamCevap c = sayfa(canli.Calistir());
  ASSERT_EQ(c.durum, 200);
  AyrikSayfa s(c.govde);
  std::vector<std::string> basliklar;
  for (const GumboNode* h : s.Hepsi(GUMBO_TAG_H2)) basliklar.push_back(AyrikSayfa::Metin(h));
  for (std::string_view b :
       {"Bu aydan hazırlananlar", "Açık kalan ödemeler (geç gelenler dahil)", "Sağlama",
        "1. Açıklama isteyen kalemler", "2. Eşleşen ödemeler", "3. Ödeme emri ve hakediş dökümü",
        "Kesinti denetimi: sorulacak kalemler"})
    EXPECT_TRUE(var(basliklar, b)) << b;
  EXPECT_EQ(c.govde.find("sayfa hatası"), std::string::npos);
  bool ornek = false;
  for (const GumboNode* p : s.Sinifli(GUMBO_TAG_P, "bilgi"))
    ornek |= AyrikSayfa::Metin(p).starts_with("Örnek veri: programla gelen bir ay.");
  EXPECT_TRUE(ornek);
  // The sample month's payment orders: each with its computed net in the list.
  const kayitliRapor k = kayit();
  EXPECT_FALSE(k.Rapor.Ozetler.empty());
  const auto tablolar = s.Hepsi(GUMBO_TAG_TABLE);
  std::size_t dokumSatiri = 0;
  for (const GumboNode* t : tablolar) {
    const auto th = s.Hepsi(GUMBO_TAG_TH, t);
    if (!th.empty() && AyrikSayfa::Metin(th[0]) == "Referans" && th.size() == 7)
      dokumSatiri = s.Hepsi(GUMBO_TAG_TR, t).size() - 1;
  }
  EXPECT_EQ(dokumSatiri, k.Rapor.Ozetler.size());
}

TEST_F(RaporTesti, TheAmountBoxByTheSummarysFigures) {
  struct Durum {
    std::string ad;
    std::int64_t sonrasiAdet, sonrasiTutar;
    std::string toplam, cumle;
  };
  const std::vector<Durum> durumlar = {
      {"nothing to ask", 0, 0, "0,00 TL", ""},
      {"one payment past the bank file", 1, 50000, "0,00 TL",
       "Karşılığı görünmeyenlerden 1 ödeme (500,00 TL) bu tutara girmedi: banka dosyası bu "
       "ödemenin tarihinden önce ya da hemen sonra bitiyor. Açık kalanda duruyor; sonraki ayın "
       "banka dosyasında aranmalı."},
      {"two of them", 2, 70000, "0,00 TL",
       "Karşılığı görünmeyenlerden 2 ödeme (700,00 TL) bu tutara girmedi: banka dosyası bu "
       "ödemelerin tarihinden önce ya da hemen sonra bitiyor. Açık kalanda duruyorlar; sonraki "
       "ayın banka dosyasında aranmalılar."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    kayitliRapor k = kayit();
    rapor::Rapor& r = k.Rapor;
    r.Siniflar[1].Tutar = 0;
    r.Siniflar[3].Odeme = d.sonrasiAdet;
    r.Siniflar[3].Tutar = d.sonrasiTutar;  // all of them past the bank file's end
    r.BankaSonrasi.Odeme = d.sonrasiAdet;
    r.BankaSonrasi.Tutar = d.sonrasiTutar;
    r.Denetim.Bulgular.clear();
    AyrikSayfa s(sayfa(Erisim::raporSakla(canli.sunucu(), k)).govde);
    const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "sorulacak");
    ASSERT_EQ(kutu.size(), 1u);
    const auto p = s.Hepsi(GUMBO_TAG_P, kutu[0]);
    EXPECT_EQ(AyrikSayfa::Metin(p.at(0)), "Sorulacak tutar");
    EXPECT_EQ(AyrikSayfa::Metin(p.at(1)), d.toplam);
    EXPECT_EQ(AyrikSayfa::Metin(p.at(2)),
              "eksik yatan ödemelerde yatmayan kısım 0,00 TL + bu dönemin dosyalarında karşılığı "
              "görünmeyen ödemeler 0,00 TL + kesinti denetiminin sorulacak kalemleri 0,00 TL");
    bool cumle = d.cumle.empty();
    for (const GumboNode* x : p) cumle |= AyrikSayfa::Metin(x) == d.cumle;
    EXPECT_TRUE(cumle);
  }
}

TEST_F(RaporTesti, ARunWithoutABankFileSaysSo) {
  uygula::Girdi g;
  donustur::Dosya d;
  auto t = tablo::Oku("trendyol_ekim.csv", Ekstre("trendyol_ekim.csv"));
  ASSERT_TRUE(t);
  d.Tablo = *t;
  d.Esleme = uygula::OtomatikEsleme(uygula::TurPazaryeri, d.Tablo);
  d.Taraf = "trendyol";
  g.Pazaryeri.push_back(std::move(d));
  g.BankaGerekmez = true;
  auto r = uygula::Calistir(deneme::CanliSunucu::Saat(), std::move(g));
  ASSERT_TRUE(r) << r.error().Metin();
  kayitliRapor k;
  k.Rapor = std::move(*r);
  k.Aday = true;
  AyrikSayfa s(sayfa(Erisim::raporSakla(canli.sunucu(), std::move(k))).govde);
  bool kutu = false;
  for (const GumboNode* u : s.Sinifli(GUMBO_TAG_DIV, "uyari"))
    kutu |= AyrikSayfa::Metin(u).starts_with("Banka dosyası verilmedi: ");
  EXPECT_TRUE(kutu);
}

TEST_F(RaporTesti, AMissingReportOnEverySubRouteAndUnknownSubRoutes) {
  for (std::string_view alt : {"", "/", "/kalemler.csv", "/itiraz", "/itiraz/x", "/musteri"}) {
    const HamCevap c = sayfa("0000000000000000" + std::string(alt));
    EXPECT_EQ(c.durum, 200) << alt;
    EXPECT_TRUE(hataKutusu(AyrikSayfa(c.govde)).starts_with("Rapor bulunamadı; ")) << alt;
  }
  const HamCevap yok = sayfa(id + "/itirazlar");
  EXPECT_EQ(yok.durum, 404);
  EXPECT_TRUE(hataKutusu(AyrikSayfa(yok.govde)).starts_with("Sayfa bulunamadı: "));
  EXPECT_EQ(sayfa(id + "/").durum, 200);

  // Twenty newer reports push it out.
  const kayitliRapor k = kayit();
  for (int i = 0; i < 20; ++i) Erisim::raporSakla(canli.sunucu(), k);
  for (std::string_view alt : {"", "/dokum.csv", "/itirazlar"})
    EXPECT_TRUE(hataKutusu(AyrikSayfa(sayfa(id + std::string(alt)).govde))
                    .starts_with("Rapor bulunamadı; "))
        << alt;
}

}  // namespace
}  // namespace arayuz
