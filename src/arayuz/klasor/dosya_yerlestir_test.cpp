/*
 * Drives the file placement route end to end through the test server. Each test uploads files to
 * get a confirm page, posts its form back with some fields changed and parses the resulting HTML.
 * It then checks headings, tables and boxes against the files under the temporary folder g, the
 * batch slot and the log. The helpers find the result page's tables by caption and read their
 * cells as text, and gonder follows the route's redirect to return the page shown after a post.
 * The cases cover stale or reused confirm pages, refused and empty choices, files already present,
 * name clashes, candidates, a busy slot and the months run afterwards.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/klasor/dosya_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "calisma/calisma.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::Alanlar;
using deneme::AyrikSayfa;
using deneme::DosyaParcasi;
using deneme::HamCevap;
using deneme::ornekDosya;
using deneme::Parca;
using deneme::SunucuErisimi;

// The tests compare the page's error box against this text by prefix, so it must match what the
// route writes.
constexpr std::string_view kBellekteDegil =
    "Bu onay sayfasının dosyaları artık bellekte değil: program yeniden başlatılmış ya da başka "
    "dosyalara bakılmış olabilir. Dosyaları yeniden seçin.";
constexpr std::string_view kSecimYokNotu = "türü ya da ayı seçilmedi; yerleştirilmedi";
constexpr std::string_view kSunulmadi =
    "onay tablosunun bu dosya için sunmadığı bir tür ya da ay seçildi, dosya yerleştirilmedi";

// The October bank statement moved to September.
std::string eylulBankasi() {
  // Every ".10.2026" becomes ".09.2026". The step of 8 is the length of the replaced text, and the
  // new text has the same length, so the scan resumes right after each change.
  std::string s = ornekDosya("banka_ekim.csv");
  for (std::size_t i = 0; (i = s.find(".10.2026", i)) != std::string::npos; i += 8)
    s.replace(i, 8, ".09.2026");
  return s;
}

std::string ilkBaslik(const AyrikSayfa& s) {
  const auto m = s.Metinler(GUMBO_TAG_H1);
  // A page without an h1 yields "<yok>", so a missing heading fails the comparison with a readable
  // value.
  return m.empty() ? "<yok>" : m[0];
}

// The rows of the result page's "Dosyalar" table as name, place and note.
std::vector<std::vector<std::string>> dosyaSatirlari(const AyrikSayfa& s) {
  std::vector<std::vector<std::string>> m;
  // Only the table whose caption is exactly this text counts; rows are read from its first tbody.
  for (const GumboNode* tablo : s.Hepsi(GUMBO_TAG_TABLE))
    if (s.Metinler(GUMBO_TAG_CAPTION, tablo) ==
        std::vector<std::string>{"Dosyalar ve yazıldıkları yer"})
      for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, s.Hepsi(GUMBO_TAG_TBODY, tablo).at(0)))
        m.push_back(s.Metinler(GUMBO_TAG_TD, tr));
  return m;
}

// The processed months: name, badge text and the button as "label|class".
struct islenenRow {
  std::string ad;
  std::string durum;
  std::string aciklama;
  std::string dugme;  // empty without a button
};
// Each row's fourth cell may hold a button, whose label and class are joined with "|". A missing
// class reads "<yok>", as the tests expect.
std::vector<islenenRow> islenenSatirlar(const AyrikSayfa& s) {
  std::vector<islenenRow> m;
  for (const GumboNode* tablo : s.Hepsi(GUMBO_TAG_TABLE))
    if (s.Metinler(GUMBO_TAG_CAPTION, tablo) ==
        std::vector<std::string>{"Dosyaların konduğu aylar ve durumları"})
      for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, s.Hepsi(GUMBO_TAG_TBODY, tablo).at(0))) {
        const auto td = s.Hepsi(GUMBO_TAG_TD, tr);
        islenenRow r{AyrikSayfa::Metin(td.at(0)), AyrikSayfa::Metin(td.at(1)),
                     AyrikSayfa::Metin(td.at(2)), ""};
        for (const GumboNode* b : s.Hepsi(GUMBO_TAG_BUTTON, td.at(3)))
          r.dugme = AyrikSayfa::Metin(b) + "|" + AyrikSayfa::Nitelik(b, "class");
        m.push_back(std::move(r));
      }
  return m;
}

// True when any h2 on the page has exactly this text; the tests use it to see whether a card was
// rendered.
bool yerKartVar(const AyrikSayfa& s, std::string_view baslik) {
  for (const std::string& h : s.Metinler(GUMBO_TAG_H2))
    if (h == baslik) return true;
  return false;
}

class DosyaYerlestirme : public deneme::GelenKlasoru {
 protected:
  // Posts the page's form to the route as it stands, with the changes.
  std::string gonder(const std::string& sayfa, const Alanlar& degisen = {},
                     std::string_view rota = "dosya-yerlestir") const {
    Alanlar alanlar = deneme::FormAlanlari(sayfa, rota);
    for (const auto& [ad, deger] : degisen) deneme::Koy(alanlar, ad, deger);
    // Every post must answer with a 303, and the returned body is the page reached by following
    // that redirect.
    const HamCevap c = canli.Gonder(rota, alanlar);
    EXPECT_EQ(c.durum, 303);
    return canli.Izle(c).govde;
  }
  bool ozetVar(const std::string& ust, const std::string& ay) const {
    // ozet.json in the month's folder is read as the sign that the month was run and its summary
    // written.
    return fs::exists(g / ust / ay / "ozet.json");
  }
};

TEST(IslenenMetni, NamesEachMonthWithItsState) {
  // An empty span yields an empty suffix; months are joined in the order given.
  EXPECT_EQ(islenenMetni({}), "");
  std::vector<islenenAy> aylar(2);
  aylar[0].AyAdi = "Eylül 2026";
  aylar[0].DurumAdi = "Dosya eksik";
  aylar[1].AyAdi = "Ekim 2026";
  aylar[1].DurumAdi = "Tamam";
  EXPECT_EQ(islenenMetni(aylar), "; işlenen ay: Eylül 2026 (Dosya eksik), Ekim 2026 (Tamam)");
}

TEST_F(DosyaYerlestirme, OnlyTheLatestConfirmPageCanPlaceAndOnlyOnce) {
  // Each upload replaces the pending set, so only the second confirm page is still current.
  const std::string eski = bak({DosyaParcasi("dosyalar", "b.csv", ornekDosya("banka_ekim.csv"))});
  const std::string yeni = bak({DosyaParcasi("dosyalar", "c.csv", eylulBankasi())});
  const auto kayboldu = [&](const std::string& sayfa) {
    const AyrikSayfa s(sayfa);
    EXPECT_EQ(s.Kutu("hata").substr(0, kBellekteDegil.size()), kBellekteDegil);
    std::vector<std::string> baglantilar = s.Metinler(GUMBO_TAG_A);
    EXPECT_NE(std::ranges::find(baglantilar, "Ajans panosuna dön"), baglantilar.end());
  };
  // The older page is refused and writes nothing to October.
  kayboldu(gonder(eski));
  EXPECT_FALSE(fs::exists(g / "musteriler/Ada/2026-10"));
  EXPECT_EQ(ilkBaslik(AyrikSayfa(gonder(yeni))), "1 dosya yerleştirildi: Ada");
  // A second post of the same page is refused. The set was used up, and with no name clash no new
  // set took its place, as the null bekleyen shows.
  kayboldu(gonder(yeni));
  EXPECT_EQ(SunucuErisimi::bekleyen(canli.sunucu()), nullptr);
}

TEST_F(DosyaYerlestirme, AChoiceTheTableDidNotOfferIsRefused) {
  const std::vector<Parca> dosyalar = {
      DosyaParcasi("dosyalar", "a.csv", "Renk;Beden\nMavi;M\n"),
      DosyaParcasi("dosyalar", "b.csv", ornekDosya("banka_ekim.csv")),
      DosyaParcasi("dosyalar", "c.csv", eylulBankasi()),
  };
  // Each case changes a fresh confirm page. The note is expected on both a.csv's and b.csv's rows,
  // while c.csv keeps its offered choice and is placed.
  const struct {
    Alanlar degisen;
    std::string_view not_;
  } durumlar[] = {
      {{{"t0", "pazaryeri/n11"}, {"a0", "2026-10"}, {"t1", "banka"}, {"a1", ""}}, kSecimYokNotu},
      {{{"t0", "odeme/iyzico"}, {"a0", "2020-01"}, {"t1", "pazaryeri/trendyol"}}, kSunulmadi},
  };
  // A new upload per case gives each post its own current pending set.
  for (const auto& d : durumlar) {
    const AyrikSayfa s(gonder(bak(dosyalar), d.degisen));
    const auto satirlar = dosyaSatirlari(s);
    ASSERT_EQ(satirlar.size(), 3u) << d.not_;
    // The placed file first, then the refused ones in row order.
    EXPECT_EQ(satirlar[0][0], "c.csv");
    EXPECT_EQ(satirlar[1], (std::vector<std::string>{"a.csv", "–", std::string(d.not_)}));
    EXPECT_EQ(satirlar[2], (std::vector<std::string>{"b.csv", "–", std::string(d.not_)}));
  }
  // a.csv must not be written anywhere under the folder, and October stays empty because b.csv is
  // skipped both times.
  for (const auto& f : fs::recursive_directory_iterator(g.yol()))
    EXPECT_NE(f.path().filename(), "a.csv") << f.path();
  EXPECT_FALSE(fs::exists(g / "musteriler/Ada/2026-10"));
}

TEST_F(DosyaYerlestirme, NothingChosenShowsTheTableAgainWithTheChoicesMade) {
  const std::string onay = bak({DosyaParcasi("dosyalar", "a.csv", "Renk;Beden\nMavi;M\n"),
                                DosyaParcasi("dosyalar", "b.csv", ornekDosya("banka_ekim.csv")),
                                DosyaParcasi("dosyalar", "c.csv", eylulBankasi())});
  // Every choice is cleared except b.csv's kind, which has no month; a2 keeps the month the page
  // already held.
  const std::string yeniden =
      gonder(onay, {{"t0", ""}, {"a0", ""}, {"t1", "banka"}, {"a1", ""}, {"t2", ""}});
  const AyrikSayfa s(yeniden);
  EXPECT_EQ(ilkBaslik(s), "Dosyalar nereye konacak: Ada");
  EXPECT_EQ(s.Kutu("hata"), "Yerleştirilecek dosya yok: en az bir dosyanın türünü ve ayını seçin.");
  // Each select as its chosen value: "" is "Bu dosyayı atla" or "Seçin".
  std::vector<std::string> secilen;
  for (const GumboNode* secim : s.Hepsi(GUMBO_TAG_SELECT)) {
    std::string d;
    for (const GumboNode* o : s.Hepsi(GUMBO_TAG_OPTION, secim))
      if (AyrikSayfa::Nitelik(o, "selected") != "<yok>") d = AyrikSayfa::Nitelik(o, "value");
    secilen.push_back(AyrikSayfa::Nitelik(secim, "name") + "=" + d);
  }
  EXPECT_EQ(secilen,
            (std::vector<std::string>{"t0=", "a0=", "t1=banka", "a1=", "t2=", "a2=2026-09"}));
  // Showing the table again writes nothing.
  EXPECT_FALSE(fs::exists(g / "musteriler/Ada/2026-09"));
  // The set is still there: the page shown again places.
  EXPECT_EQ(ilkBaslik(AyrikSayfa(gonder(yeniden, {{"t2", "banka"}}))),
            "1 dosya yerleştirildi: Ada");
}

TEST_F(DosyaYerlestirme, AFileAlreadyInItsMonthIsNotWrittenAndNoMonthRuns) {
  // The same statement already sits in October's banka folder before the upload.
  koy("Ada", "2026-10", "banka/banka.csv", ornekDosya("banka_ekim.csv"));
  const AyrikSayfa s(
      gonder(bak({DosyaParcasi("dosyalar", "banka.csv", ornekDosya("banka_ekim.csv")),
                  DosyaParcasi("dosyalar", "con.csv", "x")})));
  // Only one row comes back and it has no place. With nothing written, no month runs, no summary
  // appears and no log line is added.
  EXPECT_EQ(ilkBaslik(s), "Hiçbir dosya yerleştirilmedi: Ada");
  const auto satirlar = dosyaSatirlari(s);
  ASSERT_EQ(satirlar.size(), 1u);
  EXPECT_EQ(satirlar[0][1], "–");
  EXPECT_FALSE(yerKartVar(s, "İşlenen aylar"));
  EXPECT_FALSE(ozetVar("musteriler/Ada", "2026-10"));
  EXPECT_TRUE(SunucuErisimi::gunlukOf(canli.sunucu(), yol()).empty());
}

TEST_F(DosyaYerlestirme, ANameClashOffersANumberedName) {
  // A different workbook with the same name already occupies the October place, so the upload
  // clashes.
  koy("Ada", "2026-10", "banka/ekstre.xlsx", deneme::Kitap({"Eylul"}));
  const std::string onay = bak({DosyaParcasi("dosyalar", "ekstre.xlsx", deneme::Kitap({"Ekim"}))});
  const std::string ilk = gonder(onay, {{"a0", "2026-10"}});
  const AyrikSayfa s(ilk);
  EXPECT_EQ(ilkBaslik(s), "Hiçbir dosya yerleştirilmedi: Ada");
  const GumboNode* form = nullptr;
  for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM))
    if (AyrikSayfa::Nitelik(f, "action").ends_with("dosya-yerlestir")) form = f;
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(s.Metinler(GUMBO_TAG_BUTTON, form),
            std::vector<std::string>{"Numaralı adla yanına koy"});
  // 26 is the byte length of "1 dosya yerleştirilmedi, ", since ş takes two bytes in UTF-8.
  EXPECT_EQ(s.Metinler(GUMBO_TAG_P, form).at(0).substr(0, 26), "1 dosya yerleştirilmedi, ");

  // Posting the clash form as prefilled places the file as "ekstre (2).xlsx" next to the existing
  // one.
  const AyrikSayfa ikinci(gonder(ilk));
  EXPECT_EQ(ilkBaslik(ikinci), "1 dosya yerleştirildi: Ada");
  EXPECT_TRUE(fs::exists(g / "musteriler/Ada/2026-10/banka/ekstre (2).xlsx"));
  const auto satirlar = dosyaSatirlari(ikinci);
  ASSERT_EQ(satirlar.size(), 1u);
  // The place column is relative to the owner's folder and uses the host's path separator.
  EXPECT_EQ(satirlar[0][1], (fs::path("2026-10") / "banka" / "ekstre (2).xlsx").string());
  EXPECT_EQ(islenenSatirlar(ikinci).size(), 1u);
  EXPECT_TRUE(ozetVar("musteriler/Ada", "2026-10"));
  // The clash set was used up by that post, so posting the same form again is refused.
  EXPECT_EQ(AyrikSayfa(gonder(ilk)).Kutu("hata").substr(0, kBellekteDegil.size()), kBellekteDegil);
}

TEST_F(DosyaYerlestirme, ACandidatesFilesAreWrittenWithoutARun) {
  fs::create_directories(g / "adaylar/Cem/gelen");
  const std::string onay =
      bak({DosyaParcasi("dosyalar", "b.csv", ornekDosya("banka_ekim.csv"))}, "Cem", "aday");
  const AyrikSayfa s(gonder(onay));
  EXPECT_EQ(ilkBaslik(s), "1 dosya yerleştirildi: Cem");
  EXPECT_TRUE(fs::exists(g / "adaylar/Cem/2026-10/banka/b.csv"));
  // Candidates' months are never run, so no summary file and no months card appear.
  EXPECT_FALSE(ozetVar("adaylar/Cem", "2026-10"));
  EXPECT_FALSE(yerKartVar(s, "İşlenen aylar"));
  std::vector<std::string> baglantilar = s.Metinler(GUMBO_TAG_A);
  EXPECT_NE(std::ranges::find(baglantilar, "Aday müşterilere dön"), baglantilar.end());
}

TEST_F(DosyaYerlestirme, ABusySlotWritesTheFilesAndLetsTheMonthsWait) {
  const auto toplu = SunucuErisimi::toplu(canli.sunucu());
  // Another run holds the batch slot for the whole test, so aylariIsle finds it taken.
  ASSERT_TRUE(toplu->baslat("başka", false));
  const struct {
    bool otomatik;
    std::string_view ogut;
  } durumlar[] = {
      {false, "O iş bitince panodaki \"Bütün ayları işle\" düğmesine basın."},
      {true, "Panoyu açtığınızda program onları kendiliğinden işler."},
  };
  for (const auto& d : durumlar) {
    // Both settings of automatic processing are tried, because the advice in the info box depends
    // on it.
    ASSERT_TRUE(ac()->OtomatikIslemeYaz(d.otomatik));
    // Another file each time, so that each is written.
    const std::string ad = d.otomatik ? "b2.csv" : "b1.csv";
    // A different name and content keep the second upload from matching the file the first one
    // wrote.
    const std::string banka = eylulBankasi() + (d.otomatik ? "\n" : "");
    const AyrikSayfa s(gonder(bak({DosyaParcasi("dosyalar", ad, banka)})));
    EXPECT_EQ(ilkBaslik(s), "1 dosya yerleştirildi: Ada");
    EXPECT_EQ(s.Kutu("bilgi"),
              "Program şu anda başka ayları işlediği için bu aylar henüz işlenmedi. " +
                  std::string(d.ogut));
    EXPECT_FALSE(yerKartVar(s, "İşlenen aylar"));
    EXPECT_TRUE(fs::exists(g / "musteriler/Ada/2026-09/banka" / ad));
    EXPECT_FALSE(ozetVar("musteriler/Ada", "2026-09"));
  }
  // The slot still names "başka", so the refused runs did not reset it; it is released by hand at
  // the end.
  std::lock_guard kilit(toplu->mu);
  EXPECT_EQ(toplu->klasor, "başka");
  toplu->calisiyor = false;
}

TEST_F(DosyaYerlestirme, PlacedMonthsRunAndOfferTheirReports) {
  // An iyzico file is already in October before the two uploads.
  koy("Ada", "2026-10", "odeme/iyzico/iyzico_ekim.csv", ornekDosya("iyzico_ekim.csv"));
  const std::string onay =
      bak({DosyaParcasi("dosyalar", "banka_ekim.csv", ornekDosya("banka_ekim.csv")),
           DosyaParcasi("dosyalar", "trendyol_ekim.csv", ornekDosya("trendyol_ekim.csv"))});
  // The statement's headers do not name its marketplace: the user does.
  const AyrikSayfa s(gonder(onay, {{"t1", "pazaryeri/trendyol"}, {"a1", "2026-10"}}));
  EXPECT_EQ(ilkBaslik(s), "2 dosya yerleştirildi: Ada");
  const auto aylar = islenenSatirlar(s);
  // Two files placed into one month run that month once, which toplam of 1 below also shows.
  ASSERT_EQ(aylar.size(), 1u);
  EXPECT_EQ(aylar[0].ad, "Ekim 2026");
  // The one finished month is the page's main action.
  const std::string durum = aylar[0].durum.substr(aylar[0].durum.find_first_not_of(' '));
  // With no class, the single finished month's button is the page's primary one.
  EXPECT_EQ(aylar[0].dugme, "Raporu aç|<yok>") << durum;
  const auto gunluk = SunucuErisimi::gunlukOf(canli.sunucu(), yol());
  ASSERT_EQ(gunluk.size(), 1u);
  EXPECT_EQ(gunluk[0].metin, "Ada: 2 dosya yerleştirildi; işlenen ay: Ekim 2026 (" + durum + ")");
  EXPECT_TRUE(durum == "Tamam" || durum == "İşlendi") << durum;
  const auto toplu = SunucuErisimi::toplu(canli.sunucu());
  std::lock_guard kilit(toplu->mu);
  EXPECT_FALSE(toplu->calisiyor);
  // toplam counts the distinct (owner, month) pairs handed to the run, not the files.
  EXPECT_EQ(toplu->toplam, 1u);
}

TEST_F(DosyaYerlestirme, TwoMonthsRunAndAMonthShortOfFilesHasNoButton) {
  // Both months get the same payment and marketplace files, so only the bank statements come from
  // the upload.
  for (const std::string ay : {"2026-09", "2026-10"}) {
    koy("Ada", ay, "odeme/iyzico/iyzico_ekim.csv", ornekDosya("iyzico_ekim.csv"));
    koy("Ada", ay, "pazaryeri/trendyol/trendyol_ekim.csv", ornekDosya("trendyol_ekim.csv"));
  }
  const AyrikSayfa iki(gonder(bak({DosyaParcasi("dosyalar", "b.csv", ornekDosya("banka_ekim.csv")),
                                   DosyaParcasi("dosyalar", "c.csv", eylulBankasi())})));
  const auto aylar = islenenSatirlar(iki);
  ASSERT_EQ(aylar.size(), 2u);
  EXPECT_EQ(aylar[0].ad, "Eylül 2026");
  EXPECT_EQ(aylar[1].ad, "Ekim 2026");
  // With two months, neither button is the main action; each carries the ikincil class.
  for (const islenenRow& a : aylar) EXPECT_TRUE(a.dugme.ends_with("|ikincil")) << a.ad << a.dugme;

  // A bank statement alone leaves its month short of files: no button that could only
  // fail, and where the missing files go.
  fs::create_directories(g / "musteriler/Bora");
  // A new owner Bora receives only a bank statement, so its month runs short of files.
  const AyrikSayfa eksik(
      gonder(bak({DosyaParcasi("dosyalar", "b.csv", ornekDosya("banka_ekim.csv"))}, "Bora")));
  const auto eksikAy = islenenSatirlar(eksik);
  ASSERT_EQ(eksikAy.size(), 1u);
  EXPECT_NE(eksikAy[0].durum.find("Dosya eksik"), std::string::npos) << eksikAy[0].durum;
  EXPECT_EQ(eksikAy[0].dugme, "");
  EXPECT_NE(eksikAy[0].aciklama.find("Dosyayı \"Dosya ekle\" ile getirin"), std::string::npos)
      << eksikAy[0].aciklama;
}

}  // namespace
}  // namespace arayuz
