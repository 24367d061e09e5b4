/*
 * Tests the figure-difference note on fixed summaries, then drives a live server over a working
 * folder of three months. SutunCalistirma opens a month through klasor-ac, reads back the column
 * form, edits its fields and posts calistir. Outcomes are checked on the report page's kutu notes,
 * the ozet.json bytes, the profile file and the batch slot's set of unwritten summaries. The cases
 * cover unsaved choices, saving the profile, settings saved while a month opens, an unwritable
 * summary and two submits at once.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "arayuz/ay/ay_ozeti_ic.h"
#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "calisma/calisma.h"
#include "calisma/izler_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::CalismaKlasoru;
using deneme::CanliSunucu;
using deneme::HamCevap;
using deneme::SunucuErisimi;

// Per the expected notes below, this finished summary gives 129,50 TL open over 3 payments, 39,50
// TL to ask and 2 findings; each case edits fresh copies of it.
calisma::Ozet bitmisOzet() {
  calisma::Ozet o;
  o.Durum = calisma::kDurumTamam;
  o.Siniflar = {{"geç", 1, 10000}, {"eksik", 1, 2550}, {"karar", 0, 0}, {"karşılıksız", 1, 400}};
  o.DenetimTutarKurus = 1000;
  o.BankaSonrasi = calisma::OzetSinif{"sonra", 0, 0};
  o.BulguSayisi = 2;
  return o;
}

TEST(OzetFarki, TheFiguresThatChanged) {
  const std::string bas = "Bu çalıştırmanın rakamları panodaki özetten farklı: ";
  const std::string son =
      ". Ay, panodaki özetten sonra değişen dosyalar ya da ayarlarla yeniden çalıştı; pano artık "
      "bu çalıştırmayı gösteriyor.";
  // Each case edits the two copies and gives the text expected between the fixed opening and
  // closing; an empty text expects no note at all.
  const struct {
    const char* ad;
    void (*degistir)(calisma::Ozet& onceki, calisma::Ozet& yeni);
    std::string not_;  // between the fixed parts; empty: no note
  } durumlar[] = {
      {"nothing", [](calisma::Ozet&, calisma::Ozet&) {}, ""},
      {"the open amount",
       [](calisma::Ozet&, calisma::Ozet& y) { y.Siniflar[0].TutarKurus = 20000; },
       "açık kalan 129,50 TL yerine 229,50 TL"},
      {"only the count", [](calisma::Ozet&, calisma::Ozet& y) { y.Siniflar[2].Adet = 2; },
       "açık kalan ödeme 3 yerine 5"},
      {"the count, an amount unknown",
       [](calisma::Ozet&, calisma::Ozet& y) {
         // With one amount unknown the amount comparison cannot apply, so the count change from 1
         // to 3 in this class shows as 3 open payments becoming 5.
         y.Siniflar[0].TutarKurus.reset();
         y.Siniflar[0].Adet = 3;
       },
       "açık kalan ödeme 3 yerine 5"},
      {"the amount to ask", [](calisma::Ozet&, calisma::Ozet& y) { y.DenetimTutarKurus = 0; },
       "sorulacak tutar 39,50 TL yerine 29,50 TL"},
      {"the findings", [](calisma::Ozet&, calisma::Ozet& y) { y.BulguSayisi = 3; },
       "denetim kalemi 2 yerine 3"},
      {"all three",
       [](calisma::Ozet&, calisma::Ozet& y) {
         // Raising one amount by 10 TL moves both the open amount and the amount to ask, so all
         // three phrases appear in order, joined by commas.
         y.Siniflar[1].TutarKurus = 3550;
         y.BulguSayisi = 0;
       },
       "açık kalan 129,50 TL yerine 139,50 TL, sorulacak tutar 39,50 TL yerine 49,50 TL, "
       "denetim kalemi 2 yerine 0"},
      {"an earlier run that stopped",
       [](calisma::Ozet& o, calisma::Ozet& y) {
         // A stopped earlier run gives no note even though the findings differ.
         o.Durum = calisma::kDurumDurdu;
         y.BulguSayisi = 9;
       },
       ""},
  };
  // Fresh copies for each case keep one case's edits out of the next; the case name labels any
  // failure.
  for (const auto& d : durumlar) {
    calisma::Ozet onceki = bitmisOzet(), yeni = bitmisOzet();
    d.degistir(onceki, yeni);
    EXPECT_EQ(ozetFarki(onceki, yeni), d.not_.empty() ? "" : bas + d.not_ + son) << d.ad;
  }
}

// The note the report page shows when unsaved choices gave figures other than the saved ones and
// the summary was left alone.
constexpr std::string_view kKaydedilmemis =
    "Bu çalıştırma müşterinin profiline kaydedilmemiş seçimlerle yapıldı ve kayıtlı seçimlerin "
    "verdiğinden farklı rakamlar çıkardı. Panodaki özet değişmedi: pano, karşılaştırma ve müşteri "
    "paneli kayıtlı seçimlerin rakamlarını gösterir. Bu seçimler kalıcı olsun istiyorsanız sütun "
    "sayfasının altındaki \"Müşteri profili\" kutusunu işaretleyip yeniden çalıştırın.";

// A working folder with its months run as the dashboard runs them, and the server.
class SutunCalistirma : public CalismaKlasoru {
 protected:
  // Three months are set up and processed once, so 2026-10 already has a stored summary for the
  // pages to compare with.
  void SetUp() override {
    CalismaKlasoru::SetUp();
    for (const char* ay : {"2026-08", "2026-09", "2026-10"}) tamAy("Ada", ay);
    isle();
  }
  // The column page of the month, as the browser would submit it.
  deneme::Alanlar sutunlar(const std::string& ay = "2026-10") {
    // Opening the month with sutunlar=1 must redirect; the column page's calistir form is then
    // read back as the fields a browser would send.
    const HamCevap c = canli.Gonder(
        "klasor-ac", {{"klasor", yol()}, {"musteri", "Ada"}, {"ay", ay}, {"sutunlar", "1"}});
    EXPECT_EQ(c.durum, 303);
    return deneme::FormAlanlari(canli.Iste("GET", canli.Kok() + "sutunlar").govde, "calistir");
  }
  // The form's field of the marketplace file.
  std::string pazaryeri(std::string_view sonek) {
    // The file fields are named d<index>_<suffix>, the index being the marketplace file's position
    // in the current state's files; at() throws if there is none.
    const auto o = SunucuErisimi::oturumu(canli.sunucu());
    std::size_t no = 0;
    while (o->Dosyalar.at(no).Tur != uygula::TurPazaryeri) ++no;
    return "d" + std::to_string(no) + "_" + std::string(sonek);
  }
  // Dropping profilKaydet leaves the profile box unticked.
  static void profilsiz(deneme::Alanlar& form) {
    std::erase_if(form, [](const auto& a) { return a.first == "profilKaydet"; });
  }
  // The report page a submit leads to.
  AyrikSayfa rapor(const deneme::Alanlar& form) {
    const HamCevap c = canli.Gonder("calistir", form);
    EXPECT_EQ(c.durum, 303);
    EXPECT_TRUE(c.Baslik("Location") && c.Baslik("Location")->find("/rapor/") != std::string::npos);
    return AyrikSayfa(canli.Izle(c).govde);
  }
  // The raw bytes of a month's ozet.json, compared as text to tell whether it was rewritten.
  std::string ozetDosyasi(const std::string& ay = "2026-10") const {
    return deneme::DosyaOku((ayYolu("Ada", ay) / "ozet.json").string());
  }
  // The texts of every div with class kutu, where the page puts its notes.
  static std::vector<std::string> notlar(const AyrikSayfa& s) {
    std::vector<std::string> m;
    for (const GumboNode* d : s.Hepsi(GUMBO_TAG_DIV))
      if (AyrikSayfa::SinifVar(d, "kutu")) m.push_back(AyrikSayfa::Metin(d));
    return m;
  }
  // Whether any note begins with the given text.
  static bool notVar(const AyrikSayfa& s, std::string_view bas) {
    return std::ranges::any_of(notlar(s), [&](const std::string& n) { return n.starts_with(bas); });
  }

  CanliSunucu canli;
};

TEST_F(SutunCalistirma, WithoutTheProfileBoxOnlyTheSavedFiguresReachTheDashboard) {
  // Choices that give the saved figures: the summary is the run's.
  deneme::Alanlar form = sutunlar();
  profilsiz(form);
  // Read before the run so that a rewrite, even with the same figures, shows as a change of bytes.
  const std::string once = ozetDosyasi();
  const AyrikSayfa ayni = rapor(form);
  EXPECT_FALSE(notVar(ayni, "Bu çalıştırma müşterinin profiline")) << ozetDosyasi();
  EXPECT_NE(ozetDosyasi(), once);
  // The stored time equals the test server's clock, so this run wrote it.
  EXPECT_EQ(CalismaKlasoru::ac()->OzetOku("Ada", "2026-10")->Zaman, CanliSunucu::Saat());
  EXPECT_FALSE(fs::exists(g / "musteriler/Ada/profil.json"));

  // Bank words that tie no payout to the bank: other figures, the summary stays.
  form = sutunlar();
  profilsiz(form);
  deneme::Koy(form, "taraflar", "Baska: hicbiri");
  const std::string kayitli = ozetDosyasi();
  const AyrikSayfa farkli = rapor(form);
  EXPECT_TRUE(notVar(farkli, kKaydedilmemis)) << ::testing::PrintToString(notlar(farkli));
  // Compared with the bytes just before this run: nothing was written.
  EXPECT_EQ(ozetDosyasi(), kayitli);
}

TEST_F(SutunCalistirma, TheProfileBoxSavesAndListsTheMonthsOfOlderChoices) {
  deneme::Alanlar form = sutunlar();
  deneme::Koy(form, pazaryeri("ondalik"), ",");
  deneme::Koy(form, pazaryeri("tarihBicimi"), "GG.AA.YYYY");
  const AyrikSayfa s = rapor(form);
  // The box stays ticked in this form, so the run writes the customer's profile.
  EXPECT_TRUE(fs::exists(g / "musteriler/Ada/profil.json"));
  // The form that runs the other months again names them.
  std::vector<std::vector<std::string>> formlar;
  // Only forms with the re-run button count; their ay inputs must list the two older months but
  // not the one just run.
  for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM)) {
    if (std::ranges::count(s.Metinler(GUMBO_TAG_BUTTON, f), "Bu ayları yeniden işle") == 0)
      continue;
    std::vector<std::string>& aylar = formlar.emplace_back();
    for (const GumboNode* girdi : s.Hepsi(GUMBO_TAG_INPUT, f))
      if (AyrikSayfa::Nitelik(girdi, "name") == "ay")
        aylar.push_back(AyrikSayfa::Nitelik(girdi, "value"));
  }
  EXPECT_EQ(formlar, (std::vector<std::vector<std::string>>{{"2026-08", "2026-09"}}));

  // The month opened again marks the saved choices; a changed one loses its mark alone.
  const auto isaretler = [&] {
    // The labels on the current column page that start with the saved-choice text.
    const AyrikSayfa sayfa(canli.Iste("GET", canli.Kok() + "sutunlar").govde);
    std::vector<std::string> m;
    for (const GumboNode* e : sayfa.Sinifli(GUMBO_TAG_SPAN, "etiket"))
      if (AyrikSayfa::Metin(e).starts_with("kayıtlı seçim")) m.push_back(AyrikSayfa::Metin(e));
    return m;
  };
  form = sutunlar("2026-09");
  // Both choices changed above show as saved when 2026-09 is opened.
  EXPECT_EQ(isaretler(),
            (std::vector<std::string>{"kayıtlı seçim, 05.10.2026", "kayıtlı seçim, 05.10.2026"}));
  deneme::Koy(form, pazaryeri("ondalik"), ".");
  profilsiz(form);
  (void)canli.Gonder("calistir", form);
  // The date-format field still holds its saved value, while the decimal field no longer does.
  EXPECT_EQ(isaretler(), std::vector<std::string>{"kayıtlı seçim, 05.10.2026"});
}

TEST_F(SutunCalistirma, ASaveAfterTheMonthOpenedIsNotRecordedAsWhatItsRunUsed) {
  // The named record set must include one whose saved rates stop a month.
  const auto kayitlar = calisma::deneme::araKayitlar();
  const auto okunamaz =
      std::ranges::find(kayitlar, "unreadable rates", &calisma::deneme::AraKayit::ad);
  ASSERT_NE(okunamaz, kayitlar.end());
  auto k = CalismaKlasoru::ac();
  // The inputs trail from before the stopping rates exist; the page run must still record it.
  const std::string girdiler = k->AyarIzleri("Ada").Girdiler;
  const auto once = k->OzetOku("Ada", "2026-10");
  ASSERT_TRUE(once);
  // Runs once with the profile box and once without, clearing the rates between the passes.
  for (const bool profille : {true, false}) {
    SCOPED_TRACE(profille ? "with the profile box" : "without it");
    deneme::Alanlar form;
    {
      // Rates that stop the month are saved while the month opens.
      calisma::deneme::AyarlarOkununca tut("Ada",
                                           [&] { ASSERT_TRUE(okunamaz->kaydet(*k, "Ada")); });
      form = sutunlar();
      // Confirms the save happened inside the opening, so the state holds the settings read before
      // it.
      ASSERT_TRUE(tut.oldu());
    }
    if (!profille) profilsiz(form);
    (void)canli.Gonder("calistir", form);
    // The run used the rates read when the month opened and the profile as it stands
    // after the run: the summary records those beside its figures.
    const auto yazilan = k->OzetOku("Ada", "2026-10");
    ASSERT_TRUE(yazilan);
    // The inputs part is the old trail, while the profile part is read now and so includes any
    // profile the run saved.
    EXPECT_EQ(yazilan->AyarIzi, calisma::AyarIzi(k->profilIzi("Ada"), girdiler));
    // The stopping rates never reached the page run, so the figures are unchanged.
    EXPECT_TRUE(calisma::AyniRakamlar(*yazilan, *once));

    // The next batch runs the month again under the rates saved since.
    const calisma::TopluSonuc toplu = isle();
    const auto sonuc = std::ranges::find(toplu.Sonuclar, std::string("2026-10"),
                                         [](const calisma::Sonuc& s) { return s.Ozet.Ay; });
    ASSERT_NE(sonuc, toplu.Sonuclar.end());
    // The month is neither unchanged nor finished: the batch noticed the newer rates, ran the
    // month again, and it stopped.
    EXPECT_FALSE(sonuc->Degismedi);
    EXPECT_EQ(sonuc->Ozet.Durum, calisma::kDurumDurdu);

    // Removing the rates and processing again restores the month for the next pass.
    ASSERT_TRUE(calisma::deneme::ayarlariSil(*k, "Ada"));
    isle();
  }
}

TEST_F(SutunCalistirma, AnUnwrittenSummaryIsRememberedUntilOneIsWritten) {
  // A folder in the summary's place keeps any write from landing.
  const fs::path ozet = ayYolu("Ada", "2026-10") / "ozet.json";
  // A directory at ozet.json makes every write to that path fail.
  fs::remove(ozet);
  fs::create_directory(ozet);
  deneme::Alanlar form = sutunlar();
  const AyrikSayfa s = rapor(form);
  // The report still appears, carrying the not-updated note.
  EXPECT_TRUE(notVar(s, "Panodaki özet güncellenmedi: ")) << ::testing::PrintToString(notlar(s));
  auto toplu = SunucuErisimi::toplu(canli.sunucu());
  // The key is the folder key with customer and month, as ayOzetiYaz records it.
  const yazilamayanAnahtari yer{toplu->klasorAnahtari(yol()), "Ada", "2026-10"};
  {
    // The batch set is read under its own lock.
    std::lock_guard kilit(toplu->mu);
    ASSERT_TRUE(toplu->yazilamayanlar.contains(yer));
  }
  // Removing the directory lets the same submit write; its success must clear the entry and leave
  // a regular file.
  fs::remove(ozet);
  (void)rapor(form);
  std::lock_guard kilit(toplu->mu);
  EXPECT_FALSE(toplu->yazilamayanlar.contains(yer));
  EXPECT_TRUE(fs::is_regular_file(ozet));
}

TEST_F(SutunCalistirma, TwoSubmitsAtOnceLeaveOneWholeSummary) {
  deneme::Alanlar form = sutunlar();
  profilsiz(form);
  std::vector<std::future<HamCevap>> gonderimler;
  // Two threads post the same form at once, and each must get a redirect.
  for (int i = 0; i < 2; ++i)
    gonderimler.push_back(
        std::async(std::launch::async, [&] { return canli.Gonder("calistir", form); }));
  for (auto& g_ : gonderimler) EXPECT_EQ(g_.get().durum, 303);
  EXPECT_TRUE(CalismaKlasoru::ac()->OzetOku("Ada", "2026-10"));
  // No leftover file with .yeni in its name may remain beside the readable summary.
  for (const auto& girdi : fs::directory_iterator(ayYolu("Ada", "2026-10")))
    EXPECT_EQ(girdi.path().filename().string().find(".yeni"), std::string::npos) << girdi.path();
}

}  // namespace
}  // namespace arayuz
