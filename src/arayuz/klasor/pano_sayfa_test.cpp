/*
 * Drives the dashboard through a live server and reads the returned HTML back with gumbo, so each
 * expectation checks what a browser would draw. The helpers at the top turn a parsed page into
 * plain strings: customer names with their month rows and the footer, the texts of message boxes,
 * and button values. The PanoSayfasi fixture adds URL building and an error-box reader on top of
 * the working folder. Each test then fills the folder with customers and months, sends form posts
 * or GETs, and compares the page or the redirect target.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/pano_sayfa_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "calisma/calisma.h"
#include "sistem/gecici_test.h"
#include "temel/metin.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::CalismaKlasoru;
using deneme::CanliSunucu;
using deneme::HamCevap;
using deneme::SunucuErisimi;

// The dashboard as the browser draws it: customers with their month names and the
// footer of totals.
struct gorunum {
  std::vector<std::pair<std::string, std::vector<std::string>>> musteriler;
  std::vector<std::string> toplam;  // the figure cells of the footer
  std::string toplamBasligi;
};

// Each tbody of a "pano-tablo" table is one customer group: its first strong text is the name, or
// "" when there is none.
gorunum gorunumOf(const AyrikSayfa& s) {
  gorunum g;
  for (const GumboNode* tablo : s.Sinifli(GUMBO_TAG_TABLE, "pano-tablo")) {
    for (const GumboNode* grup : s.Hepsi(GUMBO_TAG_TBODY, tablo)) {
      const auto adlar = s.Metinler(GUMBO_TAG_STRONG, grup);
      auto& m =
          g.musteriler.emplace_back(adlar.empty() ? "" : adlar[0], std::vector<std::string>{});
      for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, grup)) {
        const auto hucreler = s.Hepsi(GUMBO_TAG_TD, tr);
        // Only rows with exactly eight cells count as month rows, and their first cell is the
        // month name; any other row in the group is skipped.
        if (hucreler.size() == 8) m.second.push_back(AyrikSayfa::Metin(hucreler[0]));
      }
    }
    for (const GumboNode* ayak : s.Hepsi(GUMBO_TAG_TFOOT, tablo)) {
      g.toplam = s.Metinler(GUMBO_TAG_TD, ayak);
      // The footer's first header cell is its title; at() throws if the footer has no th, which
      // fails the test instead of reading past the end.
      g.toplamBasligi = s.Metinler(GUMBO_TAG_TH, ayak).at(0);
    }
  }
  return g;
}

std::vector<std::string> kutuMetinleri(const AyrikSayfa& s, std::string_view sinif) {
  std::vector<std::string> m;
  // A box is a div carrying both the requested class and "kutu", so "hata" and "bilgi" boxes are
  // told apart by their second class.
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_DIV, sinif))
    if (AyrikSayfa::SinifVar(d, "kutu")) m.push_back(AyrikSayfa::Metin(d));
  return m;
}

// The buttons of the page by their text, with the value they send.
std::vector<std::string> panoDugmeleri(const AyrikSayfa& s, std::string_view metin) {
  std::vector<std::string> m;
  // Buttons are matched by their whole text, and every match contributes its value attribute, so
  // duplicates show up as repeated entries.
  for (const GumboNode* b : s.Hepsi(GUMBO_TAG_BUTTON))
    if (AyrikSayfa::Metin(b) == metin) m.push_back(AyrikSayfa::Nitelik(b, "value"));
  return m;
}

// A working folder and the program's server.
class PanoSayfasi : public CalismaKlasoru {
 protected:
  // Builds the same target that KlasorYolu::panoyaDon puts in Location, so redirects can be
  // compared to it with ==.
  std::string adres(std::string_view klasor, std::string_view ek = {}) const {
    return canli.Kok() + "pano?klasor=" + SorguKodla(klasor) + std::string(ek);
  }
  // The dashboard of the fixture's folder with more of the query.
  std::string pano(std::string_view ek = {}) const {
    // Every dashboard read must answer 200; a redirect or error fails the expectation but the body
    // is still returned.
    const HamCevap c = canli.Iste("GET", adres(yol(), ek));
    EXPECT_EQ(c.durum, 200);
    return c.govde;
  }
  std::string hataKutusu(const HamCevap& c) const {
    const AyrikSayfa s(canli.Izle(c).govde);
    const auto kutu = kutuMetinleri(s, "hata");
    // "<yok>" stands in for a missing box so a comparison fails with a readable value instead of
    // indexing an empty vector.
    return kutu.empty() ? "<yok>" : kutu[0];
  }

  CanliSunucu canli;
};

TEST(KimCoz, SplitsAtTheLastSlash) {
  const struct {
    std::string_view kim;
    std::optional<std::pair<std::string, std::string>> parcalar;
  } durumlar[] = {
      {"Ada Tekstil/2026-10", std::pair{"Ada Tekstil", "2026-10"}},
      {"A/B/2026-10", std::pair{"A/B", "2026-10"}},
      {"/2026-10", std::nullopt},
      {"Ada/", std::nullopt},
      {"Ada", std::nullopt},
      {"", std::nullopt},
  };
  // The cases follow kimCoz: a split at the last "/", so "A/B/2026-10" keeps "A/B" as the
  // customer, and none when the slash is missing, first or last.
  for (const auto& d : durumlar) EXPECT_EQ(kimCoz(d.kim), d.parcalar) << d.kim;
}

TEST_F(PanoSayfasi, CreatingAWorkingFolder) {
  const std::string bos = (g / "bos").string();
  fs::create_directories(bos);
  const std::string dolu = (g / "dolu").string();
  fs::create_directories(dolu);
  sistem::deneme::dosyaYaz(fs::path(dolu) / "not.txt", "x");
  const std::string dosya = (g / "dosya.txt").string();
  sistem::deneme::dosyaYaz(dosya, "x");
  const std::string tamYol = "Çalışma klasörü: klasörün tam yolunu yazın (ör. C:\\Ajans\\Calisma).";
  // The error for a plain file is taken from calisma::Ac itself, so the expected text follows that
  // function's wording.
  auto dosyaHatasi = calisma::Ac(dosya);
  ASSERT_FALSE(dosyaHatasi);

  const struct {
    std::string klasor;
    std::string varsayilan;
    std::string hata;  // empty: the dashboard of the folder follows
    bool hatirlanir;
  } durumlar[] = {
      {"", "1", tamYol, false},
      {"Ajans/Calisma", "", tamYol, false},
      {(g / "yeni" / "Ajans").string(), "", "", true},
      {"  " + bos + " ", "", "", true},
      {dolu, "",
       "Çalışma klasörü: " + dolu +
           " klasöründe başka dosyalar var ve bir çalışma klasörü değil. Program dolu bir klasörü "
           "çalışma klasörü yapmaz. Yeni ya da boş bir klasörün yolunu yazın.",
       true},
      {dosya, "", "Çalışma klasörü: " + dosyaHatasi.error().Metin(), true},
  };
  // The "pano" route gets "olustur"=1 below, which panoAc hands to klasorOlustur, so both routes
  // must behave alike on every case.
  for (const std::string rota : {"klasor-olustur", "pano"}) {
    for (const auto& d : durumlar) {
      SCOPED_TRACE(rota + " " + d.klasor);
      // The remembered folder is reset before each case, so an unchanged "/onceki" proves the case
      // remembered nothing.
      SunucuErisimi::klasor(canli.sunucu(), "/onceki");
      deneme::Alanlar alanlar{{"klasor", d.klasor}, {"varsayilan", d.varsayilan}};
      if (rota == "pano") alanlar.emplace_back("olustur", "1");
      const HamCevap c = canli.Gonder(rota, alanlar);
      const std::string kirpik(temel::Kirp(d.klasor));
      // A remembered path is the trimmed one; the padded empty folder expects the trimmed path
      // both here and in Location.
      EXPECT_EQ(SunucuErisimi::klasor(canli.sunucu()), d.hatirlanir ? kirpik : "/onceki");
      if (!d.hata.empty()) {
        EXPECT_EQ(hataKutusu(c), d.hata);
        continue;
      }
      ASSERT_EQ(c.durum, 303);
      EXPECT_EQ(*c.Baslik("Location"), adres(kirpik));
      EXPECT_TRUE(fs::is_directory(fs::path(kirpik) / "musteriler"));
      // Following the redirect lands on a fresh folder with no customers, which shows the
      // first-customer heading.
      const AyrikSayfa s(canli.Izle(c).govde);
      EXPECT_EQ(s.Metinler(GUMBO_TAG_H2).at(0), "İlk müşterinizi ekleyin");
    }
  }
  // A refused folder leaves the creation box ticked on the home page.
  const AyrikSayfa s(canli.Izle(canli.Gonder("klasor-olustur", {{"klasor", dolu}})).govde);
  bool isaretli = false;
  for (const GumboNode* girdi : s.Hepsi(GUMBO_TAG_INPUT))
    if (AyrikSayfa::Nitelik(girdi, "name") == "olustur")
      isaretli = AyrikSayfa::Nitelik(girdi, "checked") != "<yok>";
  EXPECT_TRUE(isaretli);
}

TEST_F(PanoSayfasi, AnExistingWorkingFolderOpensWithItsPathInTheQuery) {
  const std::string klasor = (g / "Yeni Ajans\\Ekim").string();
  ASSERT_TRUE(calisma::Ac(klasor));
  const HamCevap c = canli.Gonder("klasor-olustur", {{"klasor", klasor}});
  ASSERT_EQ(c.durum, 303);
  // The path as given: the system's separator after the temporary folder, and the
  // backslash (a separator on Windows, part of the name elsewhere) kept.
#ifdef _WIN32
  const std::string ayrac = "%5C";
#else
  const std::string ayrac = "%2F";
#endif
  // The folder part is query-encoded: the space becomes "+" and the backslash "%5C".
  EXPECT_EQ(*c.Baslik("Location"),
            canli.Kok() + "pano?klasor=" + SorguKodla(yol()) + ayrac + "Yeni+Ajans%5CEkim");
  // Opening from the home page's other form: an unknown folder suggests the box.
  const std::string yok = (g / "yok").string();
  // Without "olustur" an unknown path is refused with a hint to tick the creation box, and nothing
  // is created on disk.
  EXPECT_TRUE(hataKutusu(canli.Gonder("pano", {{"klasor", yok}}))
                  .ends_with("Klasörü program oluştursun istiyorsanız \"Bu klasör yoksa oluştur\" "
                             "kutusunu işaretleyip yeniden deneyin."));
  EXPECT_FALSE(fs::exists(yok));
  // A box emptied after that asks for a path, not about the one typed before.
  for (const std::string bos : {"", "  "})
    EXPECT_EQ(hataKutusu(canli.Gonder("pano", {{"klasor", bos}})), kYolYazin) << bos;
}

TEST_F(PanoSayfasi, AFolderTypedWithATrailingDotIsShownAsTheFolderThatExists) {
  const std::string yazilan = (g / "Yeni Ajans.").string();
  // Windows drops the dot when it makes or opens the folder.
#ifdef _WIN32
  const std::string mevcut = (g / "Yeni Ajans").string();
#else
  const std::string mevcut = yazilan;
#endif
  for (const std::string rota : {"klasor-olustur", "pano"}) {
    SCOPED_TRACE(rota);
    const HamCevap c = canli.Gonder(rota, {{"klasor", yazilan}});
    ASSERT_EQ(c.durum, 303);
    EXPECT_EQ(*c.Baslik("Location"), adres(mevcut));
    EXPECT_TRUE(fs::is_directory(fs::path(mevcut) / "musteriler"));
    EXPECT_EQ(SunucuErisimi::klasor(canli.sunucu()), mevcut);
    // Reached by the typed path, the dashboard still names the folder that exists, and
    // its forms go on with it.
    const AyrikSayfa s(canli.Iste("GET", adres(yazilan)).govde);
    std::vector<std::string> gizli;
    for (const GumboNode* girdi : s.Hepsi(GUMBO_TAG_INPUT))
      if (AyrikSayfa::Nitelik(girdi, "name") == "klasor")
        gizli.push_back(AyrikSayfa::Nitelik(girdi, "value"));
    ASSERT_FALSE(gizli.empty());
    EXPECT_EQ(gizli, std::vector<std::string>(gizli.size(), mevcut));
    EXPECT_NE(AyrikSayfa::Metin(s.Kok()).find("Çalışma klasörü: " + mevcut + " · "),
              std::string::npos);
  }
}

TEST_F(PanoSayfasi, TheThreeMonthCutAndTheFilters) {
  // Ada has five full months, Bora one, Cem a month with only a bank file (shown as missing the
  // marketplace file), and Deniz no months at all.
  for (const char* ay : {"2026-06", "2026-07", "2026-08", "2026-09", "2026-10"}) tamAy("Ada", ay);
  tamAy("Bora", "2026-10");
  koy("Cem", "2026-10", "banka/banka_ekim.csv", deneme::ornekDosya("banka_ekim.csv"));
  musteri("Deniz");
  isle();

  const gorunum kisa = gorunumOf(AyrikSayfa(pano()));
  ASSERT_EQ(kisa.musteriler.size(), 4u);
  EXPECT_EQ(kisa.musteriler[0].first, "Ada");
  // Months are reversed to newest first and cut to kSonAy, three, so Ada shows October, September
  // and August.
  EXPECT_EQ(kisa.musteriler[0].second,
            (std::vector<std::string>{"Ekim 2026", "Eylül 2026", "Ağustos 2026"}));
  // Deniz's record has no month key, so it adds a to-do item but no row.
  EXPECT_EQ(kisa.musteriler[3].second, std::vector<std::string>{});
  const AyrikSayfa s(pano());
  const GumboNode* onceki = s.Baglanti("Önceki 2 ayı göster");
  ASSERT_NE(onceki, nullptr);
  // Five months minus the three shown leaves two, which the link offers through "ac".
  EXPECT_EQ(AyrikSayfa::Nitelik(onceki, "href"), adres(yol(), "&ac=Ada"));

  const gorunum acik = gorunumOf(AyrikSayfa(pano("&ac=Ada")));
  EXPECT_EQ(acik.musteriler[0].second.size(), 5u);
  const gorunum tum = gorunumOf(AyrikSayfa(pano("&tum=1")));
  EXPECT_EQ(tum.musteriler[0].second.size(), 5u);
  // "tum=1" lifts the cut for every customer, while "ac" lifts it only for the named one.
  EXPECT_EQ(tum.musteriler[1].second.size(), 1u);
  // The footer counts the hidden months in every view.
  EXPECT_FALSE(kisa.toplam.empty());
  EXPECT_EQ(kisa.toplam, acik.toplam);
  EXPECT_EQ(kisa.toplam, tum.toplam);
  // AySayisi is counted before the cut: 5 + 1 + 1 = 7, Deniz adding none; GizliAy is 5 − 3 = 2.
  EXPECT_TRUE(kisa.toplamBasligi.starts_with("Toplam (4 müşteri, 7 ay)Listede görünmeyen 2 önceki"))
      << kisa.toplamBasligi;

  // Only months with something open stay; the to-do items of the filtered customers stay.
  const AyrikSayfa suzulen(pano("&acik=1"));
  // With "acik=1", months with neither open items nor audit entries are dropped, and a customer
  // left with no rows is not listed.
  const gorunum yalnizAcik = gorunumOf(suzulen);
  ASSERT_EQ(yalnizAcik.musteriler.size(), 2u);
  EXPECT_EQ(yalnizAcik.musteriler[0].first, "Ada");
  EXPECT_EQ(yalnizAcik.musteriler[1].first, "Bora");
  EXPECT_EQ(yalnizAcik.toplam, tum.toplam);
  std::vector<std::string> yapilacak;
  for (const GumboNode* ul : suzulen.Sinifli(GUMBO_TAG_UL, "beklenenler"))
    yapilacak = suzulen.Metinler(GUMBO_TAG_LI, ul);
  // To-do items are collected before the "acik" skip, so Cem's missing file and Deniz's empty
  // folder stay, in record order.
  ASSERT_EQ(yapilacak.size(), 2u);
  EXPECT_TRUE(yapilacak[0].starts_with("Cem, Ekim 2026: eksik: pazar yeri")) << yapilacak[0];
  // Each item's sentence ends before the link that follows it.
  EXPECT_TRUE(yapilacak[0].ends_with(" klasörüne koyun. Dosya ekle")) << yapilacak[0];
  EXPECT_EQ(yapilacak[1], "Deniz: henüz dosyası yok. Dosya ekle");
}

TEST_F(PanoSayfasi, SearchAndStaleMonths) {
  tamAy("Çiğdem Özşahin Ltd. Şti", "2026-10");
  tamAy("Bora", "2026-09");
  tamAy("Bora", "2026-10");
  isle();
  // The search compares DosyaAdi forms, so case, Turkish letters and runs of punctuation or spaces
  // do not matter, and any substring matches.
  for (const std::string ara : {"cigdem   ozsahin ltd sti", "ÇİĞDEM-özşahin", "şahin ltd"}) {
    const gorunum bulunan = gorunumOf(AyrikSayfa(pano("&ara=" + SorguKodla(ara))));
    ASSERT_EQ(bulunan.musteriler.size(), 1u) << ara;
    EXPECT_EQ(bulunan.musteriler[0].first, "Çiğdem Özşahin Ltd. Şti");
  }
  const AyrikSayfa yok(pano("&ara=Cem"));
  EXPECT_TRUE(gorunumOf(yok).musteriler.empty());
  // A search matching nobody leaves no customer group and exactly one notice paragraph.
  EXPECT_TRUE(std::ranges::count(yok.Metinler(GUMBO_TAG_P), "Aramaya uyan müşteri yok.") == 1);

  const gorunum once = gorunumOf(AyrikSayfa(pano()));
  // A file added after the run makes the month stale.
  koy("Bora", "2026-10", "banka/ek.csv", deneme::ornekDosya("banka_ekim.csv"));
  const AyrikSayfa s(pano());
  const gorunum sonra = gorunumOf(s);
  // A stale month's summary is left out of the money totals, so the footer changes.
  EXPECT_NE(once.toplam, sonra.toplam);
  EXPECT_TRUE(sonra.toplamBasligi.ends_with("Yeniden işlenmesi gereken 1 ay toplama girmedi."))
      << sonra.toplamBasligi;
  // The button's value is a "customer/month" key that kimCoz splits when the form comes back to
  // pano-calistir.
  EXPECT_EQ(panoDugmeleri(s, "Yeniden işle"), std::vector<std::string>{"Bora/2026-10"});
  EXPECT_TRUE(s.Sinifli(GUMBO_TAG_UL, "beklenenler").empty());
  // Without the stale month, the totals are those of the other two.
  fs::remove_all(ayYolu("Bora", "2026-10"));
  // Removing the stale month leaves the figures unchanged, showing it had added nothing.
  EXPECT_EQ(gorunumOf(AyrikSayfa(pano())).toplam, sonra.toplam);

  // "suruyor=1" puts the kSuruyor notice in the info box whatever the batch state.
  EXPECT_EQ(kutuMetinleri(AyrikSayfa(pano("&suruyor=1")), "bilgi"),
            std::vector<std::string>{"Aylar hâlâ işleniyor; bitince yeniden başlatabilirsiniz."});
}

TEST_F(PanoSayfasi, AFolderWithoutCustomers) {
  const AyrikSayfa s(pano());
  EXPECT_EQ(s.Metinler(GUMBO_TAG_H2).at(0), "İlk müşterinizi ekleyin");
  for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM)) {
    const std::string hedef = AyrikSayfa::Nitelik(f, "action");
    // With no customers the page offers no form posting to the automatic switch or the run route.
    EXPECT_FALSE(hedef.ends_with("/otomatik") || hedef.ends_with("/pano")) << hedef;
  }
  // The job cards close the page.
  const auto main = s.Hepsi(GUMBO_TAG_MAIN).at(0);
  const GumboNode* son = nullptr;
  // Walks the direct children of main and keeps the last element, skipping text nodes such as
  // whitespace.
  for (unsigned i = 0; i < main->v.element.children.length; ++i) {
    const auto* d = static_cast<const GumboNode*>(main->v.element.children.data[i]);
    if (d->type == GUMBO_NODE_ELEMENT) son = d;
  }
  ASSERT_NE(son, nullptr);
  EXPECT_TRUE(AyrikSayfa::SinifVar(son, "pano-isler"));
}

TEST_F(PanoSayfasi, BatchesFromTheDashboard) {
  tamAy("Ada", "2026-09");
  tamAy("Ada", "2026-10");
  sistem::deneme::GeciciKlasor baska;
  fs::create_directories(baska / "musteriler");
  // Months run only when asked here.
  ASSERT_EQ(canli.Gonder("otomatik", {{"klasor", yol()}, {"acik", "0"}}).durum, 303);

  // The busy slot sends the user back with the notice.
  auto toplu = SunucuErisimi::toplu(canli.sunucu());
  // Holding the only batch slot for another folder makes topluBaslat return no signal, which
  // redirects with "&suruyor=1".
  ASSERT_TRUE(toplu->baslat("/baska", false));
  HamCevap c = canli.Gonder("pano-calistir", {{"klasor", yol()}});
  ASSERT_EQ(c.durum, 303);
  EXPECT_EQ(*c.Baslik("Location"), adres(yol(), "&suruyor=1"));
  // Ending that batch with an error frees the slot for the next start.
  toplu->bitir("/baska", std::unexpected(temel::Hata("x")), {});

  c = canli.Gonder("pano-calistir", {{"klasor", yol()}});
  ASSERT_EQ(c.durum, 303);
  // This time the batch ran; panoCalistir waits up to kBaslatmaBeklemesi, so this two-month batch
  // is reported when the page is drawn.
  EXPECT_EQ(*c.Baslik("Location"), adres(yol()));
  const auto mesaj = kutuMetinleri(AyrikSayfa(canli.Izle(c).govde), "bilgi");
  ASSERT_EQ(mesaj.size(), 1u);
  // Without a hidden "suruyor" flag the message is topluMesaji's outcome of the finished batch.
  EXPECT_TRUE(mesaj[0].starts_with("2 ay işlendi: 2 ayın raporu hazır. Süre ")) << mesaj[0];
  // Not on another folder's dashboard, nor once a month of the batch went stale.
  EXPECT_TRUE(
      kutuMetinleri(AyrikSayfa(canli.Iste("GET", adres(baska.yol().string())).govde), "bilgi")
          .empty());
  const fs::path banka = ayYolu("Ada", "2026-10") / "banka/banka_ekim.csv";
  // Moving the bank file's write time forward makes the month stale, and a stale month of the last
  // batch hides its message.
  fs::last_write_time(banka, fs::last_write_time(banka) + std::chrono::hours(1));
  const AyrikSayfa eski(pano());
  EXPECT_TRUE(kutuMetinleri(eski, "bilgi").empty());
  EXPECT_EQ(panoDugmeleri(eski, "Yeniden işle"), std::vector<std::string>{"Ada/2026-10"});

  // "Yeniden işle" runs its one month.
  c = canli.Gonder("pano-calistir", {{"klasor", yol()}, {"kim", "Ada/2026-10"}});
  const AyrikSayfa yeniden(canli.Izle(c).govde);
  const auto sonuc = kutuMetinleri(yeniden, "bilgi");
  ASSERT_EQ(sonuc.size(), 1u);
  EXPECT_TRUE(sonuc[0].starts_with("1 ay işlendi: 1 ayın raporu hazır.")) << sonuc[0];
  EXPECT_EQ(panoDugmeleri(yeniden, "Yeniden işle"), std::vector<std::string>{});
}

TEST_F(PanoSayfasi, SwitchingAutomaticProcessing) {
  musteri("Ada");
  const fs::path dosya = g / "pano.json";
  HamCevap c = canli.Gonder("otomatik", {{"klasor", yol()}, {"acik", "0"}});
  ASSERT_EQ(c.durum, 303);
  EXPECT_TRUE(fs::exists(dosya));
  // Turning it off writes pano.json next to the folder and the folder then reports automatic
  // processing off.
  EXPECT_FALSE(ac()->OtomatikIsleme());
  EXPECT_EQ(panoDugmeleri(AyrikSayfa(pano()), "Kendiliğinden işlemeyi aç"),
            std::vector<std::string>{"1"});
  c = canli.Gonder("otomatik", {{"klasor", yol()}, {"acik", "1"}});
  ASSERT_EQ(c.durum, 303);
  // Turning it back on removes the file instead of writing "on".
  EXPECT_FALSE(fs::exists(dosya));

  sistem::deneme::dosyaYaz(dosya, "{\"baska\": 1}");
  c = canli.Gonder("otomatik", {{"klasor", yol()}, {"acik", "0"}});
  // A pano.json not written by the program is refused; the error comes back through panoMesajla on
  // the dashboard and the file keeps its content.
  EXPECT_TRUE(hataKutusu(c).starts_with(
      "Seçim kaydedilemedi: çalışma klasöründeki pano.json dosyasını bu program yazmamış"))
      << hataKutusu(c);
  EXPECT_EQ(deneme::DosyaOku(dosya.string()), "{\"baska\": 1}");
}

}  // namespace
}  // namespace arayuz
