/*
 * Tests the add-files pages through a live server over a temporary working folder. It covers the
 * size text and month list helpers, the place parser, the file page, reading uploads and waiting
 * files, blocked names, adding owners and the confirm table. The helpers read the answer HTML:
 * formOf finds a form by its action, and onaySatirlari gives each confirm row's name and the
 * options of its place and month selects. engelliler gives the blocked files, and diskDosyalari
 * lists what reached the disk. DosyaGetirme adds a file page GET and a gelen POST to the
 * GelenKlasoru fixture.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/klasor/dosya_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "calisma/calisma.h"
#include "sistem/gecici_test.h"
#include "temel/bicim.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::Alan;
using deneme::AyrikSayfa;
using deneme::DosyaParcasi;
using deneme::HamCevap;
using deneme::ornekDosya;
using deneme::Parca;
using deneme::SunucuErisimi;

// This holds the same text as kDosyaSecilmedi in dosya_ekle.cpp, and the two must change together.
constexpr std::string_view kSecilmedi = "Dosya seçilmedi. Dosyaları seçip yeniden deneyin.";
// A table whose headers point to no kind.
constexpr std::string_view kTanimsiz = "Renk;Beden\nMavi;M\n";

std::string ilkMetin(const AyrikSayfa& s, GumboTag etiket) {
  const auto m = s.Metinler(etiket);
  return m.empty() ? "<yok>" : m[0];
}

// The page's first form whose action holds the route path.
const GumboNode* formOf(const AyrikSayfa& s, std::string_view rota) {
  for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM))
    if (AyrikSayfa::Nitelik(f, "action").find(rota) != std::string::npos) return f;
  return nullptr;
}

// The text of the confirm form's submit button; "<yok>" without one.
std::string yerlestirDugmesi(const AyrikSayfa& s) {
  const GumboNode* f = formOf(s, "dosya-yerlestir");
  // A missing form gives an empty list, and so "<yok>".
  const auto dugmeler = f == nullptr ? std::vector<std::string>{} : s.Metinler(GUMBO_TAG_BUTTON, f);
  return dugmeler.empty() ? "<yok>" : dugmeler[0];
}

// The paragraphs of the cards that have a heading of their own: the page's notes.
std::string kartNotlari(const AyrikSayfa& s) {
  std::string notlar;
  for (const GumboNode* kart : s.Sinifli(GUMBO_TAG_SECTION, "kart"))
    if (!s.Metinler(GUMBO_TAG_H2, kart).empty())
      for (const std::string& p : s.Metinler(GUMBO_TAG_P, kart)) notlar += p + "\n";
  return notlar;
}

// The cards' headings below the page heading.
std::vector<std::string> kartBasliklari(const AyrikSayfa& s) { return s.Metinler(GUMBO_TAG_H2); }

// The blocked files of a confirm page as "name: reason".
std::vector<std::string> engelliler(const AyrikSayfa& s) {
  std::vector<std::string> m;
  for (const GumboNode* kart : s.Sinifli(GUMBO_TAG_SECTION, "kart"))
    if (s.Metinler(GUMBO_TAG_H2, kart) == std::vector<std::string>{"Yerleştirilemeyen dosyalar"})
      m = s.Metinler(GUMBO_TAG_LI, kart);
  return m;
}

// A row of the confirm table: the file's name and its two selects' options.
struct onaySecenegi {
  std::string deger;
  bool secili = false;
  friend bool operator==(const onaySecenegi&, const onaySecenegi&) = default;
};
struct onayRow {
  std::string ad;
  std::vector<onaySecenegi> yerler;  // without the empty first option
  std::vector<onaySecenegi> aylar;
  std::string yerIlk;  // the empty option's label
};

std::vector<onaySecenegi> seceneklerOf(const AyrikSayfa& s, const GumboNode* secim) {
  std::vector<onaySecenegi> m;
  for (const GumboNode* o : s.Hepsi(GUMBO_TAG_OPTION, secim))
    if (const std::string d = AyrikSayfa::Nitelik(o, "value"); !d.empty())
      m.push_back({d, AyrikSayfa::Nitelik(o, "selected") != "<yok>"});
  return m;
}

std::vector<onayRow> onaySatirlari(const AyrikSayfa& s) {
  std::vector<onayRow> m;
  for (const GumboNode* govde : s.Hepsi(GUMBO_TAG_TBODY))
    for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, govde)) {
      const auto hucreler = s.Hepsi(GUMBO_TAG_TD, tr);
      const auto secimler = s.Hepsi(GUMBO_TAG_SELECT, tr);
      onayRow r;
      r.ad = AyrikSayfa::Metin(hucreler.at(0));
      // The name cell also holds a div of notes. The name is the cell's text up to where that
      // div's text begins.
      r.ad = r.ad.substr(0, r.ad.find(s.Metinler(GUMBO_TAG_DIV, hucreler.at(0)).at(0)));
      // Only a row with both a place select and a month select has options. A row for a file
      // already in place has none.
      if (secimler.size() == 2) {
        r.yerler = seceneklerOf(s, secimler[0]);
        r.aylar = seceneklerOf(s, secimler[1]);
        r.yerIlk = AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_OPTION, secimler[0]).at(0));
      }
      m.push_back(std::move(r));
    }
  return m;
}

std::vector<onaySecenegi> hicbiriSecili(const std::vector<std::string>& degerler) {
  std::vector<onaySecenegi> m;
  for (const std::string& d : degerler) m.push_back({d, false});
  return m;
}

// These are the five places in the order the place select offers them.
const std::vector<std::string> kBesYer = {"pazaryeri/trendyol", "pazaryeri/hepsiburada",
                                          "odeme/iyzico", "odeme/paytr", "banka"};

// The files of the folder tree below the path, relative to it.
std::vector<std::string> diskDosyalari(const fs::path& kok) {
  std::vector<std::string> m;
  // The listing is recursive with folders skipped. Each path is relative and in generic form, and
  // the list is sorted so that comparisons do not depend on walk order.
  for (const auto& g : fs::recursive_directory_iterator(kok))
    if (!g.is_directory()) m.push_back(fs::relative(g.path(), kok).generic_string());
  std::ranges::sort(m);
  return m;
}

class DosyaGetirme : public deneme::GelenKlasoru {
 protected:
  // The file page.
  std::string sayfa(std::string_view musteri = "Ada", std::string_view kime = "musteri") const {
    const HamCevap c = canli.Iste("GET", canli.Kok() + sorgu(musteri, kime));
    EXPECT_EQ(c.durum, 200);
    return c.govde;
  }
  std::string gelenlereBak(std::string_view musteri = "Ada") const {
    // The gelen POST answers 303, and the helper follows the redirect to the confirm page.
    const HamCevap c = canli.Gonder(sorgu(musteri, "musteri"), {{"gelen", "1"}});
    EXPECT_EQ(c.durum, 303);
    return canli.Izle(c).govde;
  }
};

// Below 1024 bytes the size shows in bytes, and up to 1048575 it shows in whole KB. From there it
// shows in MB with one decimal after a comma. Halves go to the even neighbour: 1536 is 1.5 KB and
// shows 2, 1310720 is 1.25 MB and shows 1,2, and 3932160 is 3.75 MB and shows 3,8.
TEST(BoyMetni, ByteKiloAndMegaSteps) {
  const struct {
    std::int64_t bayt;
    std::string_view metin;
  } durumlar[] = {
      {0, "0 bayt"},        {1023, "1023 bayt"}, {1024, "1 KB"},        {1536, "2 KB"},
      {1048575, "1024 KB"}, {1048576, "1,0 MB"}, {1310720, "1,2 MB"},   {1572864, "1,5 MB"},
      {1782579, "1,7 MB"},  {3932160, "3,8 MB"}, {67108864, "64,0 MB"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(boyMetni(d.bayt), d.metin) << d.bayt;
}

TEST(SonAylar, CountsBackFromTheMonthOfTheTime) {
  const auto zaman = temel::Zaman::Tarih(2027, 1, 15, 23, 59, 0, 0, temel::TRT);
  // Thirteen months ending in January 2027 run oldest first from 2026-01, crossing the year end.
  const std::vector<std::string> aylar = sonAylar(zaman, 13);
  ASSERT_EQ(aylar.size(), 13u);
  EXPECT_EQ(aylar.front(), "2026-01");
  EXPECT_EQ(aylar[11], "2026-12");
  EXPECT_EQ(aylar.back(), "2027-01");
  // The last day of a long month does not skip a short one.
  EXPECT_EQ(sonAylar(temel::Zaman::Tarih(2026, 3, 31, 12, 0, 0, 0, temel::TRT), 2),
            (std::vector<std::string>{"2026-02", "2026-03"}));
}

TEST(YerCoz, OnlyTheFivePlaces) {
  EXPECT_EQ(yerCoz("pazaryeri/trendyol")->Tur, "pazaryeri");
  EXPECT_EQ(yerCoz("pazaryeri/trendyol")->Taraf, "trendyol");
  EXPECT_EQ(yerCoz("odeme/paytr")->Taraf, "paytr");
  EXPECT_EQ(yerCoz("banka")->Tur, "banka");
  EXPECT_EQ(yerCoz("banka")->Taraf, "");
  // Refused here are an empty value, a kind without its side, a trailing slash, an unknown side, a
  // wrong letter case and an extra part.
  for (std::string_view d : {"", "pazaryeri", "banka/", "pazaryeri/n11", "Banka", "odeme/iyzico/x"})
    EXPECT_FALSE(yerCoz(d)) << d;
}

TEST_F(DosyaGetirme, NoFileLeavesTheFilePageWithItsMessageAndTheEarlierSet) {
  // The first upload leaves a pending set. Every no-file case below must keep that same set.
  const std::string ilk = bak({DosyaParcasi("dosyalar", "a.csv", std::string(kTanimsiz))});
  ASSERT_EQ(ilkMetin(AyrikSayfa(ilk), GUMBO_TAG_H1), "Dosyalar nereye konacak: Ada");
  const auto onceki = SunucuErisimi::bekleyen(canli.sunucu());
  ASSERT_NE(onceki, nullptr);

  // Bora's folder exists but has no gelen folder.
  fs::create_directories(g / "musteriler/Bora");  // no "gelen" folder at all
  const struct {
    std::string_view ad;
    std::string sayfa;
  } durumlar[] = {
      // An empty file box: no name and no bytes.
      {"empty box", bak({DosyaParcasi("dosyalar", "", "")})},
      {"no part", bak({Alan("x", "1")})},
      {"empty gelen", gelenlereBak()},
      {"missing gelen", gelenlereBak("Bora")},
  };
  for (const auto& d : durumlar) {
    const AyrikSayfa s(d.sayfa);
    EXPECT_EQ(ilkMetin(s, GUMBO_TAG_H1).substr(0, 12), "Dosya ekle: ") << d.ad;
    EXPECT_EQ(s.Kutu("hata"), kSecilmedi) << d.ad;
    // The upload form's inputs are on the page again, ready for another choice.
    EXPECT_EQ(s.Hepsi(GUMBO_TAG_INPUT).empty(), false) << d.ad;  // the form is ready again
  }
  // Comparing the pointers shows the very same pending set survived all four cases.
  EXPECT_EQ(SunucuErisimi::bekleyen(canli.sunucu()), onceki);
}

TEST_F(DosyaGetirme, ABodyOverTheCapShowsTheLimitOnTheSameOwnersFilePage) {
  const HamCevap c =
      canli.Yukle(sorgu("Ada", "musteri"),
                  deneme::Dolgulu(DosyaParcasi("dosyalar", "b.csv", ""), kYuklemeSiniri + 1));
  ASSERT_EQ(c.durum, 303);
  const AyrikSayfa s(canli.Izle(c).govde);
  EXPECT_EQ(ilkMetin(s, GUMBO_TAG_H1), "Dosya ekle: Ada");
  EXPECT_EQ(s.Kutu("hata"),
            "Dosyalar okunamadı: hepsi birlikte 64 MB sınırını aşıyor. Her dosyada yalnız "
            "mutabakat dönemini bırakın.");
  // The fixture starts with no pending set, and the refused upload leaves none.
  EXPECT_EQ(SunucuErisimi::bekleyen(canli.sunucu()), nullptr);
}

TEST_F(DosyaGetirme, TheFilePageListsWhatWaitsInGelen) {
  fs::create_directories(g / "musteriler/Bora");
  const AyrikSayfa bos(sayfa("Bora"));
  EXPECT_EQ(ilkMetin(bos, GUMBO_TAG_H1), "Dosya ekle: Bora");
  // With nothing waiting there is no card heading on the file page.
  EXPECT_TRUE(kartBasliklari(bos).empty());
  // The upload form posts back to this owner, multipart, sending itself once files are
  // chosen.
  const GumboNode* form = formOf(bos, "dosya-ekle");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(AyrikSayfa::Nitelik(form, "action"), canli.Kok() + sorgu("Bora", "musteri"));
  EXPECT_EQ(AyrikSayfa::Nitelik(form, "enctype"), "multipart/form-data");
  const GumboNode* girdi = bos.Hepsi(GUMBO_TAG_INPUT, form).at(0);
  EXPECT_EQ(AyrikSayfa::Nitelik(girdi, "name"), "dosyalar");
  EXPECT_NE(AyrikSayfa::Nitelik(girdi, "multiple"), "<yok>");
  EXPECT_NE(AyrikSayfa::Nitelik(girdi, "data-hemen"), "<yok>");
  EXPECT_EQ(AyrikSayfa::Nitelik(girdi, "data-bekle"), "Dosyalar okunuyor…");

  const fs::path gelen = g / "musteriler/Ada/gelen";
  sistem::deneme::dosyaYaz(gelen / "tanimsiz.csv", std::string(kTanimsiz));
  // The subfolder in gelen shows up in the notes and is not counted as a waiting file.
  fs::create_directories(gelen / "alt");
  const AyrikSayfa s(sayfa());
  EXPECT_EQ(kartBasliklari(s), std::vector<std::string>{"gelen klasöründe bekleyen dosyalar"});
  EXPECT_EQ(s.Metinler(GUMBO_TAG_LI).back(), "tanimsiz.csv");
  std::vector<std::string> dugmeler = s.Metinler(GUMBO_TAG_BUTTON);
  // The button counts only the one waiting file.
  EXPECT_NE(std::ranges::find(dugmeler, "Bekleyen 1 dosyaya bak"), dugmeler.end());
  // The folder is a note, not a waiting file.
  const std::string notlar = kartNotlari(s);
  EXPECT_NE(notlar.find("alt"), std::string::npos) << notlar;

  const auto satirlar = onaySatirlari(AyrikSayfa(gelenlereBak()));
  ASSERT_EQ(satirlar.size(), 1u);
  EXPECT_EQ(satirlar[0].ad, "tanimsiz.csv");
}

TEST_F(DosyaGetirme, ALinkInGelenIsANoteNotAWaitingFile) {
  // The test is skipped where the system cannot make links.
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  const fs::path gelen = g / "musteriler/Ada/gelen";
  sistem::deneme::dosyaYaz(gelen / "tanimsiz.csv", std::string(kTanimsiz));
  sistem::deneme::BaglantiYap("tanimsiz.csv", gelen / "bag.csv");
  const std::string notlar = kartNotlari(AyrikSayfa(sayfa()));
  EXPECT_NE(notlar.find("bag.csv"), std::string::npos) << notlar;
  const auto satirlar = onaySatirlari(AyrikSayfa(gelenlereBak()));
  ASSERT_EQ(satirlar.size(), 1u);
  EXPECT_EQ(satirlar[0].ad, "tanimsiz.csv");
}

TEST_F(DosyaGetirme, SameNamesAndUnsafeNamesAreBlockedAndNothingIsWritten) {
  const std::string banka = ornekDosya("banka_ekim.csv");
  {
    // Two files with the same name but different bytes are both blocked with the same reason, and
    // no confirm row is left.
    const AyrikSayfa s(bak({DosyaParcasi("dosyalar", "ekstre.csv", banka),
                            DosyaParcasi("dosyalar", "ekstre.csv", std::string(kTanimsiz))}));
    EXPECT_TRUE(onaySatirlari(s).empty());
    const std::string neden =
        ": aynı adı taşıyan iki ayrı dosya geldi; birinin adını değiştirip yeniden getirin";
    EXPECT_EQ(engelliler(s),
              (std::vector<std::string>{"ekstre.csv" + neden, "ekstre.csv" + neden}));
  }
  {
    // The same name with the same bytes keeps one row. The second file is blocked as a copy of the
    // first.
    const AyrikSayfa s(bak({DosyaParcasi("dosyalar", "ekstre.csv", banka),
                            DosyaParcasi("dosyalar", "ekstre.csv", banka)}));
    const auto satirlar = onaySatirlari(s);
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0].ad, "ekstre.csv");
    EXPECT_EQ(engelliler(s), std::vector<std::string>{
                                 "ekstre.csv: ekstre.csv ile aynı dosya; bir kez yerleştirilir"});
  }
  // Each of these names is refused by DosyaAdiUygun, so each expected line is built from that
  // call's own message.
  const std::vector<std::string> adlar = {"../x.csv", "a/b.csv", "c:x.csv", "con.csv"};
  std::vector<Parca> parcalar;
  std::vector<std::string> beklenen;
  for (const std::string& ad : adlar) {
    parcalar.push_back(DosyaParcasi("dosyalar", ad, banka));
    // Each is blocked before any copy check: its own reason, not the copy's.
    beklenen.push_back(ad + ": " + calisma::DosyaAdiUygun(ad).error().Metin());
  }
  // Both lists are sorted, so the order in which blocked files are listed is not asserted.
  std::ranges::sort(beklenen);
  const AyrikSayfa s(bak(parcalar));
  EXPECT_TRUE(onaySatirlari(s).empty());
  std::vector<std::string> gorulen = engelliler(s);
  std::ranges::sort(gorulen);
  EXPECT_EQ(gorulen, beklenen);
  // Names are shown as text; nothing reached the disk.
  EXPECT_EQ(diskDosyalari(g.yol()), std::vector<std::string>{});
}

TEST_F(DosyaGetirme, AddingAnOwner) {
  musteri("Şahin Ev");
  // Lower case, upper case with a plain S, and a doubled space all collide with "Şahin Ev".
  for (std::string_view ad : {"şahin ev", "SAHIN EV", "Sahin  Ev"}) {
    const HamCevap c = canli.Gonder(
        "sahip-ekle", {{"klasor", yol()}, {"kime", "musteri"}, {"musteri", std::string(ad)}});
    const AyrikSayfa s(canli.Izle(c).govde);
    // A refused customer comes back on the board with the message in its error box.
    EXPECT_EQ(ilkMetin(s, GUMBO_TAG_H1), "Ajans panosu") << ad;
    EXPECT_EQ(s.Kutu("hata"),
              "Müşteri eklenemedi: bu ad zaten kullanılıyor: \"Şahin Ev\". Onu kullanın ya da "
              "adı ayırt edilecek biçimde yazın")
        << ad;
  }

  const HamCevap c = canli.Gonder(
      "sahip-ekle", {{"musteri", "  Yeni Aday "}, {"kime", "aday"}, {"klasor", yol()}});
  ASSERT_EQ(c.durum, 303);
  // The keys in alphabetical order.
  EXPECT_EQ(*c.Baslik("Location"), canli.Kok() + "dosya-ekle?kime=aday&klasor=" +
                                       SorguKodla(yol()) + "&musteri=Yeni+Aday");
  // Adding a candidate creates its folder with an empty gelen inside.
  EXPECT_TRUE(fs::is_directory(g / "adaylar/Yeni Aday/gelen"));
  const AyrikSayfa s(canli.Izle(c).govde);
  EXPECT_EQ(ilkMetin(s, GUMBO_TAG_H1), "Dosya ekle: Yeni Aday");
  const std::vector<std::string> iz = s.Metinler(GUMBO_TAG_A, s.Hepsi(GUMBO_TAG_NAV).at(0));
  // The candidate's trail runs from the board through the candidates list.
  EXPECT_EQ(iz, (std::vector<std::string>{"← Ajans panosu", "Aday müşteriler"}));
  const GumboNode* adaylar = s.Hepsi(GUMBO_TAG_A, s.Hepsi(GUMBO_TAG_NAV).at(0)).at(1);
  EXPECT_EQ(AyrikSayfa::Nitelik(adaylar, "href"),
            canli.Kok() + "adaylar?klasor=" + SorguKodla(yol()));
  const auto adimlar = s.Metinler(GUMBO_TAG_LI, s.Hepsi(GUMBO_TAG_NAV).at(0));
  EXPECT_EQ(adimlar.back(), "/ Dosya ekle: Yeni Aday");

  // A refused candidate comes back on the candidates page.
  const AyrikSayfa tekrar(
      canli
          .Izle(canli.Gonder("sahip-ekle",
                             {{"klasor", yol()}, {"kime", "aday"}, {"musteri", "yeni aday"}}))
          .govde);
  EXPECT_EQ(ilkMetin(tekrar, GUMBO_TAG_H1), "Aday müşteriler");
  EXPECT_EQ(tekrar.Kutu("hata").rfind("Aday eklenemedi: ", 0), 0u) << tekrar.Kutu("hata");
}

TEST_F(DosyaGetirme, ConfirmTableOffersWhatEachFileAllows) {
  // Ada already has a 2024-03 month folder, which the dateless file is offered as well.
  koy("Ada", "2024-03", "banka/eski.csv", "x");
  const std::string tarihsiz =
      "Tarih;Açıklama;Borç;Alacak;Bakiye\nbilinmiyor;HAVALE;;10,00;10,00\n";
  const AyrikSayfa s(bak({DosyaParcasi("dosyalar", "a-tanimsiz.csv", std::string(kTanimsiz)),
                          DosyaParcasi("dosyalar", "b-banka.csv", ornekDosya("banka_ekim.csv")),
                          DosyaParcasi("dosyalar", "c-tarihsiz.csv", tarihsiz)}));
  const auto satirlar = onaySatirlari(s);
  ASSERT_EQ(satirlar.size(), 3u);

  std::vector<std::string> son13;
  // The expected last thirteen months run from 2025-10 to 2026-10.
  for (int ay = 10; ay <= 12; ++ay) son13.push_back("2025-" + std::to_string(ay));
  for (int ay = 1; ay <= 10; ++ay) son13.push_back(temel::Bicimle("2026-%02d", ay));
  std::vector<std::string> tarihsizAylar = son13;
  tarihsizAylar.insert(tarihsizAylar.begin(), "2024-03");

  // A file of unknown kind is offered all five places, none chosen, with "Seçin" as the blank
  // choice.
  EXPECT_EQ(satirlar[0].yerler, hicbiriSecili(kBesYer));
  EXPECT_EQ(satirlar[0].yerIlk, "Seçin");
  // A file read as a bank statement is offered only "banka", already chosen, and its blank choice
  // skips the file. Its months are Ada's existing 2024-03 and the file's own 2026-10, which is
  // chosen.
  EXPECT_EQ(satirlar[1].yerler, (std::vector<onaySecenegi>{{"banka", true}}));
  EXPECT_EQ(satirlar[1].yerIlk, "Bu dosyayı atla");
  EXPECT_EQ(satirlar[1].aylar, (std::vector<onaySecenegi>{{"2024-03", false}, {"2026-10", true}}));
  EXPECT_EQ(satirlar[2].aylar, hicbiriSecili(tarihsizAylar));

  // The choices offered are the ones placing will accept.
  const auto b = SunucuErisimi::bekleyen(canli.sunucu());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Sunulan.at(0).Yerler.size(), 5u);
  EXPECT_EQ(b->Sunulan.at(1).Yerler, (std::set<std::string, std::less<>>{"banka"}));
  EXPECT_EQ(b->Sunulan.at(2).Aylar.size(), 14u);
  // For a customer the button also processes the months. The candidate test below expects plain
  // "Yerleştir".
  EXPECT_EQ(yerlestirDugmesi(s), "Yerleştir ve ayları işle");
}

TEST_F(DosyaGetirme, ACandidateGetsOnlyItsOwnMonths) {
  fs::create_directories(g / "adaylar/Cem/gelen");
  // The candidate's existing 2024-03 folder is offered to neither file. The bank file gets only
  // 2026-10, and the dateless file gets 13 months starting at 2025-10.
  fs::create_directories(g / "adaylar/Cem/2024-03/banka");
  const std::string tarihsiz =
      "Tarih;Açıklama;Borç;Alacak;Bakiye\nbilinmiyor;HAVALE;;10,00;10,00\n";
  const AyrikSayfa s(bak({DosyaParcasi("dosyalar", "b.csv", ornekDosya("banka_ekim.csv")),
                          DosyaParcasi("dosyalar", "c.csv", tarihsiz)},
                         "Cem", "aday"));
  const auto satirlar = onaySatirlari(s);
  ASSERT_EQ(satirlar.size(), 2u);
  EXPECT_EQ(satirlar[0].aylar, (std::vector<onaySecenegi>{{"2026-10", true}}));
  EXPECT_EQ(satirlar[1].aylar.size(), 13u);
  EXPECT_EQ(satirlar[1].aylar.front().deger, "2025-10");
  EXPECT_EQ(yerlestirDugmesi(s), "Yerleştir");
}

TEST_F(DosyaGetirme, FilesAlreadyInPlaceOfferOnlyTheWayBack) {
  // The same bank file already sits in Ada's October month.
  koy("Ada", "2026-10", "banka/banka.csv", ornekDosya("banka_ekim.csv"));
  {
    const AyrikSayfa s(bak({DosyaParcasi("dosyalar", "banka.csv", ornekDosya("banka_ekim.csv"))}));
    // The file already in place gets no selects and no placing button, only links back. Its cells
    // show its kind and month.
    EXPECT_EQ(s.Hepsi(GUMBO_TAG_SELECT).size(), 0u);
    const auto hucreler = s.Metinler(GUMBO_TAG_TD);
    ASSERT_EQ(hucreler.size(), 4u);
    EXPECT_EQ(hucreler[1], "Banka hesap hareketleri");
    EXPECT_EQ(hucreler[2], "Ekim 2026");
    EXPECT_EQ(yerlestirDugmesi(s), "<yok>");
    const std::vector<std::string> baglantilar = s.Metinler(GUMBO_TAG_A);
    EXPECT_NE(std::ranges::find(baglantilar, "Panoya dön"), baglantilar.end());
    EXPECT_NE(std::ranges::find(baglantilar, "Başka dosya seç"), baglantilar.end());
  }
  const AyrikSayfa s(bak({DosyaParcasi("dosyalar", "banka.csv", ornekDosya("banka_ekim.csv")),
                          DosyaParcasi("dosyalar", "con.csv", std::string(kTanimsiz))}));
  EXPECT_EQ(s.Hepsi(GUMBO_TAG_SELECT).size(), 2u);
  EXPECT_EQ(yerlestirDugmesi(s), "Yerleştir ve ayları işle");
}

TEST_F(DosyaGetirme, AnOwnerThatIsNotThereEndsOnTheErrorPage) {
  // Both an empty owner name and a missing one end on the error page, which has an error box and a
  // link back to the board.
  for (std::string_view musteri : {"", "Yok"}) {
    const AyrikSayfa s(sayfa(musteri));
    EXPECT_EQ(ilkMetin(s, GUMBO_TAG_H1), "Yapılamadı") << musteri;
    EXPECT_NE(s.Kutu("hata"), "<yok>") << musteri;
    std::vector<std::string> baglantilar = s.Metinler(GUMBO_TAG_A);
    EXPECT_NE(std::ranges::find(baglantilar, "Panoya dön"), baglantilar.end()) << musteri;
  }
}

TEST_F(DosyaGetirme, AFileThatLiesAtAnotherCustomerIsPointedOut) {
  // Bora already has the same statement processed. Uploading it for Ada is still placed but comes
  // with a warning.
  tamAy("Bora", "2026-10");
  isle();
  const AyrikSayfa s(bak({DosyaParcasi("dosyalar", "banka.csv", ornekDosya("banka_ekim.csv"))}));
  EXPECT_EQ(s.Metinler(GUMBO_TAG_P).at(0),
            "1 dosyanın yeri dosyanın kendisinden okundu. Yerleri kontrol edin; isterseniz "
            "değiştirin. Onaylayana kadar klasöre hiçbir şey yazılmaz.");
  std::string uyari = "<yok>";
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_DIV, "uyari")) uyari = AyrikSayfa::Metin(d);
  EXPECT_TRUE(uyari.starts_with("1 dosyanın aynısı başka bir müşterinin klasöründe de var."))
      << uyari;
  // The fourth cell of the row holds the file's status paragraphs, and the last one names the
  // other customer and month.
  const auto durum = s.Metinler(GUMBO_TAG_P, s.Hepsi(GUMBO_TAG_TD).at(3));
  EXPECT_EQ(durum.back(),
            "Aynı dosya Bora müşterisinin Ekim 2026 ayında da var. Doğru müşterinin sayfasında "
            "olduğunuzu kontrol edin.");
}

}  // namespace
}  // namespace arayuz
