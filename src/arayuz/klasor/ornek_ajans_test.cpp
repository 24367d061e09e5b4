/*
 * Tests the sample agency through a live server whose temporary folder belongs to the test.
 * Opening a sample redirects to the dashboard, or to a tool page after its months have run. A new
 * sample replaces the previous one and removes it. The sample's pages and CSV files carry a mark.
 * At start-up, and on closing, the server removes sample folders. Removal is checked to leave
 * everything except prefixed folders of this user's temporary folder exactly as it was. resim
 * pictures of the trees are compared before and after.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/klasor/ornek_ajans_ic.h"
#include "arayuz/sunucu_test.h"
#include "sistem/gecici_test.h"
#include "sistem/sistem.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::CanliSunucu;
using deneme::HamCevap;
using deneme::SunucuErisimi;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;
using sistem::deneme::GeciciKlasor;
using sistem::deneme::GeciciOrtam;
using sistem::deneme::resim;
using sistem::deneme::Utf8Yol;

// The summaries written below the folder: one per month run.
int ozetSayisi(const fs::path& klasor) {
  // Walks the whole tree, so the summary of every month counts wherever it sits. Zero means no
  // month was run.
  int n = 0;
  for (const auto& g : fs::recursive_directory_iterator(klasor))
    if (g.path().filename() == "ozet.json") ++n;
  return n;
}

// The sample folders inside the temporary folder, by name.
std::vector<std::string> ornekKlasorleri(const fs::path& gecici) {
  std::vector<std::string> adlar;
  // Lists only the top level. Sorting lets the result be compared with a fixed expected list.
  for (const auto& g : fs::directory_iterator(gecici))
    if (g.path().filename().string().starts_with(kOrnekAjansOneki))
      adlar.push_back(g.path().filename().string());
  std::ranges::sort(adlar);
  return adlar;
}

bool ornekBandiVar(const std::string& sayfa) {
  // True when the page holds at least one div with the ornek-bant class.
  return !AyrikSayfa(sayfa).Sinifli(GUMBO_TAG_DIV, "ornek-bant").empty();
}

// A sample folder of the test's making, with the marker when one is given.
fs::path ornekKlasoru(const fs::path& ust, const std::string& ek,
                      const std::optional<std::string>& isaret) {
  const fs::path yol = ust / (std::string(kOrnekAjansOneki) + ek);
  fs::create_directories(yol);
  // The data file gives the folder some contents. When isaret is nullopt, no marker file is
  // written at all, which covers the unmarked case.
  dosyaYaz(yol / "veri", ek);
  if (isaret) dosyaYaz(yol / kSurecIsareti, *isaret);
  return yol;
}

// Each test gets a temporary folder of its own; the server starts afterwards, so that
// its start-up clean-up looks there.
class OrnekAjansTesti : public ::testing::Test {
 protected:
  // Declared before ortam, so the folder exists when ortam is given its path, and it outlives
  // ortam on teardown.
  GeciciKlasor gecici;
  GeciciOrtam ortam{gecici.yol().string()};
};

TEST_F(OrnekAjansTesti, OpensANewSampleFolderAndRemovesThePreviousOne) {
  CanliSunucu s;
  // No hedef field is sent, so the sample opens on its dashboard.
  const HamCevap ilk = s.Gonder("ornek-ajans", {});
  ASSERT_EQ(ilk.durum, 303) << ilk.govde;
  const std::string birinci = SunucuErisimi::ornekAjans(s.sunucu());
  ASSERT_EQ(*ilk.Baslik("Location"), s.Kok() + "pano?klasor=" + SorguKodla(birinci));
  // OrnekAjansYap sets both fields, so the sample is also the remembered working folder.
  EXPECT_EQ(SunucuErisimi::klasor(s.sunucu()), birinci);

  const fs::path yol = Utf8Yol(birinci);
  EXPECT_EQ(yol.parent_path(), gecici.yol());
  for (const char* musteri : {"Lavantacık Kozmetik", "Pırılcık Mutfak Eşyaları",
                              "Yıldızbaz Oyuncak", "Çömlekada Seramik", "Kalemkuşu Kırtasiye"})
    EXPECT_TRUE(fs::is_directory(yol / "musteriler" / Utf8Yol(musteri))) << musteri;
  EXPECT_TRUE(fs::is_directory(yol / "adaylar" / Utf8Yol("Kulpçuk Çanta Aksesuar")));
  EXPECT_TRUE(fs::is_regular_file(yol / "marka.json"));
  // The marker holds exactly this process's id, with no line end.
  EXPECT_EQ(dosyaOku(yol / kSurecIsareti), std::to_string(sistem::SurecNo()));
#ifndef _WIN32
  struct stat st {};
  ASSERT_EQ(::stat(yol.c_str(), &st), 0);
  // The sample folder is for its owner only. The marker below is readable and writable by its
  // owner only.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_EQ(::stat((yol / kSurecIsareti).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
#endif
  // The dashboard runs the months; the request did not.
  EXPECT_EQ(ozetSayisi(yol), 0);

  // An empty hedef is no tool, so this is another dashboard opening. Afterwards only the new
  // folder is left, because the first one was passed to ornekAjansSil.
  const HamCevap ikinci = s.Gonder("ornek-ajans", {{"hedef", ""}});
  ASSERT_EQ(ikinci.durum, 303);
  const std::string yeni = SunucuErisimi::ornekAjans(s.sunucu());
  EXPECT_NE(yeni, birinci);
  EXPECT_EQ(ornekKlasorleri(gecici.yol()),
            std::vector<std::string>{fs::path(yeni).filename().string()});
}

TEST_F(OrnekAjansTesti, ATargetToolRunsTheMonthsFirst) {
  CanliSunucu s;
  const struct {
    std::string hedef;
    bool adreste;       // the target comes in the address rather than the form
    std::string adres;  // before the folder
    bool calisir;
  } durumlar[] = {
      {"adaylar", false, "adaylar?klasor=", true},
      // The target may come in the address too. A tool opening on the common tool page is
      // sent so, rather than in a form case of its own: each run of the months takes
      // seconds under the sanitizers, and where the target came from does not choose the
      // page.
      {"itiraz", true, "arac?ad=itiraz&klasor=", true},
      {"", false, "pano?klasor=", false},
      {"yok", false, "pano?klasor=", false},
      // A card's own key is no tool.
      {"platforma", false, "pano?klasor=", false},
  };
  // Each case opens a fresh sample and drops the previous one, so the summary count reads only
  // this case's folder: 10 when a tool was targeted, 0 otherwise.
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.hedef);
    // With the target in the address, the POST carries no form body.
    const HamCevap c = d.adreste ? s.Iste("POST", s.Kok() + "ornek-ajans?hedef=" + d.hedef)
                                 : s.Gonder("ornek-ajans", {{"hedef", d.hedef}});
    ASSERT_EQ(c.durum, 303) << c.govde;
    const std::string yol = SunucuErisimi::ornekAjans(s.sunucu());
    EXPECT_EQ(*c.Baslik("Location"), s.Kok() + d.adres + SorguKodla(yol));
    // Five customers with two months each.
    EXPECT_EQ(ozetSayisi(yol), d.calisir ? 10 : 0);
  }
}

TEST(OrnekHedefi, IsAnyToolOfTheJobCards) {
  for (const char* kod : {"itiraz", "musteri", "panel", "adaylar", "beyan", "stopaj-cizelgesi",
                          "paket.zip", "urunler", "karsilastirma", "ayarlar"})
    EXPECT_TRUE(ornekHedefi(kod)) << kod;
  // An empty code, a card's key, a different case and a trailing blank all fail, because each
  // tool's code must match exactly.
  for (const char* kod : {"", "platforma", "ajans", "Adaylar", "adaylar "})
    EXPECT_FALSE(ornekHedefi(kod)) << kod;
}

TEST(AracAdresi, EncodesTheCodeAndTheFolder) {
  // The blank becomes "+", and the slash and "&" are percent-encoded. These two tools have
  // addresses of their own; the others go through arac?ad=.
  EXPECT_EQ(aracAdresi("adaylar", "/tmp/a b&c"), "adaylar?klasor=%2Ftmp%2Fa+b%26c");
  EXPECT_EQ(aracAdresi("karsilastirma", "x"), "karsilastirma?klasor=x");
  // The code is encoded too, so it cannot add query fields of its own.
  EXPECT_EQ(aracAdresi("a&b=c", "x"), "arac?ad=a%26b%3Dc&klasor=x");
}

#ifndef _WIN32
// The markers name real processes: one still running, one that has ended.
TEST_F(OrnekAjansTesti, StartRemovesOnlyTheFoldersOfEndedProcesses) {
  // This child waits in pause until it is killed, so its id names a process that is still running
  // while the server starts.
  const pid_t yasayan = ::fork();
  ASSERT_GE(yasayan, 0);
  if (yasayan == 0) {
    ::pause();
    ::_exit(0);
  }
  // This child exits at once and is reaped, so its id names a process that has ended.
  const pid_t biten = ::fork();
  ASSERT_GE(biten, 0);
  if (biten == 0) ::_exit(0);
  int durum = 0;
  ASSERT_EQ(::waitpid(biten, &durum, 0), biten);

  GeciciKlasor dis;
  // A prefixed folder whose marker names the ended process, but outside the temporary folder. The
  // start-up clean-up must not reach it.
  const fs::path disOrnek = ornekKlasoru(dis.yol(), "dis", std::to_string(biten));
  ornekKlasoru(gecici.yol(), "kendi", std::to_string(::getpid()));
  ornekKlasoru(gecici.yol(), "yasayan", std::to_string(yasayan));
  ornekKlasoru(gecici.yol(), "sayi-degil", "abc");
  ornekKlasoru(gecici.yol(), "sifir", "0");
  ornekKlasoru(gecici.yol(), "eksi", "-5");
  ornekKlasoru(gecici.yol(), "isaretsiz", std::nullopt);
  // A marker of 100 digits is larger than kIsaretSiniri (64), so it is not read and the folder
  // stays.
  ornekKlasoru(gecici.yol(), "buyuk", std::string(100, '7'));
  // isaretSureci trims the blank and the line end around the ended id. This is the only folder the
  // start-up removes.
  const fs::path bitmis = ornekKlasoru(gecici.yol(), "bitmis", " " + std::to_string(biten) + "\n");
  // A link inside pointing outside, and a link bearing the prefix: their targets stay.
  fs::create_directory_symlink(dis.yol(), bitmis / "disari");
  // The link carries the prefix, and it is still listed among the folders afterwards.
  fs::create_directory_symlink(disOrnek, gecici / (std::string(kOrnekAjansOneki) + "bag"));
  // Without the prefix the marker counts for nothing.
  const fs::path onekSiz = gecici / "baska";
  fs::create_directories(onekSiz);
  dosyaYaz(onekSiz / kSurecIsareti, std::to_string(biten));
  const auto disOnce = resim(dis.yol());

  { CanliSunucu s; }
  ::kill(yasayan, SIGKILL);
  ::waitpid(yasayan, &durum, 0);

  // Every folder but bitmis stays: the link, the oversized, negative, non-numeric, zero and
  // missing markers, this process's own folder, and the living process's folder.
  EXPECT_EQ(ornekKlasorleri(gecici.yol()),
            (std::vector<std::string>{"norvak-ornek-ajans-bag", "norvak-ornek-ajans-buyuk",
                                      "norvak-ornek-ajans-eksi", "norvak-ornek-ajans-isaretsiz",
                                      "norvak-ornek-ajans-kendi", "norvak-ornek-ajans-sayi-degil",
                                      "norvak-ornek-ajans-sifir", "norvak-ornek-ajans-yasayan"}));
  EXPECT_TRUE(fs::exists(onekSiz / kSurecIsareti));
  // Nothing outside changed, so removing bitmis did not follow the link inside it.
  EXPECT_EQ(resim(dis.yol()), disOnce);
}
#endif

TEST_F(OrnekAjansTesti, RemovalRefusesEveryFolderButASampleFolderOfTheTemporaryFolder) {
  GeciciKlasor dis;
  // ornekAjansSil reads no marker, so this value plays no part in what is refused.
  const std::string biten = "999999999";
  const fs::path onekSiz = gecici / "baska";
  fs::create_directories(onekSiz);
  dosyaYaz(onekSiz / kSurecIsareti, biten);
  // The refused paths: a prefixed folder outside the temporary folder, one a level deeper inside
  // it, and an unprefixed folder there.
  const fs::path reddedilen[] = {
      ornekKlasoru(dis.yol(), "dis", biten),
      ornekKlasoru(gecici / "ic", "derin", biten),
      onekSiz,
  };
  const fs::path kabul = ornekKlasoru(gecici.yol(), "x", biten);
  const auto disOnce = resim(dis.yol());
  const auto once = resim(gecici.yol());
  // An empty path returns before any look at the disk.
  ornekAjansSil("");
  for (const fs::path& yol : reddedilen) ornekAjansSil(yol.string());
  // A path that climbs out of the temporary folder.
  ornekAjansSil((gecici / "ic" / "..").string() + "/../" + dis.yol().filename().string() +
                "/norvak-ornek-ajans-dis");
  EXPECT_EQ(resim(gecici.yol()), once);
  EXPECT_EQ(resim(dis.yol()), disOnce);

  // A path of the temporary folder in another spelling still names it.
  ornekAjansSil(gecici.yol().string() + "//./" + kabul.filename().string() + "/");
  // The accepted folder goes, together with its data file.
  EXPECT_FALSE(fs::exists(kabul));
}

TEST_F(OrnekAjansTesti, PagesAndFilesOfTheSampleCarryItsMark) {
  CanliSunucu s;
  // Before any sample is opened, the home page has no band.
  EXPECT_FALSE(ornekBandiVar(s.Iste("GET", s.Kok()).govde));
  ASSERT_EQ(s.Gonder("ornek-ajans", {}).durum, 303);
  const std::string yol = SunucuErisimi::ornekAjans(s.sunucu());
  // The home page names the sample folder as the working folder.
  EXPECT_TRUE(ornekBandiVar(s.Iste("GET", s.Kok()).govde));

  // Two saved reports that differ only in their folder. One is the sample's, the other is the
  // test's temporary folder.
  kayitliRapor ornegin;
  ornegin.Klasor = yol;
  ornegin.Musteri = "Lavantacık Kozmetik";
  ornegin.Ay = "2026-10";
  const std::string id = SunucuErisimi::raporSakla(s.sunucu(), ornegin);
  kayitliRapor baska = ornegin;
  baska.Klasor = gecici.yol().string();
  const std::string baskaId = SunucuErisimi::raporSakla(s.sunucu(), baska);

  // The band follows the folder of the report, not the server's current sample alone.
  EXPECT_TRUE(ornekBandiVar(s.Iste("GET", s.Kok() + "rapor/" + id).govde));
  EXPECT_FALSE(ornekBandiVar(s.Iste("GET", s.Kok() + "rapor/" + baskaId).govde));

  // Found through the id alone, on a page whose data names no folder.
  const auto sayfa = [&](sablon::Cerceve c) {
    // Renders only the frame's start and end, so only the Id can lead to the sample's report.
    Yazici w{};
    SunucuErisimi::goster(
        s.sunucu(), w,
        [](HtmlYazici& h, const sablon::Cerceve& cc) {
          sablon::bas(h, cc);
          sablon::son(h, cc);
        },
        std::move(c));
    return w.cevap.govde;
  };
  sablon::Cerceve kimlikli;
  kimlikli.Id = id;
  EXPECT_TRUE(ornekBandiVar(sayfa(kimlikli)));
  kimlikli.Id = baskaId;
  EXPECT_FALSE(ornekBandiVar(sayfa(kimlikli)));

  const std::string satir =
      "\"Örnek veri: bu dosyadaki müşteri, dosyalar ve rakamlar programla gelen örnek ajansa "
      "aittir, gerçek bir satıcıya ait değildir.\"";
  // Each CSV of the sample's report starts with those three bytes followed by the quoted notice on
  // a line of its own. The other report's files do not.
  for (const char* dosya : {"kalemler.csv", "eslesenler.csv", "dokum.csv", "stopaj.csv"}) {
    SCOPED_TRACE(dosya);
    const HamCevap c = s.Iste("GET", s.Kok() + "rapor/" + id + "/" + dosya);
    ASSERT_EQ(c.durum, 200);
    EXPECT_TRUE(c.govde.starts_with("\xEF\xBB\xBF" + satir + "\n")) << c.govde.substr(0, 200);
    const HamCevap b = s.Iste("GET", s.Kok() + "rapor/" + baskaId + "/" + dosya);
    EXPECT_FALSE(b.govde.starts_with("\xEF\xBB\xBF\"Örnek")) << b.govde.substr(0, 200);
  }
}

TEST_F(OrnekAjansTesti, ClosingTheProgramRemovesTheSampleFolder) {
  CanliSunucu s;
  ASSERT_EQ(s.Gonder("ornek-ajans", {}).durum, 303);
  const std::string yol = SunucuErisimi::ornekAjans(s.sunucu());
  ASSERT_TRUE(fs::is_directory(yol));
  // After the kapat request, waiting on Kapat lets the server finish shutting down, which removes
  // the sample folder.
  ASSERT_EQ(s.Gonder("kapat", {}).durum, 200);
  s.sunucu().Kapat.Bekle();
  EXPECT_FALSE(fs::exists(yol));
  EXPECT_TRUE(ornekKlasorleri(gecici.yol()).empty());
}

TEST_F(OrnekAjansTesti, AFolderThatCannotBeMadeChangesNothing) {
  CanliSunucu s;
  ASSERT_EQ(s.Gonder("ornek-ajans", {}).durum, 303);
  const std::string onceki = SunucuErisimi::ornekAjans(s.sunucu());
  // The temporary folder is pointed at a plain file, so GeciciKlasorYap fails.
  dosyaYaz(gecici / "dosya", "");
  const GeciciOrtam dosya((gecici / "dosya").string());

  const HamCevap c = s.Izle(s.Gonder("ornek-ajans", {{"hedef", "adaylar"}}));
  // The failure answers 200 with exactly one error box, not a redirect.
  ASSERT_EQ(c.durum, 200);
  AyrikSayfa sayfa(c.govde);
  const auto hatalar = sayfa.Sinifli(GUMBO_TAG_DIV, "hata");
  ASSERT_EQ(hatalar.size(), 1u);
  EXPECT_EQ(AyrikSayfa::Metin(hatalar[0]),
            "Örnek ajans açılamadı: " + (gecici / "dosya").string() +
                " bir klasör değil ya da yolundaki bir öğe klasör değil; yolu denetleyin");
  // The error came before OrnekAjansYap. So the previous sample is still the sample, still the
  // working folder, and still on disk.
  EXPECT_EQ(SunucuErisimi::ornekAjans(s.sunucu()), onceki);
  EXPECT_EQ(SunucuErisimi::klasor(s.sunucu()), onceki);
  EXPECT_TRUE(fs::is_directory(onceki));
}

}  // namespace
}  // namespace arayuz
