/*
 * Exercises customer panel generation end to end. Each test fills a working folder with months for
 * the customer Deniz, processes them and posts the panel request to a live server. It then parses
 * the returned page and the downloaded file with Gumbo. The checks cover which months appear and
 * in what order, what keeps a month without figures and whether it is offered for processing, what
 * the file may reach outside itself, file naming by day, and how long downloads stay available.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/musteri/panel_ic.h"
#include "arayuz/sayfa_test.h"
#include "ornek/ornek.h"
#include "temel/bicim.h"
#include "temel/ozet.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::HamCevap;

// Collects the text of every element with the given tag and class, in document order.
std::vector<std::string> metinler(const AyrikSayfa& s, GumboTag etiket, std::string_view sinif) {
  std::vector<std::string> m;
  for (const GumboNode* d : s.Sinifli(etiket, sinif)) m.push_back(AyrikSayfa::Metin(d));
  return m;
}

// The month keys of the file's month sections, in order.
std::vector<std::string> aySiralari(const AyrikSayfa& s) {
  // Yields ids such as "ay-2026-10", newest first as the file writes them.
  std::vector<std::string> aylar;
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_DETAILS, "ay"))
    aylar.push_back(AyrikSayfa::Nitelik(d, "id"));
  return aylar;
}

// A working folder whose customer Deniz has processed months, and the server.
class PanelTesti : public deneme::CalismaKlasoru {
 protected:
  // The panel page of a POST, followed to its stored page.
  std::string panelSayfasi() {
    const HamCevap c =
        canli.Izle(canli.Gonder("musteri-paneli", {{"klasor", yol()}, {"musteri", "Deniz"}}));
    // A wrong status is only an expectation, so the body is still returned and later checks can
    // report what the page said.
    EXPECT_EQ(c.durum, 200);
    return c.govde;
  }
  // The download link of a written panel's page.
  std::string indirmeYolu(const AyrikSayfa& s) {
    // An empty result means the page offered no download, which is how the tests detect that no
    // panel was written.
    for (const GumboNode* a : s.Hepsi(GUMBO_TAG_A))
      if (AyrikSayfa::Metin(a) == "Dosyayı indir") return AyrikSayfa::Nitelik(a, "href");
    return {};
  }
  std::vector<fs::path> paneller(const std::string& musteri = "Deniz") {
    std::vector<fs::path> p;
    // A missing panel folder gives an empty list. The names are sorted so comparisons do not
    // depend on directory order.
    const fs::path klasor = g / "musteriler" / musteri / "panel";
    if (fs::exists(klasor))
      for (const auto& d : fs::directory_iterator(klasor)) p.push_back(d.path().filename());
    std::ranges::sort(p);
    return p;
  }

  deneme::CanliSunucu canli;
};

TEST_F(PanelTesti, TwelveNewestMonthsWithTheirFiguresInOneSelfContainedFile) {
  for (int i = 0; i < 15; ++i) {
    // i runs 0..14. For example, i=0 gives ay=8, year 2025+7/12=2025, month 7%12+1=8, so
    // "2025-08". i=14 gives ay=22, year 2026, month 21%12+1=10, so "2026-10".
    const int ay = 8 + i;  // 2025-08 … 2026-10
    tamAy("Deniz", temel::Bicimle("%04d-%02d", 2025 + (ay - 1) / 12, (ay - 1) % 12 + 1));
  }
  isle();
  // A logo and a brand name are written, so the file must embed the logo as a data image and name
  // the agency in its footer.
  sistem::deneme::dosyaYaz(g / "logo.png", ornek::ajans::Logo());
  sistem::deneme::dosyaYaz(g / "marka.json", R"({"ad": "Yıldız Muhasebe", "logo": "logo.png"})");

  const AyrikSayfa sayfa(panelSayfasi());
  const std::string yolu = indirmeYolu(sayfa);
  ASSERT_FALSE(yolu.empty());
  // All months have figures, so no processing form is expected.
  EXPECT_EQ(metinler(sayfa, GUMBO_TAG_FORM, "panel-isle"), std::vector<std::string>{});
  const HamCevap dosya = canli.Iste("GET", yolu);
  ASSERT_EQ(dosya.durum, 200);
  ASSERT_NE(dosya.Baslik("Content-Disposition"), nullptr);
  // The date in the name is the server's current day. The same name is then expected on disk with
  // identical bytes.
  EXPECT_EQ(*dosya.Baslik("Content-Disposition"),
            "attachment; filename=deniz-panel-2026-10-05.html");
  ASSERT_EQ(paneller(), std::vector<fs::path>{"deniz-panel-2026-10-05.html"});
  EXPECT_EQ(sistem::deneme::dosyaOku(g / "musteriler/Deniz/panel/deniz-panel-2026-10-05.html"),
            dosya.govde);

  const AyrikSayfa s(dosya.govde);
  std::vector<std::string> beklenen;
  // i from 14 down to 3 gives the twelve newest months, newest first. i=0..2 (2025-08 to 2025-10)
  // fall outside kPanelAySiniri.
  for (int i = 14; i >= 3; --i) {
    const int ay = 8 + i;
    beklenen.push_back(temel::Bicimle("ay-%04d-%02d", 2025 + (ay - 1) / 12, (ay - 1) % 12 + 1));
  }
  EXPECT_EQ(aySiralari(s), beklenen);
  // The three oldest appear nowhere.
  for (const char* eski :
       {"2025-08", "2025-09", "2025-10", "Ağustos 2025", "Eylül 2025", "Ekim 2025"})
    EXPECT_EQ(dosya.govde.find(eski), std::string::npos) << eski;
  // Twelve months with figures, then the total.
  const auto aylar = s.Sinifli(GUMBO_TAG_TABLE, "aylar");
  ASSERT_EQ(aylar.size(), 1u);
  // 14 rows: the header, twelve months and the total.
  EXPECT_EQ(s.Hepsi(GUMBO_TAG_TR, aylar[0]).size(), 14u);

  // Nothing reaches outside the file: its policy, no script, only a data image.
  bool politika = false;
  for (const GumboNode* m : s.Hepsi(GUMBO_TAG_META))
    politika = politika || (AyrikSayfa::Nitelik(m, "http-equiv") == "Content-Security-Policy" &&
                            AyrikSayfa::Nitelik(m, "content") ==
                                "default-src 'none'; style-src 'unsafe-inline'; img-src data:; "
                                "base-uri 'none'; form-action 'none'");
  EXPECT_TRUE(politika);
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_SCRIPT).empty());
  const auto kutu = s.Hepsi(GUMBO_TAG_INPUT);
  ASSERT_EQ(kutu.size(), 1u);  // the theme switch, which needs no script
  EXPECT_EQ(AyrikSayfa::Nitelik(kutu[0], "id"), "koyu-tema");
  EXPECT_EQ(AyrikSayfa::Nitelik(kutu[0], "type"), "checkbox");
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_A).empty());
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_LINK).empty());
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_FORM).empty());
  const auto img = s.Hepsi(GUMBO_TAG_IMG);
  ASSERT_EQ(img.size(), 1u);
  EXPECT_TRUE(AyrikSayfa::Nitelik(img[0], "src").starts_with("data:image/png;base64,"));
  // No `url(` in the styles and no "://" anywhere, so nothing can be fetched from the network.
  EXPECT_EQ(dosya.govde.find("url("), std::string::npos);
  EXPECT_EQ(dosya.govde.find("://"), std::string::npos);
  ASSERT_EQ(s.Hepsi(GUMBO_TAG_FOOTER).size(), 1u);
  EXPECT_TRUE(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_FOOTER)[0])
                  .starts_with("Hazırlayan: Yıldız Muhasebe · "));
}

TEST_F(PanelTesti, MonthsWithoutTrustworthyFiguresAreShownWithoutThem) {
  tamAy("Deniz", "2026-08");
  tamAy("Deniz", "2026-09");
  tamAy("Deniz", "2026-10");
  isle();
  auto k = ac();
  // September's summary is current but holds other figures than its files give now.
  auto eylul = k->OzetOku("Deniz", "2026-09");
  ASSERT_TRUE(eylul);
  // Adding 100 kuruş makes the stored summary differ from what the files give now. September must
  // then lose its figures and become a month processing can mend.
  eylul->Toplamlar->BeklenenKurus += 100;
  ASSERT_TRUE(k->ozetYaz(*eylul));

  const std::string govde = panelSayfasi();
  const AyrikSayfa s(govde);
  const std::string yolu = indirmeYolu(s);
  ASSERT_FALSE(yolu.empty());
  EXPECT_EQ(metinler(s, GUMBO_TAG_UL, "rakamsiz"),
            std::vector<std::string>{
                "Eylül 2026: panodaki özet, ayın dosyalarından şimdi hesaplananla aynı değil"});
  const auto isle = s.Sinifli(GUMBO_TAG_FORM, "panel-isle");
  ASSERT_EQ(isle.size(), 1u);
  // Only September is offered, so the form carries exactly one `ay` field.
  EXPECT_EQ(deneme::FormAlanlari(govde, "pano-calistir"),
            (deneme::Alanlar{{"klasor", yol()}, {"musteri", "Deniz"}, {"ay", "2026-09"}}));
  const AyrikSayfa dosya(canli.Iste("GET", yolu).govde);
  EXPECT_EQ(aySiralari(dosya),
            (std::vector<std::string>{"ay-2026-10", "ay-2026-09", "ay-2026-08"}));
  const auto aylar = dosya.Sinifli(GUMBO_TAG_TABLE, "aylar");
  ASSERT_EQ(aylar.size(), 1u);
  EXPECT_EQ(dosya.Hepsi(GUMBO_TAG_TR, aylar[0]).size(), 4u);  // header, two months, total
  // Index 1 is September, because the sections run 10, 09, 08.
  const GumboNode* rakamsiz = dosya.Sinifli(GUMBO_TAG_DETAILS, "ay")[1];
  EXPECT_EQ(dosya.Metinler(GUMBO_TAG_P, rakamsiz),
            std::vector<std::string>{
                "Bu ayın rakamları henüz hazır değil. Ayrıntıyı ajansınıza sorabilirsiniz."});

  // The settings change after every month was processed: no month has figures, nothing
  // is written, and every month is offered for processing.
  calisma::DenetimAyari ayar;
  // Changing a threshold after processing makes every month's figures stale with the same reason.
  // No month has figures, so nothing may be written.
  ayar.Esikler.EnAzSatir = 7;
  ASSERT_TRUE(k->DenetimAyariYaz("Deniz", ayar));
  const std::vector<fs::path> once = paneller();
  const AyrikSayfa bos(panelSayfasi());
  EXPECT_TRUE(indirmeYolu(bos).empty());
  // The folder listing before and after must match: the empty panel leaves no file.
  EXPECT_EQ(paneller(), once);
  const std::string ayarlar =
      ": ayarlar değişti: müşterinin ayarları ya da profili ay işlendikten sonra değişti";
  EXPECT_EQ(metinler(bos, GUMBO_TAG_UL, "rakamsiz"),
            std::vector<std::string>{"Ekim 2026" + ayarlar + "Eylül 2026" + ayarlar +
                                     "Ağustos 2026" + ayarlar});
  const auto uyari = bos.Sinifli(GUMBO_TAG_DIV, "uyari");
  ASSERT_EQ(uyari.size(), 1u);
  EXPECT_EQ(bos.Metinler(GUMBO_TAG_P, uyari[0]).at(0),
            "Panel hazırlanmadı: müşterinin 3 ayından hiçbirinin rakamları hazır değil. Boş bir "
            "dosya müşterinize gitmesin diye yazılmadı.");
  EXPECT_EQ(bos.Sinifli(GUMBO_TAG_FORM, "panel-isle").size(), 1u);
}

TEST_F(PanelTesti, MissingBankStatementsWriteNothingAndOfferNoProcessing) {
  // Only payment and marketplace files, with no bank statement, give "dosya eksik". That reason
  // cannot be mended by processing, so Isle is false and no form appears.
  koy("Deniz", "2026-10", "odeme/iyzico/iyzico_ekim.csv", deneme::ornekDosya("iyzico_ekim.csv"));
  koy("Deniz", "2026-10", "pazaryeri/trendyol/trendyol_ekim.csv",
      deneme::ornekDosya("trendyol_ekim.csv"));
  isle();
  // The direct call still fills the result: the name it would have used, the month count and empty
  // data, beside the error.
  auto [sonuc, hata] = canli.sunucu().MusteriPaneliYaz(yol(), "Deniz");
  ASSERT_TRUE(hata);
  EXPECT_TRUE(hata->Mi(ErrPanelRakamsiz));
  ASSERT_EQ(sonuc.Rakamsiz.size(), 1u);
  EXPECT_FALSE(sonuc.Rakamsiz[0].Isle);
  EXPECT_TRUE(sonuc.Rakamsiz[0].Neden.starts_with("dosya eksik: ")) << sonuc.Rakamsiz[0].Neden;
  // The error text is the error's name followed by each month and its reason in parentheses.
  EXPECT_EQ(hata->Metin(),
            std::string(ErrPanelRakamsiz.ad) + " (Ekim 2026: " + sonuc.Rakamsiz[0].Neden + ")");
  EXPECT_EQ(sonuc.Ad, "deniz-panel-2026-10-05.html");
  EXPECT_EQ(sonuc.Aylar, 1);
  EXPECT_TRUE(sonuc.Veri.empty());

  const AyrikSayfa s(panelSayfasi());
  EXPECT_EQ(metinler(s, GUMBO_TAG_UL, "rakamsiz"),
            std::vector<std::string>{"Ekim 2026: " + sonuc.Rakamsiz[0].Neden});
  EXPECT_TRUE(s.Sinifli(GUMBO_TAG_FORM, "panel-isle").empty());
  EXPECT_TRUE(indirmeYolu(s).empty());
  EXPECT_TRUE(paneller().empty());
}

TEST_F(PanelTesti, OneFilePerDayAndTheLastTwentyPanelsToDownload) {
  tamAy("Deniz", "2026-10");
  isle();
  // A brand file without a logo.
  sistem::deneme::dosyaYaz(g / "marka.json", R"({"ad": "Yıldız Muhasebe"})");
  const AyrikSayfa ilk(panelSayfasi());
  const std::string ilkYol = indirmeYolu(ilk);
  const AyrikSayfa dosya(canli.Iste("GET", ilkYol).govde);
  EXPECT_TRUE(dosya.Hepsi(GUMBO_TAG_IMG).empty());
  // No brand at all: no name either.
  fs::remove(g / "marka.json");
  // Twenty more panels push the first download out, so its address gives 404 while the newest
  // works.
  for (int i = 0; i < 20; ++i) panelSayfasi();
  EXPECT_EQ(canli.Iste("GET", ilkYol).durum, 404);
  const AyrikSayfa son(panelSayfasi());
  const HamCevap sonDosya = canli.Iste("GET", indirmeYolu(son));
  ASSERT_EQ(sonDosya.durum, 200);
  EXPECT_EQ(sonDosya.govde.find("Hazırlayan: "), std::string::npos);
  EXPECT_TRUE(AyrikSayfa(sonDosya.govde).Hepsi(GUMBO_TAG_IMG).empty());
  // An Id the server never issued also gives 404.
  EXPECT_EQ(canli.Iste("GET", canli.Kok() + "musteri-paneli/0123456789abcdef/dosya").durum, 404);

  // The same day replaces the file; another day's stays.
  EXPECT_EQ(paneller(), std::vector<fs::path>{"deniz-panel-2026-10-05.html"});
  // A server whose clock reads the next day writes a second file beside the first.
  auto ertesi =
      Sunucu::Yeni([] { return temel::Zaman::Tarih(2026, 10, 6, 9, 0, 0, 0, temel::TRT); });
  ASSERT_TRUE(ertesi);
  const auto [sonuc, hata] = (*ertesi)->MusteriPaneliYaz(yol(), "Deniz");
  ASSERT_FALSE(hata) << hata->Metin();
  EXPECT_EQ(fs::path(sonuc.Yol),
            g / "musteriler" / "Deniz" / "panel" / "deniz-panel-2026-10-06.html");
  EXPECT_EQ(paneller(),
            (std::vector<fs::path>{"deniz-panel-2026-10-05.html", "deniz-panel-2026-10-06.html"}));
}

TEST(PanelDosyaAdi, ALongSlugIsCutAndToldApartByTheName) {
  const temel::Zaman an = temel::Zaman::Tarih(2026, 10, 31, 23, 0, 0, 0, temel::TRT);
  const std::string yetmis(70, 'a');
  const std::string kesik = std::string(52, 'a') + " " + std::string(20, 'b');
  struct Durum {
    std::string musteri;
    std::string ad;
  };
  const std::vector<Durum> durumlar = {
      {"Deniz Ev Tekstil", "deniz-ev-tekstil-panel-2026-10-31.html"},
      {"", "musteri-panel-2026-10-31.html"},
      {"???", "musteri-panel-2026-10-31.html"},
      {yetmis, std::string(53, 'a') + "-" + temel::Sha256Hex(yetmis).substr(0, 6) +
                   "-panel-2026-10-31.html"},
      // The cut would end in "-": it goes before the trace.
      {kesik, std::string(52, 'a') + "-" + temel::Sha256Hex(kesik).substr(0, 6) +
                  "-panel-2026-10-31.html"},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(panelDosyaAdi(d.musteri, an), d.ad) << d.musteri;
}

}  // namespace
}  // namespace arayuz
