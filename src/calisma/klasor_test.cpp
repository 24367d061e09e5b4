/*
 * Tests opening and creating working folders and adding customers, against real temporary folders.
 * Ac must make missing parents and "musteriler" with mode 0700, and must name the folder as the
 * system stored it. AcMevcut must open only an existing working folder, tell a missing path from a
 * folder lacking "musteriler" by error kind even after wrapping, and leave the disk as it was.
 * MusteriEkle must clean a name and refuse one that clashes with an existing entry or a device
 * name, again without making anything.
 */
#include "calisma/klasor.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sistem/gecici_test.h"
#include "temel/bicim.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaYaz;
using sistem::deneme::GeciciKlasor;
using sistem::deneme::resim;

// The mode of a folder the program made. Windows has no modes: a new folder takes its
// parent's defaults there.
void izinBekle(const fs::path& yol, unsigned izin) {
#ifdef _WIN32
  (void)yol, (void)izin;
#else
  // lstat, not stat, so a link at the path is measured itself rather than its target; the mask
  // keeps the permission bits with setuid, setgid and sticky, and drops the file type.
  struct stat st {};
  ASSERT_EQ(::lstat(yol.c_str(), &st), 0) << yol;
  EXPECT_EQ(st.st_mode & 07777u, izin) << yol;
#endif
}

TEST(Ac, MakesTheFolderItsParentsAndMusteriler) {
  GeciciKlasor g;
  const std::string yol = (g / "a/b/calisma").string();
  auto klasor = Ac(yol);
  ASSERT_TRUE(klasor) << klasor.error().Metin();
  EXPECT_EQ((*klasor)->Yol, yol);
  // Each level Ac made must carry 0700, the parents included, not only the working folder.
  for (const char* ic : {"a", "a/b", "a/b/calisma", "a/b/calisma/musteriler"})
    izinBekle(g / ic, 0700u);
  EXPECT_TRUE((*klasor)->Kapat());
  // Opening it again finds "musteriler" in place.
  auto yeniden = Ac(yol);
  ASSERT_TRUE(yeniden) << yeniden.error().Metin();
  // AcMevcut succeeds now that the first Ac made a real "musteriler".
  EXPECT_TRUE(AcMevcut(yol));
}

// Windows makes "Yeni Ajans." as "Yeni Ajans": the folder's path, on which the paths of
// what is written in it are built, names the folder as its parent lists it.
TEST(Ac, NamesTheFolderItMade) {
  GeciciKlasor g;
  // The trailing dot is given as a caller would type it; on Windows the folder made loses it.
  auto klasor = Ac(sistem::YolBirlestir(sistem::deneme::Utf8(g.yol()), "Yeni Ajans."));
  ASSERT_TRUE(klasor) << klasor.error().Metin();
  std::vector<std::string> adlar;
  for (const auto& girdi : fs::directory_iterator(g.yol()))
    adlar.push_back(sistem::deneme::Utf8(girdi.path().filename()));
  ASSERT_EQ(adlar.size(), 1u);
  // Only one entry exists, so the last element of Yol must equal that entry's listed name.
  EXPECT_EQ(sistem::YolAyir((*klasor)->Yol).second, adlar[0]);
  auto acik = AcMevcut(sistem::YolBirlestir(sistem::deneme::Utf8(g.yol()), "Yeni Ajans."));
  ASSERT_TRUE(acik) << acik.error().Metin();
  EXPECT_EQ((*acik)->Yol, (*klasor)->Yol);
}

TEST(Ac, RefusesAMusterilerThatIsNoFolder) {
  GeciciKlasor g;
  // An empty plain file stands where "musteriler" belongs; Ac must refuse it rather than make a
  // folder over it.
  dosyaYaz(g / "musteriler", "");
  auto klasor = Ac(g.yol().string());
  ASSERT_FALSE(klasor);
  EXPECT_EQ(klasor.error().Metin(),
            "çalışma klasöründeki musteriler bir klasör değil ya da bir bağlantı");
}

TEST(AcMevcut, TellsAMissingFolderFromOneThatIsNoWorkingFolder) {
  GeciciKlasor dis;
  fs::create_directory(dis / "hedef");
  // Each case holds how the path is prepared and the error kind expected. A plain file at the path
  // counts as missing; a folder whose "musteriler" is absent, a file or a link counts as no
  // working folder.
  const struct {
    const char* ad;
    std::function<void(const fs::path&)> kur;
    const temel::HataTuru* tur;
  } durumlar[] = {
      {"missing", [](const fs::path&) {}, &ErrKlasorYok},
      {"a file", [](const fs::path& y) { dosyaYaz(y, "x"); }, &ErrKlasorYok},
      {"empty folder", [](const fs::path& y) { fs::create_directory(y); }, &ErrCalismaKlasoruDegil},
      {"musteriler a file",
       [](const fs::path& y) {
         fs::create_directory(y);
         dosyaYaz(y / "musteriler", "");
       },
       &ErrCalismaKlasoruDegil},
      {"musteriler a link",
       [&](const fs::path& y) {
         fs::create_directory(y);
         sistem::deneme::KlasorBaglantisiYap(dis / "hedef", y / "musteriler");
       },
       &ErrCalismaKlasoruDegil},
  };
  sistem::deneme::BaglantiliSatirlar baglantili;
  for (const auto& d : durumlar) {
    GeciciKlasor g;
    const std::string yol = (g / "calisma").string();
    // A case whose setup Kur reports as not done is skipped rather than failed.
    if (!baglantili.Kur(d.ad, [&] { d.kur(yol); })) continue;
    // The tree is compared with this snapshot afterwards: unlike Ac, AcMevcut must make nothing,
    // not even the missing folder.
    const auto once = resim(g.yol());
    auto klasor = AcMevcut(yol);
    ASSERT_FALSE(klasor) << d.ad;
    const temel::Hata& hata = klasor.error();
    const std::string beklenen =
        d.tur == &ErrKlasorYok
            ? "klasör bulunamadı: " + yol
            : yol +
                  " bir çalışma klasörü değil: içinde musteriler klasörü yok. Yeni bir "
                  "çalışma klasörü için önce içinde musteriler adında bir klasör açın";
    EXPECT_EQ(hata.Metin(), beklenen) << d.ad;
    // Wrapping with %w must keep the kind reachable through Mi, and the other kind must not match,
    // so a caller can still tell the two causes apart.
    const temel::Hata sarili = temel::Hataf("%s: %w", "klasör", hata);
    EXPECT_TRUE(sarili.Mi(*d.tur)) << d.ad;
    const temel::HataTuru& diger = d.tur == &ErrKlasorYok ? ErrCalismaKlasoruDegil : ErrKlasorYok;
    EXPECT_FALSE(sarili.Mi(diger)) << d.ad;
    EXPECT_EQ(resim(g.yol()), once) << d.ad << ": nothing may be made";
  }
  baglantili.Bitir();
}

TEST(AcMevcut, OpensAWorkingFolderReachedThroughALink) {
  // Skipped where this system cannot make folder links.
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  GeciciKlasor g;
  fs::create_directories(g / "gercek/musteriler");
  sistem::deneme::KlasorBaglantisiYap(g / "gercek", g / "bag");
  // The link is the working folder's own path; it is followed there, and the customer lands in the
  // real folder behind it.
  auto klasor = AcMevcut((g / "bag").string());
  ASSERT_TRUE(klasor) << klasor.error().Metin();
  EXPECT_TRUE((*klasor)->MusteriEkle("Ayşe"));
  EXPECT_TRUE(fs::is_directory(g / "gercek/musteriler/Ayşe"));
}

TEST(MusteriEkle, MakesTheCleanedNameOrRefusesAClash) {
  GeciciKlasor g;
  auto klasor = Ac(g.yol().string());
  ASSERT_TRUE(klasor) << klasor.error().Metin();
  const Klasor& k = **klasor;

  // Leading and trailing spaces and the trailing dot go: "  Mavi Çanta A.Ş. " becomes "Mavi Çanta
  // A.Ş".
  auto ad = k.MusteriEkle("  Mavi Çanta A.Ş. ");
  ASSERT_TRUE(ad) << ad.error().Metin();
  EXPECT_EQ(*ad, "Mavi Çanta A.Ş");
  izinBekle(g / sistem::deneme::Utf8Yol("musteriler/Mavi Çanta A.Ş"), 0700u);

  // Entries to clash with; the messages below show "Çiğdem" meeting "cigdem", "AHMET" meeting the
  // plain file ".ahmet", and full-width letters meeting "Ayşe Tekstil".
  fs::create_directory(g / "musteriler/cigdem");
  fs::create_directory(g / sistem::deneme::Utf8Yol("musteriler/Ayşe Tekstil"));
  dosyaYaz(g / "musteriler/.ahmet", "");  // a junk name clashes all the same
  // Snapshot after setup: every refusal below must leave the tree untouched.
  const auto once = resim(g.yol());
  const struct {
    const char* ad;
    std::string hata;
  } durumlar[] = {
      {"Çiğdem",
       "\"Çiğdem\" adı \"cigdem\" müşterisinin klasörüyle karışır; o müşteriyi kullanın ya da "
       "adı ayırt edilecek biçimde yazın"},
      {"AHMET",
       "\"AHMET\" adı \".ahmet\" müşterisinin klasörüyle karışır; o müşteriyi kullanın ya da adı "
       "ayırt edilecek biçimde yazın"},
      {"con", "\"con\" Windows'ta bir aygıtın adı ve klasör adı olamaz; adı uzatın"},
      // Full-width letters, as an East Asian input method types them.
      {"\uFF21\uFF59şe Tekstil",
       "\"\uFF21\uFF59şe Tekstil\" adı \"Ayşe Tekstil\" müşterisinin klasörüyle karışır; o "
       "müşteriyi kullanın ya da adı ayırt edilecek biçimde yazın"},
  };
  // "con" is refused here on every system the test runs on, not only on Windows.
  for (const auto& d : durumlar) {
    auto sonuc = k.MusteriEkle(d.ad);
    ASSERT_FALSE(sonuc) << d.ad;
    EXPECT_EQ(sonuc.error().Metin(), d.hata);
  }
  EXPECT_EQ(resim(g.yol()), once);
}

}  // namespace
}  // namespace calisma
