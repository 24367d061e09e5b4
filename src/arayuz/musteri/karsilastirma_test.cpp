#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "arayuz/calisma_test.h"
#include "arayuz/ham_test.h"
#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu.h"
#include "temel/metin.h"

namespace arayuz {
namespace {

using deneme::AyrikSayfa;
using deneme::CalismaKlasoru;

constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kEnKucuk = std::numeric_limits<std::int64_t>::min();

TEST(Yuzde, OneDecimalRoundedHalfUpOnTheMagnitude) {
  const struct {
    std::int64_t a, b;
    const char* metin;
  } durumlar[] = {
      {1, 3, "33,3"},
      {1, 8, "12,5"},
      {-1, 8, "-12,5"},
      {-1, 10000, "0,0"},
      {0, 5, "0,0"},
      {1, 0, ""},
      {1, -3, ""},
      // The exact values of (b/2 + |a| × 1000) / b, worked out by hand.
      {kEnBuyuk, 1, "922337203685477580700,0"},
      {kEnKucuk, 1, "-922337203685477580800,0"},
      {kEnBuyuk, kEnBuyuk, "100,0"},
      {kEnKucuk, kEnBuyuk, "-100,0"},
      {1, kEnBuyuk, "0,0"},
      {kEnKucuk, 3, "-307445734561825860266,7"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(yuzde(d.a, d.b), d.metin) << d.a << " / " << d.b;
}

TEST(PuanFarki, AndTheMonthBefore) {
  EXPECT_EQ(puanFarki(5), "+0,5");
  EXPECT_EQ(puanFarki(0), "0,0");
  EXPECT_EQ(puanFarki(-12), "-1,2");
  EXPECT_EQ(oncekiAy("2026-10"), "2026-09");
  EXPECT_EQ(oncekiAy("2026-01"), "2025-12");
  for (const char* bozuk : {"", "2026-13", "2026-1", "26-10", "2026-10x", "0001-01"})
    EXPECT_EQ(oncekiAy(bozuk), "") << bozuk;
}

calisma::OzetSaglama satir(std::string taraf, std::string tur, std::int64_t adet,
                           std::optional<std::int64_t> alacak, std::optional<std::int64_t> borc) {
  return {"pazaryeri", std::move(taraf), std::move(tur), adet, alacak, borc};
}

// A finished month with sales of 1.000,00 TL and the commission given in kuruş.
calisma::Ozet komisyonlu(std::int64_t komisyon) {
  calisma::Ozet o;
  o.Durum = "tamam";
  o.Saglama = {satir("trendyol", "Sale", 10, 100000, 0)};
  o.KomisyonKurus = komisyon;
  return o;
}

TEST(OranlarOf, FiguresOfTheMarketplaceLines) {
  calisma::Ozet o;
  o.Saglama = {
      satir("trendyol", "Sale", 10, 150000, 50000),
      satir("trendyol", "Return", 3, 0, 20000),
      satir("trendyol", "Bilinmeyen Tür", 40, 1, 2),  // counted once, in nothing else
      {"banka", "", "Sale", 99, 1, 1},                // not a marketplace line
      satir("hepsiburada", "CustomerSatisfaction", 1, 500, 2500),
  };
  oranlar f = oranlarOf(o);
  EXPECT_EQ(f.Satis, 100000);
  EXPECT_EQ(f.SatisAdet, 10);
  EXPECT_EQ(f.IadeAdet, 3);
  EXPECT_EQ(f.Bilinmeyen, 1);
  EXPECT_EQ(f.Ceza, 2000);
  EXPECT_TRUE(f.SatisVar && f.PazaryeriVar && f.CezaTuruVar && f.TutarTam);
  EXPECT_FALSE(f.KomisyonVar);

  // Trendyol alone has no penalty class; a line without an amount leaves the figures
  // incomplete.
  o.Saglama = {satir("trendyol", "Sale", 10, 150000, std::nullopt)};
  f = oranlarOf(o);
  EXPECT_FALSE(f.CezaTuruVar);
  EXPECT_FALSE(f.TutarTam);
  EXPECT_FALSE(f.SatisVar);
  EXPECT_EQ(f.SatisAdet, 10);
}

TEST(KarsilastirmaSatiriOf, CommissionShareChange) {
  const calisma::Ozet bu = komisyonlu(12400);
  calisma::Ozet once = komisyonlu(11900);
  karsilastirmaSatiri r = karsilastirmaSatiriOf("Ada", bu, &once);
  EXPECT_EQ(r.KomisyonOrani, "12,4");
  EXPECT_EQ(r.KomisyonDegisim, "+0,5");
  EXPECT_EQ(r.KomisyonYon, 1);
  EXPECT_EQ(komisyonArtisi(&bu, &once), "+0,5");

  once = komisyonlu(12000);
  r = karsilastirmaSatiriOf("Ada", bu, &once);
  EXPECT_EQ(r.KomisyonDegisim, "+0,4");
  EXPECT_EQ(r.KomisyonYon, 0);
  EXPECT_EQ(komisyonArtisi(&bu, &once), "");
  // Falls are written in the row, never told as a rise.
  EXPECT_EQ(karsilastirmaSatiriOf("Ada", komisyonlu(11400), &once).KomisyonYon, -1);
  EXPECT_EQ(komisyonArtisi(&once, &bu), "");
  // No previous month, or one that did not finish: no change.
  EXPECT_EQ(karsilastirmaSatiriOf("Ada", bu, nullptr).KomisyonDegisim, "");
  EXPECT_EQ(karsilastirmaSatiriOf("Ada", bu, nullptr).DegisimNotu, "önceki ay yok");
  once.Durum = "durdu";
  EXPECT_EQ(karsilastirmaSatiriOf("Ada", bu, &once).DegisimNotu, "önceki ay tamamlanmadı");
  EXPECT_EQ(komisyonArtisi(&bu, &once), "");

  // Amounts at the ends of 64 bits give the exact share and no overflow.
  calisma::Ozet uc = komisyonlu(kEnKucuk);
  uc.Saglama = {satir("trendyol", "Sale", 1, kEnBuyuk, 0)};
  const calisma::Ozet kucuk = komisyonlu(1);
  r = karsilastirmaSatiriOf("Uç", uc, &kucuk);
  // The page's minus sign, as its amounts have it.
  EXPECT_EQ(r.KomisyonOrani, "\u2212100,0");
  EXPECT_EQ(r.KomisyonDegisim, "\u2212100,0");
  EXPECT_EQ(komisyonArtisi(&kucuk, &uc), "+100,0");
}

// A working folder and the program's server on a random port.
class Karsilastirma : public CalismaKlasoru {
 protected:
  void SetUp() override {
    CalismaKlasoru::SetUp();
    auto s = Sunucu::Yeni([] { return deneme::kIslemeZamani; });
    ASSERT_TRUE(s);
    sunucu = std::move(*s);
    auto d = sunucu->Dinle(0);
    ASSERT_TRUE(d) << d.error().Metin();
    port = d->dinleyici.Port();
    auto h = sunucu->Sun(std::move(*d));
    ASSERT_TRUE(h) << h.error().Metin();
    http = std::move(*h);
  }
  void TearDown() override {
    if (http) http->Durdur();
  }

  // The stored summary of a month, changed and written again.
  template <class F>
  void degistir(const std::string& musteri, const std::string& ay, F&& degisiklik) {
    auto k = ac();
    auto ozet = k->OzetOku(musteri, ay);
    ASSERT_TRUE(ozet) << ozet.error().Metin();
    degisiklik(*ozet);
    ASSERT_TRUE(k->ozetYaz(*ozet));
  }
  karsilastirmaVerisi oku(std::string_view ay) {
    auto okunan = panoOku(*ac());
    EXPECT_TRUE(okunan);
    return karsilastirmaVerisiOf(yol(), okunan->Kayitlar, ay);
  }
  std::string kok() const { return "/" + sunucu->Jeton() + "/"; }
  // The page as the browser gets it for the folder and the month asked for.
  std::string sayfa(std::string_view ay, std::string_view klasor = {}) const {
    const std::string hedef =
        kok() + "karsilastirma?klasor=" + SorguKodla(klasor.empty() ? yol() : klasor) +
        "&ay=" + SorguKodla(ay);
    const auto sonuc = deneme::HamIstek(
        port, "GET " + hedef + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                  "\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(sonuc.cevap);
    if (!sonuc.cevap) return {};
    EXPECT_EQ(sonuc.cevap->durum, 200);
    return sonuc.cevap->govde;
  }

  std::unique_ptr<Sunucu> sunucu;
  std::unique_ptr<HttpSunucusu> http;
  int port = 0;
};

// The card of the table, the first card of the page.
const GumboNode* kart(const AyrikSayfa& s) {
  const auto kartlar = s.Sinifli(GUMBO_TAG_SECTION, "kart");
  EXPECT_FALSE(kartlar.empty());
  return kartlar.empty() ? s.Kok() : kartlar[0];
}

// The customers not compared, as the list under the table gives them.
std::vector<std::string> girmeyen(const AyrikSayfa& s) {
  std::vector<std::string> m;
  for (const GumboNode* ul : s.Hepsi(GUMBO_TAG_UL, kart(s)))
    for (const std::string& li : s.Metinler(GUMBO_TAG_LI, ul)) m.push_back(li);
  return m;
}

TEST_F(Karsilastirma, AFolderWithoutFinishedMonths) {
  koy("Ada", "2026-10", "banka/banka_ekim.csv", deneme::ornekDosya("banka_ekim.csv"));
  musteri("Bora");
  isle();
  EXPECT_EQ(oku("").Ay, "");
  const AyrikSayfa s(sayfa(""));
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_SELECT).empty());
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_TABLE).empty());
  EXPECT_TRUE(girmeyen(s).empty());
  EXPECT_EQ(s.Metinler(GUMBO_TAG_H1), std::vector<std::string>{"Müşteriler yan yana"});
  EXPECT_EQ(s.Metinler(GUMBO_TAG_P, kart(s)),
            std::vector<std::string>{
                "Karşılaştırılacak ay yok. Panodaki \"Bütün ayları işle\" düğmesiyle müşterilerin "
                "aylarını işleyin; dosyası tam olan ve raporu çıkan aylar burada yan yana "
                "görünür."});
  // The way back keeps the folder.
  const GumboNode* geri = s.Baglanti("Panoya dön");
  ASSERT_NE(geri, nullptr);
  EXPECT_EQ(AyrikSayfa::Nitelik(geri, "href"), kok() + "pano?klasor=" + SorguKodla(yol()));
}

TEST_F(Karsilastirma, AFolderThatDoesNotOpenGoesToTheHomePage) {
  const AyrikSayfa s(sayfa("", yol() + "/yok"));
  const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "hata");
  ASSERT_EQ(kutu.size(), 1u);
  EXPECT_TRUE(AyrikSayfa::Metin(kutu[0]).starts_with("Çalışma klasörü: klasör bulunamadı: "))
      << AyrikSayfa::Metin(kutu[0]);
}

TEST_F(Karsilastirma, RowsByTheChangeOfTheAmountToAsk) {
  for (const char* m : {"Ada", "Bora", "Cem"}) {
    tamAy(m, "2026-09");
    tamAy(m, "2026-10");
  }
  tamAy("Deniz", "2026-10");  // no month folder before it
  koy("Ekin", "2026-10", "banka/banka_ekim.csv", deneme::ornekDosya("banka_ekim.csv"));
  tamAy("Fatma", "2026-11");
  isle();

  // The amount to ask grows by 10,00 TL for Ada and falls by 5,00 TL for Bora; Cem's
  // previous month stopped.
  const auto artir = [](std::int64_t kurus) {
    return [kurus](calisma::Ozet& o) { *o.DenetimTutarKurus += kurus; };
  };
  degistir("Ada", "2026-10", artir(1000));
  degistir("Bora", "2026-10", artir(-500));
  degistir("Cem", "2026-09", [](calisma::Ozet& o) {
    o.Durum = "durdu";
    o.Hata = "banka ekstresi okunamadı";
  });
  // Ada's commission share: 12,4 % after 11,9 %.
  degistir("Ada", "2026-09", [](calisma::Ozet& o) {
    o.Saglama = {satir("trendyol", "Sale", 10, 100000, 0)};
    o.KomisyonKurus = 11900;
    o.KomisyonVarsayim = false;
  });
  degistir("Ada", "2026-10", [](calisma::Ozet& o) {
    o.Saglama = {satir("trendyol", "Sale", 10, 100000, 0)};
    o.KomisyonKurus = 12400;
    o.KomisyonVarsayim = false;
  });
  // A line of a type the table lacks, however many rows it counts.
  degistir("Deniz", "2026-10", [](calisma::Ozet& o) {
    o.Saglama.push_back(satir("trendyol", "Yeni Bir Tür", 12, std::nullopt, std::nullopt));
  });
  // Files brought after the run leave the month's figures as they were made.
  koy("Bora", "2026-10", "banka/sonradan.csv", deneme::ornekDosya("banka_ekim.csv"));
  // Fatma's only finished month goes stale by her settings.
  calisma::DenetimAyari ayar;
  ayar.Esikler.EnAzSatir = 7;
  ASSERT_TRUE(ac()->DenetimAyariYaz("Fatma", ayar));

  // A month nobody finished: the newest finished month instead.
  karsilastirmaVerisi v = oku("2026-08");
  EXPECT_EQ(v.Ay, "2026-10");
  EXPECT_EQ(v.AyAdi, "Ekim 2026");
  EXPECT_EQ(v.OncekiAyAdi, "Eylül 2026");
  std::vector<std::string> aylar;
  for (const aySecenegi& a : v.Aylar) aylar.push_back(a.Deger);
  EXPECT_EQ(aylar, (std::vector<std::string>{"2026-10", "2026-09"}));

  const AyrikSayfa s(sayfa("2026-08"));
  EXPECT_EQ(s.Metinler(GUMBO_TAG_H1), std::vector<std::string>{"Müşteriler yan yana: Ekim 2026"});
  const auto secenekler = s.Hepsi(GUMBO_TAG_OPTION, s.Hepsi(GUMBO_TAG_SELECT).at(0));
  ASSERT_EQ(secenekler.size(), 2u);
  EXPECT_EQ(AyrikSayfa::Nitelik(secenekler[0], "value"), "2026-10");
  EXPECT_EQ(AyrikSayfa::Nitelik(secenekler[0], "selected"), "");
  EXPECT_EQ(AyrikSayfa::Nitelik(secenekler[1], "selected"), "<yok>");

  const auto tbody = s.Hepsi(GUMBO_TAG_TBODY);
  ASSERT_EQ(tbody.size(), 1u);
  std::vector<std::vector<std::string>> tablo;
  for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, tbody[0])) {
    std::vector<std::string> hucreler{AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_BUTTON, tr).at(0))};
    for (const std::string& h : s.Metinler(GUMBO_TAG_TD, tr)) hucreler.push_back(h);
    tablo.push_back(hucreler);
  }
  ASSERT_EQ(tablo.size(), 4u);
  // Rises first, then falls, then the rows without a change in name order.
  EXPECT_EQ(tablo[0][0], "Ada");
  EXPECT_EQ(tablo[0][8], "+10,00");
  EXPECT_EQ(tablo[1][0], "Bora");
  EXPECT_EQ(tablo[1][8], "\u22125,00");
  EXPECT_EQ(tablo[2][0], "Cem");
  EXPECT_EQ(tablo[2][8], "önceki ay tamamlanmadı");
  EXPECT_EQ(tablo[3][0], "Deniz");
  EXPECT_EQ(tablo[3][8], "önceki ay yok");
  // Ada's commission share and its rise.
  EXPECT_EQ(tablo[0][1], "12,4");
  EXPECT_EQ(tablo[0][2], "+0,5 arttı");
  // One minus sign for every figure of the page.
  for (const auto& satir : tablo)
    for (const std::string& h : satir)
      for (std::size_t i = h.find('-'); i != std::string::npos; i = h.find('-', i + 1))
        EXPECT_FALSE(i + 1 < h.size() && h[i + 1] >= '0' && h[i + 1] <= '9') << h;
  // Bora's files changed after its run: its figures stay, marked as the dashboard marks
  // them.
  std::vector<std::string> rozetler;
  for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, tbody[0])) {
    const auto r = s.Sinifli(GUMBO_TAG_SPAN, "rozet", tr);
    rozetler.push_back(r.empty() ? "" : std::string(temel::Kirp(AyrikSayfa::Metin(r[0]))));
  }
  EXPECT_EQ(rozetler, (std::vector<std::string>{"", "Dosyalar değişti: yeniden işleyin", "", ""}));
  // Trendyol alone: no penalty class in its statements.
  EXPECT_EQ(tablo[3][4], "ekstrede ceza türü yok");
  const auto denizNotlari = s.Metinler(GUMBO_TAG_DIV, s.Hepsi(GUMBO_TAG_TR, tbody[0])[3]);
  // The sample month's commission rests on an assumption, which its cell says.
  EXPECT_EQ(denizNotlari,
            (std::vector<std::string>{"tabloda olmayan 1 tür sayılmadı",
                                      "varsayıma dayanıyor, ayın raporunun başına bakın"}));
  // The customer opens its month.
  const GumboNode* form = s.Hepsi(GUMBO_TAG_FORM, tbody[0]).at(0);
  EXPECT_EQ(AyrikSayfa::Nitelik(form, "action"), kok() + "klasor-ac");

  EXPECT_EQ(girmeyen(s),
            (std::vector<std::string>{"Ekin: dosya eksik", "Fatma: bu ayın klasörü yok"}));

  // A month whose only finished summary went stale by settings stays shown, without rows.
  v = oku("2026-11");
  EXPECT_EQ(v.Ay, "2026-11");
  EXPECT_TRUE(v.Satirlar.empty());
  const AyrikSayfa eski(sayfa("2026-11"));
  EXPECT_TRUE(eski.Hepsi(GUMBO_TAG_TABLE).empty());
  EXPECT_TRUE(
      eski.Metinler(GUMBO_TAG_P, kart(eski)).at(0).starts_with("Karşılaştırılacak ay yok."));
  EXPECT_EQ(girmeyen(eski),
            (std::vector<std::string>{"Ada: bu ayın klasörü yok", "Bora: bu ayın klasörü yok",
                                      "Cem: bu ayın klasörü yok", "Deniz: bu ayın klasörü yok",
                                      "Ekin: bu ayın klasörü yok",
                                      "Fatma: ayarlar değişti, yeniden işleyin"}));
}

TEST_F(Karsilastirma, ExtremeAmountsReadFromDisk) {
  tamAy("Uç", "2026-09");
  tamAy("Uç", "2026-10");
  isle();
  degistir("Uç", "2026-09", [](calisma::Ozet& o) {
    o.Saglama = {satir("trendyol", "Sale", 1, 1, 0)};
    o.KomisyonKurus = kEnBuyuk;
    o.DenetimTutarKurus = kEnKucuk;
  });
  degistir("Uç", "2026-10", [](calisma::Ozet& o) {
    o.Saglama = {satir("trendyol", "Sale", 1, kEnBuyuk, 0)};
    o.KomisyonKurus = kEnKucuk;
    o.DenetimTutarKurus = kEnBuyuk;
  });
  const karsilastirmaVerisi v = oku("2026-10");
  ASSERT_EQ(v.Satirlar.size(), 1u);
  const karsilastirmaSatiri& r = v.Satirlar[0];
  EXPECT_EQ(r.KomisyonOrani, "\u2212100,0");
  // -1000 tenths of a point now against 9223372036854775807000 a month before.
  EXPECT_EQ(r.KomisyonDegisim, "\u2212922337203685477580800,0");
  EXPECT_EQ(r.KomisyonYon, -1);
  EXPECT_TRUE(r.degisimVar);
}

}  // namespace
}  // namespace arayuz
