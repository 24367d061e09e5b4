/*
 * Tests the HTML pages the server renders, by parsing each answer into an AyrikSayfa and checking
 * its forms, links, fields and text. The fixture makes a fresh server for each test and replaces
 * its home-folder lookup, so a test picks between no home folder and a chosen temporary one. Pages
 * are rendered through the test-only SunucuErisimi entry points into a Yazici made by gecici(),
 * which carries the theme flag and the current address. Later tests cover the path of a POST
 * answer: a rendered page is stored under a 16-hex id and shown again with each request's theme,
 * while other answers pass through unchanged.
 */
#include "arayuz/sayfa_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu_test.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::SunucuErisimi;
using Erisim = deneme::SunucuErisimi;

// A server whose home-folder lookup the test chooses.
class SayfaTesti : public ::testing::Test {
 protected:
  // Each test starts with a failing home-folder lookup, so the home page has no suggested folder
  // until a test calls ev().
  void SetUp() override {
    auto s = Sunucu::Yeni(temel::Zaman::Simdi);
    ASSERT_TRUE(s);
    sunucu = std::move(*s);
    evYok();
  }
  // The lookup always fails with the same error, so the page cannot suggest any folder.
  void evYok() {
    Erisim::evKlasoru(*sunucu, [] {
      return temel::HataVeya<std::string>(std::unexpected(temel::Hata("ev yok")));
    });
  }
  // The path is turned into a string once, when the lambda is made, so later changes to yol do not
  // reach the lookup.
  void ev(const fs::path& yol) {
    Erisim::evKlasoru(*sunucu, [y = yol.string()] { return temel::HataVeya<std::string>(y); });
  }
  // The prefix that every form action and internal link in the checks begins with.
  std::string kok() const { return Erisim::kok(*sunucu); }

  // The writer's answer records the theme and the current address; burasi, "/t/" by default, is
  // what the theme form sends back, as the breadcrumb test shows with "/x?y=1&z".
  static Yazici gecici(bool koyu = false, std::string burasi = "/t/") {
    return Yazici{{}, temaliCevap{koyu, std::move(burasi)}};
  }
  // Renders the home page into a fresh light writer and returns only its answer.
  Cevap anaSayfa(sablon::AnaVerisi veri = {}) {
    Yazici w = gecici();
    Erisim::anaGoster(*sunucu, w, std::move(veri));
    return w.cevap;
  }
  // The actions of the page's forms in page order, each without the root.
  std::vector<std::string> formlar(const AyrikSayfa& s) const {
    std::vector<std::string> hedefler;
    for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM)) {
      std::string hedef = AyrikSayfa::Nitelik(f, "action");
      // A non-fatal check, so an action outside the root is still listed and the remaining checks
      // still run.
      EXPECT_TRUE(hedef.starts_with(kok())) << hedef;
      // The std::min keeps substr in range when an action is shorter than the root; such an action
      // yields an empty entry instead of throwing.
      hedefler.push_back(hedef.substr(std::min(hedef.size(), kok().size())));
    }
    return hedefler;
  }
  // An action matches only if it is exactly the root plus hedef; the first such form is returned,
  // or null if there is none.
  const GumboNode* form(const AyrikSayfa& s, std::string_view hedef) const {
    for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM))
      if (AyrikSayfa::Nitelik(f, "action") == kok() + std::string(hedef)) return f;
    return nullptr;
  }
  // Gives the index of the first equal entry, or v.size() when there is none, so a missing entry
  // sorts after all the others; with three forms and no "x", sira gives 3.
  static std::ptrdiff_t sira(const std::vector<std::string>& v, std::string_view ad) {
    return std::find(v.begin(), v.end(), ad) - v.begin();
  }

  // A new server for each test, made in SetUp.
  std::unique_ptr<Sunucu> sunucu;
  // A temporary folder that the tests give to the server as the suggested home folder.
  sistem::deneme::GeciciKlasor g;
};

// The three blocks share one server and one folder: the second block's ev() setting stays in
// force, and the third only adds a subfolder, so the blocks must run in this order.
TEST_F(SayfaTesti, HomePageEntryOrderFollowsTheSuggestedFolder) {
  {  // Neither a working folder nor a home folder.
    const Cevap c = anaSayfa();
    EXPECT_EQ(*baslikBul(c.basliklar, "Content-Type"), "text/html; charset=utf-8");
    AyrikSayfa s(c.govde);
    const auto f = formlar(s);
    EXPECT_LT(sira(f, "ornek-ajans"), sira(f, "klasor-olustur"));
    const GumboNode* olustur = form(s, "klasor-olustur");
    ASSERT_NE(olustur, nullptr);
    // Without a home folder the create form is still there but has no button and no field.
    EXPECT_TRUE(s.Hepsi(GUMBO_TAG_BUTTON, olustur).empty());
    EXPECT_TRUE(s.Hepsi(GUMBO_TAG_INPUT, olustur).empty());
    EXPECT_TRUE(s.Sinifli(GUMBO_TAG_DIV, "kutu").empty());  // no error box
  }
  {  // A suggested folder that does not exist yet: the form creates it.
    // The folder exists but has none of the working-folder layout yet, so the page offers to
    // create it.
    ev(g.yol());
    AyrikSayfa s(anaSayfa().govde);
    const auto f = formlar(s);
    EXPECT_LT(sira(f, "ornek-ajans"), sira(f, "klasor-olustur"));
    const GumboNode* olustur = form(s, "klasor-olustur");
    ASSERT_NE(olustur, nullptr);
    ASSERT_EQ(s.Hepsi(GUMBO_TAG_INPUT, olustur).size(), 1u);
    // The single field is named varsayilan, so the create action gets the suggested folder from
    // this form.
    EXPECT_EQ(AyrikSayfa::Nitelik(s.Hepsi(GUMBO_TAG_INPUT, olustur)[0], "name"), "varsayilan");
    EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_BUTTON, olustur).at(0)),
              "Çalışma klasörünü oluştur");
  }
  {  // A suggested folder that is a working folder: the dashboard first.
    // Adding the agency subfolder with its customers folder makes the page take that subfolder as
    // the working folder; the dashboard form carries its path, as checked below.
    fs::create_directories(g / "Norvak Ajans" / "musteriler");
    AyrikSayfa s(anaSayfa().govde);
    const auto f = formlar(s);
    EXPECT_LT(sira(f, "pano"), sira(f, "ornek-ajans"));
    // The create form is gone, so sira returns f.size().
    EXPECT_EQ(sira(f, "klasor-olustur"), static_cast<std::ptrdiff_t>(f.size()));
    const GumboNode* pano = form(s, "pano");
    const auto alanlar = s.Hepsi(GUMBO_TAG_INPUT, pano);
    ASSERT_EQ(alanlar.size(), 1u);
    EXPECT_EQ(AyrikSayfa::Nitelik(alanlar[0], "value"), (g / "Norvak Ajans").string());
    const GumboNode* ornek = form(s, "ornek-ajans");
    // Once a dashboard entry leads, the sample-agency button is shown in the secondary style.
    EXPECT_TRUE(AyrikSayfa::SinifVar(s.Hepsi(GUMBO_TAG_BUTTON, ornek).at(0), "ikincil"));
  }
}

TEST_F(SayfaTesti, HomePageKeepsTheOtherFolderAndTheError) {
  // The remembered folder has a backslash, an ampersand and angle brackets, so both the link
  // encoding and the field escaping are exercised.
  Erisim::klasor(*sunucu, "C:\\Ajans & <Diğer>");
  sablon::AnaVerisi v;
  v.Hata = "Bir <hata> oldu";
  v.PanoyaDon = true;
  v.OlusturSecili = true;
  AyrikSayfa s(anaSayfa(v).govde);
  const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "kutu");
  ASSERT_EQ(kutu.size(), 1u);
  EXPECT_EQ(AyrikSayfa::Nitelik(kutu[0], "role"), "alert");
  // The message ends its sentence before the link.
  EXPECT_EQ(AyrikSayfa::Metin(kutu[0]), "Bir <hata> oldu. Ajans panosuna dön");
  EXPECT_EQ(AyrikSayfa::Nitelik(s.Hepsi(GUMBO_TAG_A, kutu[0]).at(0), "href"),
            kok() + "pano?klasor=C%3A%5CAjans+%26+%3CDi%C4%9Fer%3E");
  // Only the details block whose summary names the other folder is checked; it must be open and
  // must keep the raw folder text and the create tick from the data.
  for (const GumboNode* d : s.Hepsi(GUMBO_TAG_DETAILS)) {
    const std::string ozet = AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_SUMMARY, d).at(0));
    if (ozet != "Başka bir klasör kullan") continue;
    EXPECT_NE(AyrikSayfa::Nitelik(d, "open"), "<yok>");
    for (const GumboNode* i : s.Hepsi(GUMBO_TAG_INPUT, d)) {
      if (AyrikSayfa::Nitelik(i, "name") == "klasor") {
        EXPECT_EQ(AyrikSayfa::Nitelik(i, "value"), "C:\\Ajans & <Diğer>");
      }
      if (AyrikSayfa::Nitelik(i, "name") == "olustur") {
        EXPECT_NE(AyrikSayfa::Nitelik(i, "checked"), "<yok>");
      }
    }
  }
}

TEST_F(SayfaTesti, AFilePageHasNoScriptLinksThemeBreadcrumbOrCloseForm) {
  yolIzi iz;
  iz.Klasor = "/k";
  iz.Kim = "Deniz, Ekim 2026";
  iz.Onceki = ayGecis{"2026-09", "Eylül 2026"};
  // A minimal body between the frame's bas and son, so that everything else checked comes from the
  // frame.
  const auto sayfa = [](HtmlYazici& h, const sablon::Cerceve& c) {
    sablon::bas(h, c);
    h << "<p>içerik</p>";
    sablon::son(h, c);
  };
  // The same frame is rendered twice: as a normal page and as a file page, where dosya is true.
  for (bool dosya : {false, true}) {
    SCOPED_TRACE(dosya);
    sablon::Cerceve c;
    c.Dosya = dosya;
    c.Iz = iz;
    // The renderer tells the sample agency's page by its folder.
    Erisim::ornekAjans(*sunucu, "/tmp/norvak-ornek-ajans-1");
    c.Klasor = "/tmp/norvak-ornek-ajans-1";
    Yazici w = gecici();
    Erisim::goster(*sunucu, w, sayfa, c);
    EXPECT_TRUE(w.cevap.govde.starts_with("<!doctype html>\n<html lang=\"tr\">"));
    EXPECT_NE(w.cevap.govde.find("<meta charset=\"utf-8\">\n"), std::string::npos);
    AyrikSayfa s(w.cevap.govde);
    // Each check below expects its part to be present on the normal page and absent from the file
    // page: scripts, the brand link, the theme form, the breadcrumb, the close and folder-open
    // forms, and any link at all.
    EXPECT_EQ(s.Hepsi(GUMBO_TAG_SCRIPT).empty(), dosya);
    EXPECT_EQ(s.Sinifli(GUMBO_TAG_A, "marka").empty(), dosya);
    EXPECT_EQ(s.Sinifli(GUMBO_TAG_FORM, "tema-form").empty(), dosya);
    EXPECT_EQ(s.Sinifli(GUMBO_TAG_DIV, "iz").empty(), dosya);
    EXPECT_EQ(form(s, "kapat") == nullptr, dosya);
    EXPECT_EQ(form(s, "klasor-ac") == nullptr, dosya);
    EXPECT_EQ(s.Hepsi(GUMBO_TAG_A).empty(), dosya);
    const auto ayak = s.Sinifli(GUMBO_TAG_FOOTER, "ayak");
    ASSERT_EQ(ayak.size(), 1u);
    const std::string metin = AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_SPAN, ayak[0]).at(0));
    // Both forms of the footer sentence are written out in full, so any change to either one's
    // wording fails the test.
    EXPECT_EQ(metin, dosya ? "Dosyalar bu bilgisayarda işlendi; program internete bağlanmaz."
                           : "Dosyalar yalnız bu bilgisayarda işlenir ve program internete "
                             "bağlanmaz.");
    const auto bant = s.Sinifli(GUMBO_TAG_DIV, "ornek-bant");
    ASSERT_EQ(bant.size(), 1u);
    // The sample banner appears in both modes; only its strong text differs.
    EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_STRONG, bant[0]).at(0)),
              dosya ? "Örnek veri." : "Örnek ajans açık.");
    EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_TITLE).at(0)), "Norvak");
  }
}

TEST_F(SayfaTesti, TheBreadcrumbLinksItsStepsAndNeighbours) {
  sablon::Cerceve c;
  c.SayfaAdi = "İtiraz";
  c.Iz.emplace();
  c.Iz->Klasor = "/k k";
  c.Iz->Kim = "Deniz, Ekim 2026";
  c.Iz->Rapor = "ab12";
  c.Iz->Sayfa = "İtiraz dosyası";
  c.Iz->Musteri = "Deniz";
  c.Iz->Sonraki = ayGecis{"2026-11", "Kasım 2026"};
  kayitliRapor r;
  // The month navigation comes from a default kayitliRapor, with the second page named as the
  // current one.
  c.Iz->Gezinti = r.ayGezintisiOf("ab12", "Ürün kârlılığı");
  // The current address holds "?" and "&", to show that the theme form sends it back unchanged.
  Yazici w = gecici(false, "/x?y=1&z");
  Erisim::goster(
      *sunucu, w, [](HtmlYazici& h, const sablon::Cerceve& c2) { sablon::bas(h, c2); }, c);
  AyrikSayfa s(w.cevap.govde);
  // The title joins the page name to the program name with a middle dot.
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_TITLE).at(0)), "İtiraz · Norvak");
  const auto iz = s.Sinifli(GUMBO_TAG_DIV, "iz").at(0);
  const auto baglantilar = s.Hepsi(GUMBO_TAG_A, iz);
  // Only the dashboard and the report are links; the current step is a span.
  ASSERT_EQ(baglantilar.size(), 2u);
  // The folder "/k k" goes into the query as "%2Fk+k".
  EXPECT_EQ(AyrikSayfa::Nitelik(baglantilar[0], "href"), kok() + "pano?klasor=%2Fk+k");
  EXPECT_EQ(AyrikSayfa::Nitelik(baglantilar[1], "href"), kok() + "rapor/ab12");
  const auto simdi = s.Hepsi(GUMBO_TAG_SPAN, iz);
  EXPECT_EQ(AyrikSayfa::Metin(simdi.back()), "İtiraz dosyası");
  EXPECT_EQ(AyrikSayfa::Nitelik(simdi.back(), "aria-current"), "page");
  const GumboNode* gecis = form(s, "klasor-ac");
  ASSERT_NE(gecis, nullptr);
  std::vector<std::string> alanlar;
  for (const GumboNode* i : s.Hepsi(GUMBO_TAG_INPUT, gecis))
    alanlar.push_back(AyrikSayfa::Nitelik(i, "name") + "=" + AyrikSayfa::Nitelik(i, "value"));
  // The next-month form sends folder, customer and month key, with no sutunlar field, unlike the
  // status page's reopen form.
  EXPECT_EQ(alanlar, (std::vector<std::string>{"klasor=/k k", "musteri=Deniz", "ay=2026-11"}));
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_BUTTON, gecis).at(0)), "Kasım 2026 →");
  // The month's pages, the current one marked.
  const auto nav = s.Sinifli(GUMBO_TAG_NAV, "ay-sayfalari").at(0);
  std::vector<std::string> sayfalar;
  // Each page name gets a star when it carries aria-current="page", so the expected list shows the
  // current page as well as the order.
  for (const GumboNode* a : s.Hepsi(GUMBO_TAG_A, nav))
    sayfalar.push_back(AyrikSayfa::Metin(a) +
                       (AyrikSayfa::Nitelik(a, "aria-current") == "page" ? "*" : ""));
  EXPECT_EQ(sayfalar, (std::vector<std::string>{"Mutabakat raporu", "Ürün kârlılığı*"}));
  // The theme button sends the address back as given.
  const GumboNode* tema = form(s, "tema");
  ASSERT_NE(tema, nullptr);
  EXPECT_EQ(AyrikSayfa::Nitelik(s.Hepsi(GUMBO_TAG_INPUT, tema).at(0), "value"), "/x?y=1&z");
}

TEST_F(SayfaTesti, RaporYokNamesTheLimitAndLinksTheRememberedDashboard) {
  for (bool klasor : {false, true}) {
    // The folder is set only on the second round, so the first round sees no remembered folder.
    if (klasor) Erisim::klasor(*sunucu, "/ajans");
    Yazici w = gecici();
    Erisim::raporYok(*sunucu, w);
    AyrikSayfa s(w.cevap.govde);
    const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "kutu").at(0);
    EXPECT_TRUE(AyrikSayfa::Metin(kutu).starts_with(
        "Rapor bulunamadı; program kapatılınca raporlar silinir, açıkken de yalnız son 20 rapor "
        "durur."));
    const auto a = s.Hepsi(GUMBO_TAG_A, kutu);
    // A dashboard link is expected only when a folder is remembered.
    ASSERT_EQ(a.size(), klasor ? 1u : 0u);
    if (klasor) {
      EXPECT_EQ(AyrikSayfa::Nitelik(a[0], "href"), kok() + "pano?klasor=%2Fajans");
    }
  }
}

TEST_F(SayfaTesti, AdimlarMarksTheStepsBeforeAsDone) {
  // For example, with adim 2 the first item is marked tamam, the second is the current step, and
  // the third is neither.
  for (int adim : {1, 2, 3}) {
    HtmlYazici h;
    sablon::adimlar(h, adim);
    AyrikSayfa s(h.Sonuc());
    const auto li = s.Hepsi(GUMBO_TAG_LI);
    ASSERT_EQ(li.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(AyrikSayfa::SinifVar(li[i], "tamam"), static_cast<int>(i) + 1 < adim) << adim << i;
      EXPECT_EQ(AyrikSayfa::Nitelik(li[i], "aria-current") == "step",
                static_cast<int>(i) + 1 == adim);
    }
    EXPECT_EQ(AyrikSayfa::Metin(li[2]), "Rapor");
  }
}

TEST_F(SayfaTesti, DurumOffersToReopenTheColumnsOnlyWhenAsked) {
  for (bool yeniden : {false, true}) {
    // The fields fill, in order, title, message, an empty extra note, the month's path, the reopen
    // flag, folder, customer and month.
    sablon::DurumVerisi v{
        "Ay açılamadı", "Dosya <okunamadı>", "", "/k/2026-10", yeniden, "/k", "Deniz", "2026-10"};
    Yazici w = gecici();
    Erisim::goster(*sunucu, w,
                   [&v](HtmlYazici& h, const sablon::Cerceve& c) { sablon::durum(h, c, v); });
    AyrikSayfa s(w.cevap.govde);
    EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_H1).at(0)), "Ay açılamadı");
    EXPECT_EQ(AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "kutu").at(0)), "Dosya <okunamadı>");
    const GumboNode* ac = form(s, "klasor-ac");
    // The reopen form appears only when the data asks for it.
    EXPECT_EQ(ac != nullptr, yeniden);
    if (ac != nullptr) {
      std::vector<std::string> alanlar;
      for (const GumboNode* i : s.Hepsi(GUMBO_TAG_INPUT, ac))
        alanlar.push_back(AyrikSayfa::Nitelik(i, "name") + "=" + AyrikSayfa::Nitelik(i, "value"));
      EXPECT_EQ(alanlar, (std::vector<std::string>{"klasor=/k", "musteri=Deniz", "ay=2026-10",
                                                   "sutunlar=1"}));
    }
    const GumboNode* don = s.Sinifli(GUMBO_TAG_A, "dugme").at(0);
    EXPECT_EQ(AyrikSayfa::Nitelik(don, "href"), kok() + "pano?klasor=%2Fk");
    // When the reopen form is shown, the dashboard link drops to the secondary style.
    EXPECT_EQ(AyrikSayfa::SinifVar(don, "ikincil"), yeniden);
  }
}

TEST_F(SayfaTesti, APageThatThrowsIsSentAsFarAsWrittenThenTheEscapedError) {
  // A dark writer, so the check also covers the theme rewrite on a failed page.
  Yazici w = gecici(true);
  // The status is set before rendering, and the throw must not change it.
  w.cevap.durum = 404;
  Erisim::goster(*sunucu, w, [](HtmlYazici& h, const sablon::Cerceve& c) {
    sablon::bas(h, c);
    h << "<p>yarım";
    // The message holds markup, an ampersand and quotes, which must reach the page escaped.
    throw std::runtime_error("<b>bozuk</b> & \"kötü\"");
  });
  EXPECT_EQ(w.cevap.durum, 404);
  // The dark rewrite applies to what was written.
  EXPECT_TRUE(w.cevap.govde.starts_with("<!doctype html>\n<html lang=\"tr\" data-tema=\"koyu\">"));
  // What the page wrote, including its unclosed paragraph, is kept, and the escaped error
  // paragraph follows right after it.
  EXPECT_TRUE(w.cevap.govde.ends_with(
      "<p>yarım<p>sayfa hatası: &lt;b&gt;bozuk&lt;/b&gt; &amp; &#34;kötü&#34;</p>"));
  AyrikSayfa s(w.cevap.govde);
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_P).back()),
            "sayfa hatası: <b>bozuk</b> & \"kötü\"");
}

// Builds a request with a form body and a single Cookie header that joins each pair as "ad=deger;
// "; with {{"tema","koyu"}} it is "tema=koyu; ", and with no cookies no header is added.
Istek istek(std::string yontem, Ciftler alanlar = {}, Ciftler cerezler = {}) {
  Istek r;
  r.yontem = std::move(yontem);
  r.govde = Form{std::move(alanlar), {}};
  std::string cerez;
  for (const auto& [ad, deger] : cerezler) cerez += ad + "=" + deger + "; ";
  if (!cerez.empty()) r.basliklar.emplace_back("Cookie", cerez);
  return r;
}

TEST_F(SayfaTesti, PostCevabiStoresHtmlAndPassesEverythingElse) {
  // Renders into the buffer of a POST request, then lets postCevabi turn that buffer into an
  // answer that starts with only a no-store header.
  const auto isle = [&](const std::function<void(Yazici&)>& isleyici) {
    Yazici tampon = Erisim::yeniTampon(*sunucu, istek("POST"));
    isleyici(tampon);
    Cevap cevap;
    cevap.basliklar = {{"Cache-Control", "no-store"}};
    Erisim::postCevabi(*sunucu, cevap, std::move(tampon));
    return cevap;
  };
  // Adds a cookie to the home page so that the checks can tell stored pages, which drop it, from
  // passed-through answers, which keep it.
  const auto goster = [&](Yazici& w) {
    Erisim::anaGoster(*sunucu, w, {});
    w.cevap.cerezler.push_back(Cerez{"x", "y", "/", 0, false, false});
  };
  const auto kayitli = [&](std::string_view id) {
    Yazici w = gecici();
    Erisim::kayitliSayfa(*sunucu, w, id);
    return w.cevap;
  };

  Cevap ilk = isle(goster);
  // An HTML page answer is stored and replaced by a 303 to root + "sayfa/" + id, with no body and
  // no cookies.
  EXPECT_EQ(ilk.durum, 303);
  const std::string* yer = baslikBul(ilk.basliklar, "Location");
  ASSERT_NE(yer, nullptr);
  ASSERT_TRUE(yer->starts_with(kok() + "sayfa/"));
  // The 6 is the length of "sayfa/".
  const std::string id = yer->substr(kok().size() + 6);
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_TRUE(ilk.govde.empty());
  EXPECT_TRUE(ilk.cerezler.empty());  // only the page is kept
  // Reading the page twice shows that the first read does not remove the stored page.
  for (int i = 0; i < 2; ++i) {
    const Cevap c = kayitli(id);
    EXPECT_EQ(c.durum, 200);
    AyrikSayfa s(c.govde);
    // Its theme button returns to the stored page.
    EXPECT_EQ(AyrikSayfa::Nitelik(s.Hepsi(GUMBO_TAG_INPUT, form(s, "tema")).at(0), "value"),
              kok() + "sayfa/" + id);
  }

  // After thirty more stored pages the first id is no longer found, and the page reports it with
  // 404.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(isle(goster).durum, 303);
  const Cevap yok = kayitli(id);
  EXPECT_EQ(yok.durum, 404);
  AyrikSayfa s(yok.govde);
  EXPECT_EQ(AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "kutu").at(0)),
            "Bu sayfa artık yok: program kapatılınca ya da yeni sayfalar açıldıkça eski sayfalar "
            "silinir.");

  // Error pages, an answer without a body and a download pass through.
  for (int durum : {400, 404}) {
    const Cevap c = isle([&](Yazici& w) {
      w.cevap.durum = durum;
      goster(w);
    });
    EXPECT_EQ(c.durum, durum);
    EXPECT_TRUE(c.govde.starts_with("<!doctype html>"));
    EXPECT_EQ(*baslikBul(c.basliklar, "Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(*baslikBul(c.basliklar, "Cache-Control"), "no-store");
    ASSERT_EQ(c.cerezler.size(), 1u);
  }
  // A 204 with no body passes through.
  Cevap c = isle([](Yazici& w) { w.cevap.durum = 204; });
  EXPECT_EQ(c.durum, 204);
  // The handler's headers replace the starting ones entirely; the lowercase cache-control it sets
  // is kept, and no no-store is added.
  c = isle([](Yazici& w) {
    w.cevap.basliklar = {{"Content-Type", "application/zip"},
                         {"Content-Disposition", "attachment; filename=\"paket.zip\""},
                         {"cache-control", "private"}};
    w.cevap.govde = std::string("PK\3\4\0", 5);
  });
  EXPECT_EQ(c.durum, 200);
  EXPECT_EQ(c.govde, std::string("PK\3\4\0", 5));
  EXPECT_EQ(c.basliklar, (Ciftler{{"Content-Type", "application/zip"},
                                  {"Content-Disposition", "attachment; filename=\"paket.zip\""},
                                  {"cache-control", "private"}}));
  // Nothing written: an empty answer of no type, not stored.
  c = isle([](Yazici&) {});
  EXPECT_EQ(c.durum, 200);
  EXPECT_TRUE(c.govde.empty());
  EXPECT_EQ(baslikBul(c.basliklar, "Location"), nullptr);
  EXPECT_EQ(baslikBul(c.basliklar, "Content-Type"), nullptr);
}

TEST_F(SayfaTesti, AStoredPageFollowsTheThemeOfEachRequest) {
  // The POST request carries a dark theme cookie.
  Yazici tampon = Erisim::yeniTampon(*sunucu, istek("POST", {}, {{"tema", "koyu"}}));
  Erisim::anaGoster(*sunucu, tampon, {});
  // Rendered light into the buffer, whatever the theme.
  EXPECT_TRUE(tampon.cevap.govde.starts_with("<!doctype html>\n<html lang=\"tr\">\n"));
  Cevap cevap;
  Erisim::postCevabi(*sunucu, cevap, std::move(tampon));
  // The id follows root + "sayfa/" in the Location header.
  const std::string id = baslikBul(cevap.basliklar, "Location")->substr(kok().size() + 6);

  const auto goruntule = [&](bool koyu) {
    Yazici w = gecici(koyu);
    Erisim::kayitliSayfa(*sunucu, w, id);
    return w.cevap.govde;
  };
  const std::string koyu = goruntule(true);
  EXPECT_TRUE(koyu.starts_with("<!doctype html>\n<html lang=\"tr\" data-tema=\"koyu\">"));
  AyrikSayfa s(koyu);
  // On a dark page the theme button offers the light theme and is marked as pressed.
  const GumboNode* dugme = s.Hepsi(GUMBO_TAG_BUTTON, form(s, "tema")).at(0);
  EXPECT_EQ(AyrikSayfa::Nitelik(dugme, "value"), "acik");
  EXPECT_EQ(AyrikSayfa::Nitelik(dugme, "aria-pressed"), "true");
  const std::string acik = goruntule(false);
  EXPECT_TRUE(acik.starts_with("<!doctype html>\n<html lang=\"tr\">\n"));
  // Adding no theme leaves a dark page unchanged.
  EXPECT_EQ(temaEkle(koyu, false), koyu);
  // Only the first button text changes, and only on a page that begins as pages do.
  EXPECT_EQ(temaEkle(acik, true), koyu);
  // A second copy of the button text is appended, and the end check shows that the rewrite leaves
  // it alone.
  const std::string ikiDugme = acik + "name=\"tema\" value=\"koyu\" aria-pressed=\"false\"";
  EXPECT_TRUE(temaEkle(ikiDugme, true).ends_with("value=\"koyu\" aria-pressed=\"false\""));
  // An uppercase doctype, a leading space or a CRLF line end each leave the page unchanged,
  // because the rewrite needs the exact opening.
  for (const std::string& baska : {std::string("<!DOCTYPE html>\n<html lang=\"tr\">x"), " " + acik,
                                   "<!doctype html>\r\n<html lang=\"tr\">" + std::string(kok())}) {
    EXPECT_EQ(temaEkle(baska, true), baska);
  }

  // Only the first tema cookie counts, and it must equal "koyu" exactly; with no cookie the theme
  // is light.
  EXPECT_TRUE(koyuTema(istek("GET", {}, {{"tema", "koyu"}, {"tema", "acik"}})));
  EXPECT_FALSE(koyuTema(istek("GET", {}, {{"tema", "Koyu"}})));
  EXPECT_FALSE(koyuTema(istek("GET", {}, {{"tema", "acik"}, {"tema", "koyu"}})));
  EXPECT_FALSE(koyuTema(istek("GET")));
}

TEST_F(SayfaTesti, TemaDegistirSetsTheCookieFromTheBodyAndReturnsSafely) {
  const auto degistir = [&](Ciftler alanlar, Ciftler sorgu = {}) {
    Istek r = istek("POST", std::move(alanlar));
    r.sorgu = std::move(sorgu);
    Yazici w = Erisim::yeniTampon(*sunucu, r);
    Erisim::temaDegistir(*sunucu, w, r);
    return w.cevap;
  };
  // With yerinde set to "1" the change is answered in place: a 204 with no body and only the
  // cookie.
  Cevap c = degistir({{"tema", "koyu"}, {"yerinde", "1"}});
  EXPECT_EQ(c.durum, 204);
  EXPECT_TRUE(c.govde.empty());
  ASSERT_EQ(c.cerezler.size(), 1u);
  const Cerez& cerez = c.cerezler[0];
  EXPECT_EQ(cerez.ad, "tema");
  EXPECT_EQ(cerez.deger, "koyu");
  EXPECT_EQ(cerez.yol, "/");
  // The test pins the exact lifetime and expects both cookie flags to be set.
  EXPECT_EQ(cerez.maxYas, 34560000);
  EXPECT_TRUE(cerez.yalnizHttp && cerez.ayniSiteSiki);

  // The address does not count.
  c = degistir({{"donus", kok() + "pano?klasor=C%3A%5CAjans+1"}}, {{"tema", "koyu"}});
  // With no tema field in the body the cookie becomes "acik", though the query asks for "koyu".
  EXPECT_EQ(c.cerezler.at(0).deger, "acik");
  EXPECT_EQ(c.durum, 303);
  EXPECT_EQ(*baslikBul(c.basliklar, "Location"), kok() + "pano?klasor=C%3A%5CAjans+1");
  // The body values are compared exactly: "Koyu" gives the light theme.
  EXPECT_EQ(degistir({{"tema", "Koyu"}, {"yerinde", "1 "}}).cerezler.at(0).deger, "acik");
  // With no donus field the answer goes back to the root.
  EXPECT_EQ(*baslikBul(degistir({{"tema", "koyu"}}).basliklar, "Location"), kok());

  const std::string ana = kok();
  // Each of these falls back to the root: another host, a full URL, a backslash, a CRLF, a space,
  // a DEL byte, non-ASCII text, bad or cut-off percent escapes, the root without its last slash, a
  // path outside the root, and the empty string.
  for (const std::string& donus :
       {std::string("//baska.example/"), "http://baska.example" + ana, ana + "a\\b",
        ana + "a\r\nSet-Cookie: x=y", ana + "a b", ana + "a\x7f", ana + "ş", ana + "%zz",
        ana + "a%2", kok().substr(0, kok().size() - 1), std::string("/") + "x/", std::string()}) {
    EXPECT_EQ(Erisim::donusYolu(*sunucu, donus), ana) << donus;
  }
  // Paths under the root made only of allowed path and query bytes, percent escapes included, come
  // back as given.
  for (const std::string& donus :
       {ana, ana + "sayfa/0123456789abcdef", ana + "rapor/ab/itiraz?x=1&y=%C5%9F#z",
        ana + "a-._~!$&'()*+,;=:@/?"}) {
    // "#" is not a path or query byte; the rest pass.
    EXPECT_EQ(Erisim::donusYolu(*sunucu, donus), donus.find('#') == std::string::npos ? donus : ana)
        << donus;
  }
}

}  // namespace
}  // namespace arayuz
