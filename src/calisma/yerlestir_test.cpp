/*
 * Tests the placing of incoming files on a temporary folder: refused requests, look-alike names,
 * numbered names, duplicate detection, inbox clean-up, link refusal, read-back checks, owner
 * creation and bosAd numbering. The crash and race tests start child processes that run only the
 * disabled YerlestirSureci test, configured through NORVAK_DENEME_* environment variables.
 * adimdaOl is set as the write-step hook so a child can be killed at a chosen step. Afterwards the
 * parent checks the month as a scan reads it, through okunacaklar.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/gelen.h"
#include "calisma/gelen_ic.h"
#include "calisma/klasor.h"
#include "calisma/yazar_test.h"
#include "calisma/yazma_ic.h"
#include "sistem/alt_surec_test.h"
#include "sistem/gecici_test.h"
#include "temel/bicim.h"
#include "temel/ozet.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;
using sistem::deneme::resim;

// Builds a request with numbered names off and the file not taken from the inbox unless asked.
Yerlesim istek(std::string ad, std::string veri, const uygula::Tur& tur, std::string taraf,
               std::string ay, bool yeniAdla = false, bool klasorden = false) {
  return Yerlesim{.Gelen = {std::move(ad), std::move(veri), klasorden},
                  .Tur = tur,
                  .Taraf = std::move(taraf),
                  .Ay = std::move(ay),
                  .YeniAdla = yeniAdla};
}

// What a result says, in one line per request.
std::vector<std::string> ozet(const std::vector<Yerlesen>& sonuclar) {
  std::vector<std::string> satirlar;
  for (const Yerlesen& s : sonuclar)
    satirlar.push_back(s.Ad + " | " + s.Durum + " | " + s.Not + " | " + s.Yol);
  return satirlar;
}

class YerlestirTest : public deneme::KlasorTesti {
 protected:
  // Every test starts with Ayşe's owner folder and its inbox already present.
  void SetUp() override { ac({"musteriler/Ayşe/gelen"}); }

  // A failed call is recorded as a test failure, and an empty list is returned in its place.
  std::vector<Yerlesen> yerlestir(const std::vector<Yerlesim>& istekler) {
    auto s = k->Yerlestir("musteriler", "Ayşe", istekler);
    EXPECT_TRUE(s) << s.error().Metin();
    return s.value_or(std::vector<Yerlesen>{});
  }
  // Writes a file at a path relative to Ayşe's folder, creating the folders it needs.
  void koy(const std::string& yol, const std::string& veri) {
    const fs::path p = g / ("musteriler/Ayşe/" + yol);
    fs::create_directories(p.parent_path());
    dosyaYaz(p, veri);
  }

  const fs::path ayse = g / "musteriler/Ayşe";
  // Ends with a slash, so expected paths are built by appending the rest.
  const std::string y10 = "musteriler/Ayşe/2026-10/";
};

// Each request fails a different check; the before and after snapshots must match, so no folder or
// file was created.
TEST_F(YerlestirTest, RefusedRequestsWriteNothing) {
  const auto once = resim(g.yol());
  const auto s = yerlestir({
      istek("ozet.json", "a", uygula::TurBanka, "", "2026-10"),
      istek("a.csv", "a", uygula::Tur{"kasa"}, "", "2026-10"),
      istek("b.csv", "b", uygula::TurBanka, "trendyol", "2026-10"),
      istek("c.csv", "c", uygula::TurPazaryeri, "iyzico", "2026-10"),
      istek("d.csv", "d", uygula::TurBanka, "", "2026-1"),
  });
  // The order follows the sort key: "2026-1" comes before every "2026-10" key. Within 2026-10 the
  // types sort as banka, kasa, pazaryeri, and the empty party of ozet.json sorts before
  // "trendyol".
  EXPECT_EQ(ozet(s), (std::vector<std::string>{
                         "d.csv | hata | ay seçilmedi | ",
                         "ozet.json | hata | bu ad programın kendi dosyalarından birinin adı | ",
                         "b.csv | hata | \"trendyol\" bu türün taraflarından biri değil | ",
                         "a.csv | hata | tür seçilmedi | ",
                         "c.csv | hata | \"iyzico\" bu türün taraflarından biri değil | ",
                     }));
  // Refused results still echo the raw month, type and party of their request.
  EXPECT_EQ(s[0].Ay, "2026-1");
  EXPECT_EQ(s[2].Tur, "banka");
  EXPECT_EQ(s[2].Taraf, "trendyol");
  EXPECT_EQ(resim(g.yol()), once);
}

// A name that only looks different takes the same place: composed and decomposed
// letters, full-width letters.
TEST_F(YerlestirTest, ALookAlikeNameIsTakenToo) {
  // Both requests differ from the existing name only in how its letters are written, so both must
  // be refused without numbering or writing.
  koy("2026-10/banka/ekstre-ş.xlsx", "eski");
  const auto once = resim(g.yol());
  const auto s = yerlestir({
      istek("ekstre-s\u0327.xlsx", "yeni 1", uygula::TurBanka, "", "2026-10"),
      istek("\uFF45\uFF4B\uFF53\uFF54\uFF52\uFF45-ş.xlsx", "yeni 2", uygula::TurBanka, "",
            "2026-10"),
  });
  const std::string dolu = " | adDolu | bu ayda aynı adda başka bir dosya var; yerleştirilmedi | ";
  EXPECT_EQ(ozet(s), (std::vector<std::string>{
                         "ekstre-s\u0327.xlsx" + dolu,
                         "\uFF45\uFF4B\uFF53\uFF54\uFF52\uFF45-ş.xlsx" + dolu,
                     }));
  EXPECT_EQ(resim(g.yol()), once);
}

// Covers the name and hash rules across two months. The expected lines show the sort order and
// that each placed file is recorded for later requests in the same call.
TEST_F(YerlestirTest, WritesNewFilesAndNeverOverAnother) {
  koy("2026-10/banka/ekstre.xlsx", "eski");
  koy("2026-10/banka/EKSTRE (2).xlsx", "eski 2");
  const auto s = yerlestir({
      istek("ekstre.xlsx", "yeni", uygula::TurBanka, "", "2026-10", true),
      istek("kopya.xlsx", "eski 2", uygula::TurPazaryeri, "trendyol", "2026-10"),
      istek("Ekstre.xlsx", "yeni 2", uygula::TurOdeme, "iyzico", "2026-10"),
      istek("hesap.csv", "h", uygula::TurPazaryeri, "", "2026-11"),
      istek("x.csv", "x", uygula::TurBanka, "", "2026-11"),
      istek("x.csv", "x", uygula::TurBanka, "", "2026-11"),
      istek("y.csv", "y 1", uygula::TurBanka, "", "2026-11"),
      istek("y.csv", "y 2", uygula::TurBanka, "", "2026-11", true),
  });
  // ekstre.xlsx asks for a number, and 2 is taken by the key of "EKSTRE (2).xlsx", so it becomes
  // "(3)". Ekstre.xlsx is refused because names are checked across the whole month. kopya.xlsx
  // matches the bytes of "EKSTRE (2).xlsx" under another type. The second x.csv matches the first
  // one just written, and the second y.csv is numbered against the first.
  EXPECT_EQ(ozet(s),
            (std::vector<std::string>{
                "ekstre.xlsx | yeni | aynı adda başka bir dosya olduğu için ekstre (3).xlsx adıyla "
                "yazıldı | " +
                    y10 + "banka/ekstre (3).xlsx",
                "Ekstre.xlsx | adDolu | bu ayda aynı adda başka bir dosya var; yerleştirilmedi | ",
                "kopya.xlsx | ayni | bu ayda aynı dosya zaten var | ",
                "x.csv | yeni |  | musteriler/Ayşe/2026-11/banka/x.csv",
                "x.csv | ayni | bu ayda aynı dosya zaten var | ",
                "y.csv | yeni |  | musteriler/Ayşe/2026-11/banka/y.csv",
                "y.csv | yeni | aynı adda başka bir dosya olduğu için y (2).csv adıyla yazıldı | "
                "musteriler/Ayşe/2026-11/banka/y (2).csv",
                "hesap.csv | yeni |  | musteriler/Ayşe/2026-11/pazaryeri/hesap.csv",
            }));
  EXPECT_EQ(dosyaOku(ayse / "2026-10/banka/ekstre.xlsx"), "eski");
  EXPECT_EQ(dosyaOku(ayse / "2026-10/banka/ekstre (3).xlsx"), "yeni");
  EXPECT_EQ(dosyaOku(ayse / "2026-11/banka/y (2).csv"), "y 2");
  // The refused odeme request left no folder behind, since folders are made only once a write goes
  // ahead.
  EXPECT_FALSE(fs::exists(ayse / "2026-10/odeme"));
#ifndef _WIN32
  // Windows has no modes: new files and folders take their folder's defaults there.
  EXPECT_EQ(fs::status(ayse / "2026-11/banka/x.csv").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(ayse / "2026-11/banka").permissions(), fs::perms::owner_all);
#endif
}

// An inbox copy is removed only while its bytes still equal the placed or matching content.
TEST_F(YerlestirTest, ACopyInGelenGoesOnlyWhileItStillMatches) {
  koy("2026-10/banka/var.csv", "var");
  koy("2026-10/banka/degisen.csv", "degisen");
  koy("gelen/yeni.csv", "yeni");
  koy("gelen/var.csv", "var");
  koy("gelen/degisen.csv", "sonra değişti");
  koy("gelen/yeni2.csv", "sonra değişti");
  const auto s = yerlestir({
      istek("yeni.csv", "yeni", uygula::TurBanka, "", "2026-10", false, true),
      istek("var.csv", "var", uygula::TurBanka, "", "2026-10", false, true),
      istek("degisen.csv", "degisen", uygula::TurBanka, "", "2026-10", false, true),
      istek("yeni2.csv", "yeni 2", uygula::TurBanka, "", "2026-10", false, true),
  });
  // degisen.csv matches the month through the request's bytes, but its inbox copy has changed
  // since, so the copy stays and no note is added. yeni2.csv is placed from the request's bytes,
  // but its changed inbox copy is not removed, and the note reports it.
  EXPECT_EQ(ozet(s),
            (std::vector<std::string>{
                "degisen.csv | ayni | bu ayda aynı dosya zaten var | ",
                "var.csv | ayni | bu ayda aynı dosya zaten var; gelen klasöründeki kopyası "
                "kaldırıldı | ",
                "yeni.csv | yeni |  | " + y10 + "banka/yeni.csv",
                "yeni2.csv | yeni | gelen klasöründeki dosya kaldırılamadı, elle silin | " + y10 +
                    "banka/yeni2.csv",
            }));
  // Only the two changed copies are left in the inbox.
  EXPECT_EQ(resim(ayse / "gelen"),
            (std::map<std::string, std::string>{{"degisen.csv", "sonra değişti"},
                                                {"yeni2.csv", "sonra değişti"}}));
}

// The trendyol party folder is a link to a folder outside the owner's tree; the placing must fail
// at the folder check and write nothing through the link.
TEST_F(YerlestirTest, APartyFolderThatIsALinkIsNotEntered) {
  // Skipped where links cannot be made.
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  fs::create_directories(g / "disarisi");
  fs::create_directories(ayse / "2026-10/pazaryeri");
  sistem::deneme::KlasorBaglantisiYap(g / "disarisi", ayse / "2026-10/pazaryeri/trendyol");
  const auto s = yerlestir({istek("a.csv", "a", uygula::TurPazaryeri, "trendyol", "2026-10")});
  EXPECT_EQ(ozet(s), std::vector<std::string>{
                         "a.csv | hata | " + y10 +
                         "pazaryeri/trendyol bir klasör değil ya da bir bağlantı (kısayol); dosya "
                         "yazılmadı | "});
  EXPECT_TRUE(fs::is_empty(g / "disarisi"));
}

// Both an existing file and a dangling link at the target must make the rename fail without
// touching what is there.
TEST_F(YerlestirTest, AnEntryAppearingAtTheTargetIsLeftAlone) {
  koy("2026-10/banka/b.csv", "başkasının");
  // No renaming callback is passed, so a taken target ends the call with an error.
  const auto yeniden = yeniDosya(k->kok(), y10 + "banka/b.csv", "a", temel::Sha256Hex("a"));
  ASSERT_FALSE(yeniden);
  EXPECT_EQ(yeniden.error().Metin(), "b.csv zaten var; üzerine yazılmadı");
  EXPECT_EQ(dosyaOku(ayse / "2026-10/banka/b.csv"), "başkasının");

  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  // A dangling link is no file of the month, so the name looks free until the write.
  sistem::deneme::BaglantiYap(g / "yok.csv", ayse / "2026-10/banka/a.csv");
  // The month's record holds no file named a.csv, so the request reaches the write, whose rename
  // finds the link.
  const auto s = yerlestir({istek("a.csv", "a", uygula::TurBanka, "", "2026-10")});
  EXPECT_EQ(ozet(s),
            std::vector<std::string>{"a.csv | hata | a.csv zaten var; üzerine yazılmadı | "});
  // The link stays, and its missing target was not created through it.
  EXPECT_TRUE(fs::is_symlink(ayse / "2026-10/banka/a.csv"));
  EXPECT_FALSE(fs::exists(g / "yok.csv"));
}

// The hash given is of other bytes, so the read-back check fails and the target name is never
// taken.
TEST_F(YerlestirTest, AFileThatDoesNotReadBackIsRemoved) {
  fs::create_directories(ayse / "2026-10/banka");
  const auto s = yeniDosya(k->kok(), y10 + "banka/c.csv", "c", temel::Sha256Hex("d"));
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().Metin(), "c.csv yazılamadı: yazılan dosya geri okununca aynı çıkmadı");
  EXPECT_FALSE(fs::exists(ayse / "2026-10/banka/c.csv"));
}

using deneme::ortam;

// The step at which the placing program below is killed; a draft killed while it was
// being written is left holding half of the statement, as a cut write would.
int olumAdimi = -1;
// Called at each write step, but acts only at the step chosen through NORVAK_DENEME_ADIM. At
// Olusturuldu it first writes half the sample statement into the draft, whose path is taken
// relative to the folder root; then the process dies at once.
void adimdaOl(YazmaAdimi adim, const std::string& gecici) {
  if (static_cast<int>(adim) != olumAdimi) return;
  if (adim == YazmaAdimi::Olusturuldu) {
    const std::string veri = deneme::ornek("donustur", "banka_ekim.csv");
    std::ofstream(
        std::filesystem::path(ortam("NORVAK_DENEME_KLASOR")) / sistem::deneme::Utf8Yol(gecici),
        std::ios::binary)
        << veri.substr(0, veri.size() / 2);
  }
  sistem::deneme::HemenOl();
}

// The bank statement with a writer's mark and a number at its end, different for each.
std::string isaretli(const std::string& iz, int i) {
  // Without a mark, every writer places the same unmarked bytes, which the crash test compares
  // against.
  if (iz.empty()) return deneme::ornek("donustur", "banka_ekim.csv");
  return deneme::ornek("donustur", "banka_ekim.csv") + temel::Bicimle("%s;%d", iz, i);
}

// Places the bank statement as "ekstre<i>.csv" for i below NORVAK_DENEME_KEZ into
// Ayşe's month, marked with NORVAK_DENEME_IZ and i when that is given, and writes each result's
// state and path as a line of NORVAK_DENEME_SONUC; killed at NORVAK_DENEME_ADIM when given.
TEST(YerlestirSureci, DISABLED_Yerlestir) {
  // Runs only inside a child started by yerlestirici and opens the existing folder named by the
  // environment.
  auto k = AcMevcut(ortam("NORVAK_DENEME_KLASOR"));
  ASSERT_TRUE(k) << k.error().Metin();
  if (const std::string adim = ortam("NORVAK_DENEME_ADIM"); !adim.empty()) {
    // The hook is installed only when a step is given; std::stoi throws on a value that is not a
    // number.
    olumAdimi = std::stoi(adim);
    yazmaAdimi = adimdaOl;
  }
  const bool yeniAdla = ortam("NORVAK_DENEME_YENI_ADLA") == "1";
  std::ofstream sonuc(ortam("NORVAK_DENEME_SONUC"), std::ios::binary);
  // Each round is its own Yerlestir call, so it sees the month as the other writer has left it at
  // that moment.
  for (int i = 0, kez = std::stoi(ortam("NORVAK_DENEME_KEZ")); i < kez; ++i) {
    const auto s = (*k)->Yerlestir(
        "musteriler", "Ayşe",
        std::vector{istek(temel::Bicimle("ekstre%d.csv", i), isaretli(ortam("NORVAK_DENEME_IZ"), i),
                          uygula::TurBanka, "", "2026-10", yeniAdla)});
    ASSERT_TRUE(s) << s.error().Metin();
    // Writes one line per round: state, path and note, separated by tabs, which the parent parses.
    sonuc << s->at(0).Durum << '\t' << s->at(0).Yol << '\t' << s->at(0).Not << '\n';
  }
}

std::unique_ptr<sistem::deneme::Surec> yerlestirici(
    const fs::path& klasor, const fs::path& sonuc, int kez, const std::string& iz,
    std::vector<std::pair<std::string, std::string>> ek = {}) {
  // The four fixed variables are appended after any extra ones passed in ek.
  ek.insert(ek.end(), {{"NORVAK_DENEME_KLASOR", klasor.string()},
                       {"NORVAK_DENEME_SONUC", sonuc.string()},
                       {"NORVAK_DENEME_KEZ", std::to_string(kez)},
                       {"NORVAK_DENEME_IZ", iz}});
  // The arguments select only the disabled placing test, so the child runs nothing else.
  return std::make_unique<sistem::deneme::Surec>(
      std::vector<std::string>{"--gtest_also_run_disabled_tests", "--gtest_brief=1",
                               "--gtest_filter=YerlestirSureci.DISABLED_Yerlestir"},
      ek);
}

// The month's statements as the next run would read them: by the scan, with their bytes.
std::map<std::string, std::string> okunacaklar(const Klasor& k, const fs::path& kok) {
  using sistem::deneme::Utf8Yol;
  std::map<std::string, std::string> r;
  auto t = k.Tara();
  EXPECT_TRUE(t) << t.error().Metin();
  for (const auto& m : t.value_or(Tarama{}).Musteriler)
    for (const auto& ay : m.Aylar) {
      // A scan problem in any month fails the test.
      EXPECT_EQ(ay.Sorunlar, std::vector<std::string>{});
      for (const auto& d : ay.Dosyalar) r[d.Yol] = dosyaOku(kok / Utf8Yol(d.Yol));
    }
  return r;
}

// A placing killed at any step leaves no statement or the whole one, never a cut one
// that a run would read, and the placing done again ends as a clean one would.
TEST_F(YerlestirTest, APlacingKilledAtAnyStepLeavesNoCutStatement) {
  const std::string banka = deneme::ornek("donustur", "banka_ekim.csv");
  const std::string yol = y10 + "banka/ekstre0.csv";
  for (const YazmaAdimi adim :
       {YazmaAdimi::Olusturuldu, YazmaAdimi::Yazildi, YazmaAdimi::Esitlendi, YazmaAdimi::Adlandi}) {
    SCOPED_TRACE(static_cast<int>(adim));
    // Each step starts from an empty month, so leftovers from one step cannot hide another's.
    fs::remove_all(ayse / "2026-10");
    auto s = yerlestirici(g.yol(), g / "sonuc", 1, "",
                          {{"NORVAK_DENEME_ADIM", std::to_string(static_cast<int>(adim))}});
    // The child must end by being killed, which shows the hook ran at that step.
    ASSERT_EQ(s->Bekle(), sistem::deneme::kOldurulen);
    const auto okunan = okunacaklar(*k, g.yol());
    if (adim == YazmaAdimi::Adlandi)
      EXPECT_EQ(okunan, (std::map<std::string, std::string>{{yol, banka}}));
    else
      EXPECT_EQ(okunan, (std::map<std::string, std::string>{}));
    // The scan cleared the killed writer's draft.
    std::map<std::string, std::string> kalan{{"banka", "/"}};
    if (!okunan.empty()) kalan["banka/ekstre0.csv"] = banka;
    EXPECT_EQ(resim(ayse / "2026-10"), kalan);

    // Placing the same bytes again gives "ayni" when the killed run had already named the file and
    // "yeni" otherwise; either way the month ends with the same single statement.
    const auto yeniden = yerlestir({istek("ekstre0.csv", banka, uygula::TurBanka, "", "2026-10")});
    ASSERT_EQ(yeniden.size(), 1u);
    EXPECT_EQ(yeniden[0].Durum, adim == YazmaAdimi::Adlandi ? "ayni" : "yeni");
    EXPECT_EQ(okunacaklar(*k, g.yol()), (std::map<std::string, std::string>{{yol, banka}}));
  }
}

// Two programs placing files of the same names at once: no placed file is ever another's
// overwritten, each ends whole under a name of its own or is refused with the name's
// owner named; with numbered names asked for, both are placed.
TEST_F(YerlestirTest, TwoProgramsPlacingOneNameAtOnceNeverOverwrite) {
  const std::string banka = deneme::ornek("donustur", "banka_ekim.csv");
  constexpr int kKez = 30;
  for (const bool yeniAdla : {false, true}) {
    SCOPED_TRACE(yeniAdla);
    fs::remove_all(ayse / "2026-10");
    const std::vector<std::pair<std::string, std::string>> ek{
        {"NORVAK_DENEME_YENI_ADLA", yeniAdla ? "1" : "0"}};
    std::unique_ptr<sistem::deneme::Surec> surecler[] = {
        yerlestirici(g.yol(), g / "sonuc1", kKez, "1", ek),
        yerlestirici(g.yol(), g / "sonuc2", kKez, "2", ek)};
    // Both children must finish normally before the results are read.
    for (const auto& s : surecler) ASSERT_EQ(s->Bekle(), 0);
    std::map<std::string, std::string> beklenen;
    for (const int yazar : {1, 2}) {
      std::istringstream satirlar(dosyaOku(g / temel::Bicimle("sonuc%d", yazar)));
      int n = 0;
      for (std::string satir; std::getline(satirlar, satir); ++n) {
        // Splits a line at its first two tabs into state and path; the note follows.
        const std::size_t a = satir.find('\t'), b = satir.find('\t', a + 1);
        const std::string durum = satir.substr(0, a), yol = satir.substr(a + 1, b - a - 1);
        if (durum == "yeni") {
          // Each placed path must be new across both writers; its expected bytes are that writer's
          // marked statement for round n.
          EXPECT_TRUE(beklenen.emplace(yol, isaretli(std::to_string(yazar), n)).second) << yol;
        } else {
          // The other's file was there when the month was looked at, or came meanwhile.
          EXPECT_FALSE(yeniAdla) << satir;
          // Without numbered names, a losing round is refused either at the month check or at the
          // rename.
          EXPECT_THAT(satir,
                      ::testing::AnyOf(
                          "adDolu\t\tbu ayda aynı adda başka bir dosya var; yerleştirilmedi",
                          temel::Bicimle("hata\t\tekstre%d.csv zaten var; üzerine yazılmadı", n)));
        }
      }
      EXPECT_EQ(n, kKez);
    }
    // Without numbered names, exactly one writer gets each of the 30 names; with them, all 60
    // files are placed.
    EXPECT_EQ(beklenen.size(), yeniAdla ? 2u * kKez : std::size_t{kKez});
    // The scan must read exactly the placed files with their own bytes, so nothing was
    // overwritten.
    EXPECT_EQ(okunacaklar(*k, g.yol()), beklenen);
  }
}

// Owners can be added as candidates or customers, each with an inbox folder; every case below must
// be refused with its exact message.
TEST_F(YerlestirTest, OwnersAreAddedWithTheirGelenFolder) {
  auto aday = k->SahipEkle("adaylar", " Yeni Aday ");
  ASSERT_TRUE(aday) << aday.error().Metin();
  EXPECT_EQ(*aday, "Yeni Aday");
  EXPECT_TRUE(fs::is_directory(g / "adaylar/Yeni Aday/gelen"));

  auto musteri = k->SahipEkle("musteriler", "Bora");
  ASSERT_TRUE(musteri) << musteri.error().Metin();
  EXPECT_TRUE(fs::is_directory(g / "musteriler/Bora/gelen"));

  const struct {
    std::string ust, ad, hata;
  } durumlar[] = {
      {"musteriler", "AYSE",
       "bu ad zaten kullanılıyor: \"Ayşe\". Onu kullanın ya da adı ayırt edilecek biçimde yazın"},
      {"adaylar", "yeni aday",
       "bu ad zaten kullanılıyor: \"Yeni Aday\". Onu kullanın ya da adı ayırt edilecek biçimde "
       "yazın"},
      {"panel", "Cem", "\"panel\" dosya konan bir klasör değil"},
      {"musteriler", "con", "\"con\" Windows'ta bir aygıtın adı ve klasör adı olamaz; adı uzatın"},
  };
  for (const auto& d : durumlar) {
    auto s = k->SahipEkle(d.ust, d.ad);
    ASSERT_FALSE(s) << d.ad;
    EXPECT_EQ(s.error().Metin(), d.hata);
  }
}

// Drops three files in the inbox and places them as proposed. It then checks that a scan of the
// month finds each file in its type and party folder and that nothing is left waiting.
TEST_F(YerlestirTest, DroppedFilesAreProposedPlacedAndFoundInTheirFolders) {
  koy("gelen/iyzico ekim.csv", deneme::iyzicoRaporu());
  koy("gelen/hesap.csv", "Tarih;Açıklama;Tutar\n01.10.2026;HAVALE;10,00\n20.10.2026;EFT;5,00\n");
  koy("gelen/trendyol.csv", deneme::ornek("donustur", "trendyol_ekim.csv"));
  musteri::Ayar ayar;
  ayar.Surum = 2;
  ayar.PazaryeriTaraf = "trendyol";
  ASSERT_TRUE(k->AyarYaz("Ayşe", ayar));

  auto gelenler = k->GelenleriOku("musteriler", "Ayşe");
  ASSERT_TRUE(gelenler) << gelenler.error().Metin();
  auto oneriler = k->Oner("musteriler", "Ayşe", gelenler->Gelenler);
  ASSERT_TRUE(oneriler) << oneriler.error().Metin();
  std::vector<Yerlesim> istekler;
  for (const Oneri& o : *oneriler) {
    EXPECT_EQ(o.Engel, "") << o.Ad;
    EXPECT_EQ(o.Durum, "yeni") << o.Ad;
    for (const Gelen& gelen : gelenler->Gelenler)
      if (gelen.Ad == o.Ad) istekler.push_back(Yerlesim{gelen, o.Tur, o.Taraf, o.Ay, false});
  }
  const auto sonuclar = yerlestir(istekler);
  // Each result must be "yeni" with an empty note.
  for (const Yerlesen& s : sonuclar) EXPECT_EQ(s.Durum + s.Not, "yeni") << s.Ad;

  const auto ay = k->AyBul("Ayşe", "2026-10");
  ASSERT_TRUE(ay) << ay.error().Metin();
  EXPECT_TRUE(ay->Sorunlar.empty());
  std::vector<std::string> yollar;
  for (const Dosya& d : ay->Dosyalar) yollar.push_back(d.Yol);
  EXPECT_EQ(yollar,
            (std::vector<std::string>{y10 + "banka/hesap.csv", y10 + "odeme/iyzico/iyzico ekim.csv",
                                      y10 + "pazaryeri/trendyol/trendyol.csv"}));
  EXPECT_TRUE(fs::is_empty(ayse / "gelen"));
  EXPECT_EQ(k->MusteriOku("Ayşe")->Bekleyen, 0);
}

// The key lookup makes "EKSTRE" meet the lowercase entries, so the first free number is 3. "Rapor"
// has no extension, and only the last dot splits "a.b.csv".
TEST(BosAd, NumbersTheNameUntilItIsFree) {
  const std::set<std::string, std::less<>> adlar = {"ekstre.xlsx", "ekstre (2).xlsx", "rapor"};
  EXPECT_EQ(bosAd(adlar, "EKSTRE.xlsx"), "EKSTRE (3).xlsx");
  EXPECT_EQ(bosAd(adlar, "Rapor"), "Rapor (2)");
  EXPECT_EQ(bosAd(adlar, "a.b.csv"), "a.b (2).csv");
}

}  // namespace
}  // namespace calisma
