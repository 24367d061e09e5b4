/*
 * Tests the navigation pieces: neighbour months read from a temporary working folder, the
 * breadcrumb, month navigation and primary action of a saved report, the file-name prefix and the
 * job-card tables. A live HTTP server on a free port checks how a request supplies the working
 * folder. The AyKlasoru fixture builds a folder tree in a temporary directory with small
 * placeholder statement files, so a month's completeness follows only from which files exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ham_test.h"
#include "arayuz/ortak/gezinti_ic.h"
#include "arayuz/sunucu_test.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::GeciciKlasor;

// A working folder whose months hold empty statement files of the kinds named.
class AyKlasoru : public ::testing::Test {
 protected:
  // Creates musteriler/<customer>/<month>, adding a bank file under banka and a statement file
  // under pazaryeri when asked. Leaving either out makes the month incomplete.
  void ay(const std::string& musteri, const std::string& ay, bool banka, bool pazaryeri) {
    const fs::path p = g / ("musteriler/" + musteri + "/" + ay);
    fs::create_directories(p);
    if (banka) dosya(p / "banka" / "hesap.csv");
    if (pazaryeri) dosya(p / "pazaryeri" / "trendyol" / "ekstre.csv");
  }
  // The parent directories are created first, because the file sits one or more levels below the
  // month.
  static void dosya(const fs::path& p) {
    fs::create_directories(p.parent_path());
    sistem::deneme::dosyaYaz(p, "a;b\n1;2\n");
  }
  std::string klasor() const { return g.yol().string(); }

  GeciciKlasor g;
};

// Reduces a neighbour to its month key. On the way it checks that the display name is the one
// stopaj::AyAdi gives for that key.
std::optional<std::string> ayOf(const std::optional<ayGecis>& a) {
  if (!a) return std::nullopt;
  EXPECT_EQ(a->Ad, stopaj::AyAdi(a->Ay));
  return a->Ay;
}

// 2026-09 has no bank file, so it is never offered: 2026-08 gets no next month and 2026-10 no
// previous month.
TEST_F(AyKlasoru, KomsuAylarOffersCompleteNeighboursReadAfresh) {
  ay("Deniz", "2026-08", true, true);
  ay("Deniz", "2026-09", false, true);  // no bank file
  ay("Deniz", "2026-10", true, true);
  ay("Deniz", "2026-11", true, true);

  auto [once, sonra] = komsuAylar(klasor(), "Deniz", "2026-08");
  EXPECT_EQ(ayOf(once), std::nullopt);   // the first month
  EXPECT_EQ(ayOf(sonra), std::nullopt);  // its neighbour lacks a bank file
  std::tie(once, sonra) = komsuAylar(klasor(), "Deniz", "2026-10");
  EXPECT_EQ(ayOf(once), std::nullopt);
  EXPECT_EQ(ayOf(sonra), "2026-11");
  std::tie(once, sonra) = komsuAylar(klasor(), "Deniz", "2026-11");
  EXPECT_EQ(ayOf(once), "2026-10");
  EXPECT_EQ(ayOf(sonra), std::nullopt);

  // A month made after the first call shows at the next.
  ay("Deniz", "2026-12", true, true);
  // The month added after the earlier calls is found, because each call reads the folder again.
  std::tie(once, sonra) = komsuAylar(klasor(), "Deniz", "2026-11");
  EXPECT_EQ(ayOf(sonra), "2026-12");

  // Each case gives an empty pair: an unknown month, an unknown customer, a customer name that
  // climbs out of the folder, an empty folder path and a folder that does not exist.
  for (auto [k, m, a] :
       {std::tuple{klasor(), "Deniz", "2027-01"}, std::tuple{klasor(), "Yok", "2026-10"},
        std::tuple{klasor(), "../Deniz", "2026-10"}, std::tuple{std::string(), "Deniz", "2026-10"},
        std::tuple{klasor() + "/yok", "Deniz", "2026-10"}}) {
    auto [o, s] = komsuAylar(k, m, a);
    EXPECT_FALSE(o || s) << k << " " << m << " " << a;
  }
}

// A folder month's breadcrumb puts the customer and month in Kim and offers the month switch.
// 2026-09 is its only neighbour, before it.
TEST_F(AyKlasoru, IzOfAFolderMonth) {
  ay("Deniz", "2026-09", true, true);
  ay("Deniz", "2026-10", true, true);
  kayitliRapor r;
  r.Klasor = klasor();
  r.Musteri = "Deniz";
  r.Ay = "2026-10";

  // On a sub page, the report entry of the month navigation is not marked current.
  auto iz = r.iz("abc", "İtiraz dosyası", {});
  ASSERT_TRUE(iz);
  EXPECT_EQ(iz->Klasor, klasor());
  EXPECT_EQ(iz->Kim, "Deniz, Ekim 2026");
  EXPECT_EQ(iz->Musteri, "Deniz");
  EXPECT_EQ(ayOf(iz->Onceki), "2026-09");
  EXPECT_EQ(ayOf(iz->Sonraki), std::nullopt);
  ASSERT_TRUE(iz->Gezinti);
  EXPECT_FALSE(iz->Gezinti->Rapor.Simdi);

  // With steps between, the navigation marks the first of them.
  iz = r.iz("abc", "Mektup", {{"Ürün kârlılığı", "rapor/abc/urunler"}});
  ASSERT_TRUE(iz && iz->Gezinti);
  // The step here is the product profitability page, the last page of the last group, and it is
  // marked current in place of the page named Mektup.
  EXPECT_TRUE(iz->Gezinti->Gruplar.back().Sayfalar.back().Simdi);

  // A candidate gets no month switch; an upload no breadcrumb at all.
  r.Aday = true;
  iz = r.iz("abc", "", {});
  ASSERT_TRUE(iz);
  EXPECT_EQ(iz->Musteri, "");
  EXPECT_FALSE(iz->Onceki);
  r.Klasor.clear();
  EXPECT_FALSE(r.iz("abc", "", {}));
}

// Walks Adimlar through its cases: Once alone, Kim without Sayfa as an unlinked last step, and the
// full trail with Kim linking to rapor/abc. Clearing Rapor then leaves the Kim step unlinked.
TEST(YolIzi, Adimlar) {
  const auto adlar = [](const yolIzi& iz) {
    std::vector<std::string> s;
    for (const izAdimi& a : iz.Adimlar()) s.push_back(a.Ad + "|" + a.Yol);
    return s;
  };
  yolIzi iz;
  iz.Once = {{"Adaylar", "adaylar"}};
  EXPECT_EQ(adlar(iz), (std::vector<std::string>{"Adaylar|adaylar"}));
  iz.Kim = "Deniz, Ekim 2026";
  EXPECT_EQ(adlar(iz), (std::vector<std::string>{"Adaylar|adaylar", "Deniz, Ekim 2026|"}));
  iz.Rapor = "abc";
  iz.Sayfa = "Mektup";
  iz.Ara = {{"İtiraz dosyası", "rapor/abc/itiraz"}};
  EXPECT_EQ(adlar(iz), (std::vector<std::string>{"Adaylar|adaylar", "Deniz, Ekim 2026|rapor/abc",
                                                 "İtiraz dosyası|rapor/abc/itiraz", "Mektup|"}));
  iz.Rapor.clear();
  EXPECT_EQ(adlar(iz)[1], "Deniz, Ekim 2026|");
}

// Flattens the navigation to one string per page, "group/icon: name|path", with * on the current
// page, so a whole layout compares in one assertion.
std::vector<std::string> sayfalar(const ayGezintisi& g) {
  std::vector<std::string> s{g.Rapor.Ad + "|" + g.Rapor.Yol + (g.Rapor.Simdi ? "*" : "")};
  for (const sayfaGrubu& grup : g.Gruplar)
    for (const aySayfasi& a : grup.Sayfalar)
      s.push_back(grup.Ad + "/" + grup.Simge + ": " + a.Ad + "|" + a.Yol + (a.Simdi ? "*" : ""));
  return s;
}

TEST(KayitliRapor, AyGezintisiShowsAGroupOnlyWithAPage) {
  kayitliRapor r;
  // An empty report shows only the report page, marked current, and the ajans group's product
  // page. The other groups appear once the fields set below give them pages.
  EXPECT_EQ(sayfalar(r.ayGezintisiOf("id", "")),
            (std::vector<std::string>{"Mutabakat raporu|rapor/id*",
                                      "Ajansın kendi işi/ajans: Ürün kârlılığı|rapor/id/urunler"}));

  r.Klasor = "/k";
  r.Rapor.Denetim.Bulgular.emplace_back();
  r.Rapor.Cizelge.Kesinti.emplace_back();
  r.Rapor.PazaryeriVar = true;
  EXPECT_EQ(sayfalar(r.ayGezintisiOf("id", "Beyan sağlaması")),
            (std::vector<std::string>{
                "Mutabakat raporu|rapor/id",
                "Platforma sorulacaklar/platforma: İtiraz dosyası|rapor/id/itiraz",
                "Müşteriye gidenler/musteri: Müşteri raporu|rapor/id/musteri",
                "Mali müşavire gidenler/musavir: Stopaj çizelgesi|rapor/id/stopaj-cizelgesi",
                "Mali müşavire gidenler/musavir: Beyan sağlaması|rapor/id/beyan*",
                "Ajansın kendi işi/ajans: Ürün kârlılığı|rapor/id/urunler"}));
  // A group name is not a page name, so no page is marked current and all four groups still show.
  EXPECT_EQ(r.ayGezintisiOf("id", "Mali müşavire gidenler").Gruplar.size(), 4u);
  // The current page by its exact name only.
  for (const sayfaGrubu& g : r.ayGezintisiOf("id", "beyan sağlaması").Gruplar)
    for (const aySayfasi& a : g.Sayfalar) EXPECT_FALSE(a.Simdi) << a.Ad;

  // For a candidate, the customer group lists the pre-review where the customer report stood.
  r.Aday = true;
  EXPECT_EQ(sayfalar(r.ayGezintisiOf("id", ""))[2],
            "Müşteriye gidenler/musteri: Ön inceleme|rapor/id/on-inceleme");
}

// The primary action goes from nothing for an upload, to the customer report for a folder month,
// to the pre-review for a candidate. It becomes the dispute file only once a finding comes with an
// amount in Siniflar[1].
TEST(KayitliRapor, Birincil) {
  kayitliRapor r;
  EXPECT_FALSE(r.birincil("id"));  // an upload with nothing to dispute
  r.Klasor = "/k";
  auto b = r.birincil("id");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Yol, "rapor/id/musteri");
  EXPECT_EQ(b->Ad, "Müşteri raporunu aç");
  r.Aday = true;
  b = r.birincil("id");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Yol, "rapor/id/on-inceleme");
  EXPECT_EQ(b->Simge, "musteri");

  // Something to dispute, but nothing to ask: still the pre-review.
  r.Rapor.Denetim.Bulgular.emplace_back();
  EXPECT_EQ(r.birincil("id")->Yol, "rapor/id/on-inceleme");
  r.Rapor.Siniflar[1].Tutar = 500;
  b = r.birincil("id");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Yol, "rapor/id/itiraz");
  EXPECT_EQ(b->Simge, "platforma");
}

// The prefix joins customer and month with hyphens, turning the blank in the customer name into a
// hyphen. It is empty when neither is set.
TEST(KayitliRapor, KimAndDosyaOneki) {
  kayitliRapor r;
  EXPECT_EQ(r.dosyaOneki(), "");
  r.Ay = "2026-10";
  EXPECT_EQ(r.dosyaOneki(), "2026-10-");
  EXPECT_EQ(r.kim(), "Ekim 2026");
  r.Musteri = "Deniz Ticaret";
  EXPECT_EQ(r.dosyaOneki(), "Deniz-Ticaret-2026-10-");
  EXPECT_EQ(r.kim(), "Deniz Ticaret, Ekim 2026");
  r.Ay.clear();
  EXPECT_EQ(r.dosyaOneki(), "Deniz-Ticaret-");
}

// With neither dashboard nor folder, the tools open the sample agency; a folder or the dashboard
// turns that off.
TEST(IsKartlari, TablesAndTheSampleAgencyChoice) {
  const auto v = isKartlariOf("/t/", "", false, false, 0);
  EXPECT_TRUE(v.Ornekle);
  ASSERT_EQ(v.Kartlar.size(), 4u);
  EXPECT_EQ(v.Kartlar[1].Kimlik, "musteri");
  ASSERT_EQ(v.Kartlar[1].Araclar.size(), 3u);
  EXPECT_EQ(v.Kartlar[1].Araclar[2].Kod, "adaylar");
  EXPECT_FALSE(isKartlariOf("/t/", "/k", false, false, 0).Ornekle);
  EXPECT_FALSE(isKartlariOf("/t/", "", true, false, 0).Ornekle);

  // Every card's tool is in the tool table but the two with pages of their own.
  for (const isKarti& k : isKartlari())
    for (const isAraci& a : k.Araclar)
      EXPECT_EQ(aracBul(a.Kod) == nullptr, a.Kod == "adaylar" || a.Kod == "karsilastirma") << a.Kod;
  // panel is chosen per customer and paket.zip per month, as the Ay flags of the tool table say.
  ASSERT_NE(aracBul("panel"), nullptr);
  EXPECT_FALSE(aracBul("panel")->Ay);
  EXPECT_TRUE(aracBul("paket.zip")->Ay);
}

// A POST stores the folder from its body in the server and answers with it. A GET only reads: its
// query folder serves that request alone, and the stored value stays as it was.
TEST(KlasorOf, APostRemembersAGetOnlyReads) {
  auto s = Sunucu::Yeni(temel::Zaman::Simdi);
  ASSERT_TRUE(s);
  Sunucu& sunucu = **s;
  auto dinleyici = Dinleyici::Ac(0);
  ASSERT_TRUE(dinleyici);
  const int port = dinleyici->Port();
  auto http = HttpSunucusu::Baslat(std::move(*dinleyici), [&](const Istek& istek) {
    return Cevap{200, {}, {}, "[" + deneme::SunucuErisimi::klasorOf(sunucu, istek) + "]"};
  });
  ASSERT_TRUE(http);
  const auto iste = [&](std::string_view baytlar) {
    auto c = deneme::HamIstek(port, baytlar).cevap;
    return c ? c->govde : "<cevap yok>";
  };

  EXPECT_EQ(iste("GET /t/pano HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n"), "[]");
  // The body decodes to " K " plus a tab, and the stored value is K, so surrounding white space is
  // trimmed.
  EXPECT_EQ(iste("POST /t/pano HTTP/1.1\r\nHost: h\r\nConnection: close\r\nContent-Type: "
                 "application/x-www-form-urlencoded\r\nContent-Length: 13\r\n\r\nklasor=+K+%09"),
            "[K]");
  EXPECT_EQ(deneme::SunucuErisimi::klasor(sunucu), "K");
  EXPECT_EQ(iste("GET /t/pano?klasor=%2Fbaska HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n"),
            "[/baska]");
  EXPECT_EQ(deneme::SunucuErisimi::klasor(sunucu), "K");
  // A query folder of only a blank counts as none, so the stored K is used.
  EXPECT_EQ(iste("GET /t/pano?klasor=+ HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n"), "[K]");
  // The folder of the address counts for a POST too when its body has none.
  EXPECT_EQ(iste("POST /t/pano?klasor=L HTTP/1.1\r\nHost: h\r\nConnection: "
                 "close\r\nContent-Length: 0\r\n\r\n"),
            "[L]");
  EXPECT_EQ(deneme::SunucuErisimi::klasor(sunucu), "L");
  (*http)->Durdur();
}

}  // namespace
}  // namespace arayuz
