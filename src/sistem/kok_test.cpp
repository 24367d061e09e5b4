#include "sistem/kok.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "sistem/gecici_test.h"
#include "temel/bicim.h"

namespace sistem {
namespace {

using deneme::BaglantisizNeden;
using deneme::BaglantiYap;
using deneme::dosyaOku;
using deneme::dosyaYaz;
using deneme::GeciciKlasor;
using deneme::KlasorBaglantisiYap;
using deneme::resim;
namespace fs = std::filesystem;
using namespace std::string_literals;

template <class T>
temel::Durum durum(const temel::HataVeya<T>& sonuc) {
  if (!sonuc) return std::unexpected(sonuc.error());
  return {};
}

// Every operation that takes a path, each reduced to its success or error. The rename
// appears twice, once with the path as its source and once as its target.
struct Islem {
  const char* ad;
  std::function<temel::Durum(const Kok&, const std::string&)> calistir;
};

const Islem kIslemler[] = {
    {"Bilgi", [](const Kok& k, const std::string& y) { return durum(k.Bilgi(y)); }},
    {"KlasorYap", [](const Kok& k, const std::string& y) { return k.KlasorYap(y, 0700); }},
    {"Listele", [](const Kok& k, const std::string& y) { return k.Listele(y).Durum; }},
    {"AltKok", [](const Kok& k, const std::string& y) { return durum(k.AltKok(y)); }},
    {"Olustur", [](const Kok& k, const std::string& y) { return durum(k.Olustur(y, 0600)); }},
    {"TutarakOlustur",
     [](const Kok& k, const std::string& y) { return durum(k.TutarakOlustur(y, 0600)); }},
    {"YenidenAdlandir kaynak",
     [](const Kok& k, const std::string& y) { return k.YenidenAdlandir(y, "yeni-ad"); }},
    {"YenidenAdlandir hedef",
     [](const Kok& k, const std::string& y) { return k.YenidenAdlandir("kaynak", y); }},
    {"Adlandir hedef", [](const Kok& k, const std::string& y) { return k.Adlandir("kaynak", y); }},
    {"Sil", [](const Kok& k, const std::string& y) { return k.Sil(y); }},
    {"AgacSil", [](const Kok& k, const std::string& y) { return k.AgacSil(y); }},
    {"SilTutulmuyorsa", [](const Kok& k, const std::string& y) { return k.SilTutulmuyorsa(y); }},
    {"KlasorunuEsitle", [](const Kok& k, const std::string& y) { return k.KlasorunuEsitle(y); }},
    {"KorumaliOku",
     [](const Kok& k, const std::string& y) { return k.KorumaliOku(y, Bilgi{}, 100).Durum; }},
};

// A root over a small tree: a file "kaynak", a folder "a" with "a/x", a folder "ic"
// with "ic/f", and a folder outside the root with its own file.
class KokTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dosyaYaz(k / "kaynak", "kaynak");
    fs::create_directory(k / "a");
    dosyaYaz(k / "a/x", "x");
    fs::create_directory(k / "ic");
    dosyaYaz(k / "ic/f", "hedef");
    dosyaYaz(dis / "f", "dışarıda");
    auto ac = Kok::Ac(k.yol().string());
    ASSERT_TRUE(ac) << ac.error().Metin();
    kok = std::move(*ac);
  }

  Bilgi bilgi(const std::string& yol) {
    auto b = kok.Bilgi(yol);
    EXPECT_TRUE(b) << b.error().Metin();
    return b.value_or(Bilgi{});
  }

  GeciciKlasor k;
  GeciciKlasor dis;
  Kok kok;
};

// The same tree with links to inside ("bag-ic", "bag-f") and outside ("bag-dis") the
// root, where the system can show links.
class KokBaglantiTest : public KokTest {
 protected:
  void SetUp() override {
    if (const auto neden = BaglantisizNeden()) GTEST_SKIP() << *neden;
    KokTest::SetUp();
    KlasorBaglantisiYap("ic", k / "bag-ic");
    BaglantiYap("ic/f", k / "bag-f");
    KlasorBaglantisiYap(dis.yol(), k / "bag-dis");
  }
};

TEST_F(KokTest, RefusesPathsThatAreNotPlainRelativePathsWithoutTouchingTheDisk) {
  // Each path would, if resolved, name an entry to make or a file to move inside the
  // test's folder, so a refusal that came too late would show in its picture.
  const std::string yollar[] = {
      "",          (k / "yeni").string(),
      "a//yeni",   "./yeni",
      "a/../yeni", "../" + k.yol().filename().string() + "/yeni",
      "a/",        ".",
      "..",        "yeni\0x"s,
  };
  const auto once = resim(k.yol());
  Kok kapali = std::move(*Kok::Ac(k.yol().string()));
  ASSERT_TRUE(kapali.Kapat());
  for (const Islem& islem : kIslemler)
    for (const std::string& yol : yollar) {
      SCOPED_TRACE(std::string(islem.ad) + " " + temel::Tirnakla(yol));
      const temel::Durum d = islem.calistir(kok, yol);
      ASSERT_FALSE(d);
      EXPECT_TRUE(d.error().Mi(YolGecersiz)) << d.error().Metin();
      // On a closed root too the path is refused first: it never reached the handle.
      const temel::Durum k2 = islem.calistir(kapali, yol);
      ASSERT_FALSE(k2);
      EXPECT_TRUE(k2.error().Mi(YolGecersiz)) << k2.error().Metin();
    }
  EXPECT_EQ(resim(k.yol()), once);
}

// Names Windows reads as something else: a device, a stream of another file, a name
// without its trailing dot or space, another separator, a drive, a server or the device
// namespace. Elsewhere each is a name like any other.
TEST_F(KokTest, NamesWindowsReadsAsSomethingElseAreRefusedThereAndPlainElsewhere) {
  const std::string adlar[] = {
      "CON",
      "nul.txt",
      "a.txt:gizli",
      "ad.",
      "ad ",
      "Com1",
      "lpt9.tar.gz",
      "aux .txt",
      "COM¹",
      "conout$",
      "a<b",
      "a>b",
      "a\"b",
      "a|b",
      "a?b",
      "a*b",
      "a\\b",
      "C:x",
      "\\\\sunucu\\pay",
      "\\\\?\\C:\\x",
      "sekme\tli",
  };
#ifdef _WIN32
  const auto once = resim(k.yol());
  for (const Islem& islem : kIslemler)
    for (const std::string& ad : adlar)
      for (const std::string& yol : {ad, "a/" + ad, ad + "/x"}) {
        SCOPED_TRACE(std::string(islem.ad) + " " + temel::Tirnakla(yol));
        const temel::Durum d = islem.calistir(kok, yol);
        ASSERT_FALSE(d);
        EXPECT_TRUE(d.error().Mi(YolGecersiz)) << d.error().Metin();
      }
  EXPECT_EQ(resim(k.yol()), once);
  EXPECT_EQ(kok.Olustur("a/nul.txt", 0600).error().Metin(),
            "nul.txt bu sistemde bir dosya adı olarak kullanılamaz; başka bir ad verin");
#else
  for (const std::string& ad : adlar) {
    SCOPED_TRACE(temel::Tirnakla(ad));
    auto d = kok.Olustur("a/" + ad, 0600);
    ASSERT_TRUE(d) << d.error().Metin();
    ASSERT_TRUE(d->Yaz(ad));
    ASSERT_TRUE(d->Kapat());
    EXPECT_EQ(dosyaOku(k / "a" / ad), ad);
  }
#endif
}

TEST_F(KokBaglantiTest, RefusesALinkInTheMiddleOfAPathEvenWhenItPointsInside) {
  const std::string yollar[] = {"bag-ic/f", "bag-ic/yeni", "bag-dis/f", "bag-dis/yeni"};
  const auto once = resim(k.yol());
  const auto disOnce = resim(dis.yol());
  for (const Islem& islem : kIslemler)
    for (const std::string& yol : yollar) {
      SCOPED_TRACE(std::string(islem.ad) + " " + yol);
      const temel::Durum d = islem.calistir(kok, yol);
      ASSERT_FALSE(d);
      EXPECT_TRUE(d.error().Mi(YolGecersiz)) << d.error().Metin();
    }
  EXPECT_EQ(resim(k.yol()), once);
  EXPECT_EQ(resim(dis.yol()), disOnce);
}

TEST_F(KokBaglantiTest, ALinkAsTheLastElementIsNeverFollowed) {
  const Bilgi hedef = bilgi("ic/f");
  const struct {
    const char* ad;
    std::function<temel::Durum()> calistir;
    const temel::HataTuru* tur;
  } durumlar[] = {
      {"list a link to a folder inside", [&] { return kok.Listele("bag-ic").Durum; }, &YolGecersiz},
      {"list a link to a folder outside", [&] { return kok.Listele("bag-dis").Durum; },
       &YolGecersiz},
      {"open a link as a root", [&] { return durum(kok.AltKok("bag-ic")); }, &YolGecersiz},
      {"open a link outside as a root", [&] { return durum(kok.AltKok("bag-dis")); }, &YolGecersiz},
      // Even with the status of the very file it points to.
      {"read a link to a file", [&] { return kok.KorumaliOku("bag-f", hedef, 100).Durum; },
       &YolGecersiz},
      {"make a folder over a link", [&] { return kok.KlasorYap("bag-ic", 0700); }, &ZatenVar},
      {"create over a link", [&] { return durum(kok.Olustur("bag-f", 0600)); }, &ZatenVar},
      {"create over a dangling link", [&] { return durum(kok.Olustur("bos-bag", 0600)); },
       &ZatenVar},
  };
  BaglantiYap("yok-hedef", k / "bos-bag");
  const auto once = resim(k.yol());
  const auto disOnce = resim(dis.yol());
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const temel::Durum sonuc = d.calistir();
    ASSERT_FALSE(sonuc);
    EXPECT_TRUE(sonuc.error().Mi(*d.tur)) << sonuc.error().Metin();
  }
  EXPECT_EQ(resim(k.yol()), once);
  EXPECT_EQ(resim(dis.yol()), disOnce);
  EXPECT_FALSE(fs::exists(fs::symlink_status(k / "yok-hedef")));

  // The status and the listing give the link's own type; renaming and removing act on
  // the link, not its target.
  EXPECT_EQ(bilgi("bag-f").Tur, Tur::Baglanti);
  EXPECT_EQ(bilgi("bag-ic").Tur, Tur::Baglanti);
  const std::vector<Girdi> liste = {
      {"a", Tur::Klasor},        {"bag-dis", Tur::Baglanti}, {"bag-f", Tur::Baglanti},
      {"bag-ic", Tur::Baglanti}, {"bos-bag", Tur::Baglanti}, {"ic", Tur::Klasor},
      {"kaynak", Tur::Dosya},
  };
  EXPECT_EQ(kok.Listele().Deger, liste);
  ASSERT_TRUE(kok.YenidenAdlandir("bag-f", "bag-g"));
  ASSERT_TRUE(kok.Sil("bag-g"));
  ASSERT_TRUE(kok.Sil("bag-dis"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(k / "bag-g")));
  EXPECT_EQ(dosyaOku(k / "ic/f"), "hedef");
  EXPECT_EQ(resim(dis.yol()), disOnce);
}

TEST_F(KokTest, NamingWithoutReplacingLeavesAnyExistingEntry) {
  const auto once = resim(k.yol());
  for (const char* yol : {"ic/f", "a", "kaynak"}) {
    SCOPED_TRACE(yol);
    auto s = kok.Adlandir("a/x", yol);
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.error().Mi(ZatenVar)) << s.error().Metin();
  }
  EXPECT_EQ(resim(k.yol()), once);

  // The file its writer still holds open is named as the safe write names its own.
  auto d = kok.TutarakOlustur("a/taslak", 0600);
  ASSERT_TRUE(d) << d.error().Metin();
  ASSERT_TRUE(d->Yaz("taslak"));
  auto s = kok.Adlandir("a/taslak", "ic/yeni");
  ASSERT_TRUE(s) << s.error().Metin();
  ASSERT_TRUE(d->Kapat());
  EXPECT_EQ(dosyaOku(k / "ic/yeni"), "taslak");
  EXPECT_FALSE(fs::exists(k / "a/taslak"));
}

// Writers racing for one free name: exactly one takes it, every other keeps its own file.
TEST_F(KokTest, OfWritersNamingOnePathAtOnceOneWins) {
  constexpr std::size_t kYazar = 8;
  for (int tur = 0; tur < 20; ++tur) {
    const std::string hedef = temel::Bicimle("ic/yarisilan%d", tur);
    std::array<int, kYazar> kazanan{};
    {
      std::vector<std::jthread> yazarlar;
      for (std::size_t i = 0; i < kYazar; ++i)
        yazarlar.emplace_back([&, i] {
          const std::string kendi = temel::Bicimle("a/%d-%d", tur, i);
          auto d = kok.Olustur(kendi, 0600);
          if (!d || !d->Yaz(kendi) || !d->Kapat()) return;
          auto s = kok.Adlandir(kendi, hedef);
          kazanan[i] = s ? 1 : (s.error().Mi(ZatenVar) ? 0 : -1);
        });
    }
    EXPECT_EQ(std::ranges::count(kazanan, 1), 1);
    EXPECT_EQ(std::ranges::count(kazanan, 0), std::ssize(kazanan) - 1);
    const std::string icerik = dosyaOku(k / hedef);
    for (std::size_t i = 0; i < kYazar; ++i) {
      const std::string kendi = temel::Bicimle("a/%d-%d", tur, i);
      EXPECT_EQ(kazanan[i] == 1, icerik == kendi);
      EXPECT_EQ(fs::exists(k / kendi), kazanan[i] != 1);
    }
  }
}

TEST_F(KokTest, ExclusiveCreateFailsOnAnyExistingEntry) {
  const auto once = resim(k.yol());
  // A link in the way is refused alike (KokBaglantiTest).
  for (const bool tutarak : {false, true}) {
    const auto olustur = [&](const char* yol) {
      return tutarak ? kok.TutarakOlustur(yol, 0600) : kok.Olustur(yol, 0600);
    };
    for (const char* yol : {"kaynak", "a"}) {
      SCOPED_TRACE(std::string(yol) + (tutarak ? " held" : ""));
      auto d = olustur(yol);
      ASSERT_FALSE(d);
      EXPECT_TRUE(d.error().Mi(ZatenVar)) << d.error().Metin();
    }
    EXPECT_EQ(resim(k.yol()), once);

    auto eksik = olustur("yok/dosya");
    ASSERT_FALSE(eksik);
    EXPECT_TRUE(eksik.error().Mi(Yok)) << eksik.error().Metin();
  }
}

TEST_F(KokTest, AHeldFileStaysUntilItsWriterClosesIt) {
  auto d = kok.TutarakOlustur("a/tutulan", 0600);
  ASSERT_TRUE(d) << d.error().Metin();
  ASSERT_TRUE(d->Yaz("yarım"));
  auto tutulan = kok.SilTutulmuyorsa("a/tutulan");
  ASSERT_FALSE(tutulan);
  EXPECT_TRUE(tutulan.error().Mi(Tutuluyor)) << tutulan.error().Metin();
  EXPECT_EQ(dosyaOku(k / "a/tutulan"), "yarım");
#ifndef _WIN32
  EXPECT_EQ(fs::status(k / "a/tutulan").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
#endif

  // The writer itself renames its file while holding it, and the hold goes with the file.
  ASSERT_TRUE(d->Esitle());
  ASSERT_TRUE(kok.YenidenAdlandir("a/tutulan", "a/yerlesen"));
  auto yerlesen = kok.SilTutulmuyorsa("a/yerlesen");
  ASSERT_FALSE(yerlesen);
  EXPECT_TRUE(yerlesen.error().Mi(Tutuluyor)) << yerlesen.error().Metin();
  ASSERT_TRUE(d->Kapat());
  ASSERT_TRUE(kok.SilTutulmuyorsa("a/yerlesen"));
  EXPECT_FALSE(fs::exists(k / "a/yerlesen"));

  // And removes it while holding it.
  auto vazgecilen = kok.TutarakOlustur("a/vazgecilen", 0600);
  ASSERT_TRUE(vazgecilen) << vazgecilen.error().Metin();
  ASSERT_TRUE(kok.Sil("a/vazgecilen"));
  // Windows lets the name go with the last handle.
  ASSERT_TRUE(vazgecilen->Kapat());
  EXPECT_FALSE(fs::exists(k / "a/vazgecilen"));
}

TEST_F(KokTest, RemovesWhatNoWriterHoldsAsSilDoes) {
  ASSERT_TRUE(kok.SilTutulmuyorsa("kaynak"));
  EXPECT_FALSE(fs::exists(k / "kaynak"));

  auto klasor = kok.SilTutulmuyorsa("a");
  EXPECT_FALSE(klasor);
  EXPECT_TRUE(fs::is_directory(k / "a"));
  auto yok = kok.SilTutulmuyorsa("a/yok");
  ASSERT_FALSE(yok);
  EXPECT_TRUE(yok.error().Mi(Yok)) << yok.error().Metin();
}

TEST_F(KokBaglantiTest, RemovingWhatNoWriterHoldsTakesALinkItself) {
  ASSERT_TRUE(kok.SilTutulmuyorsa("bag-f"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(k / "bag-f")));
  EXPECT_EQ(dosyaOku(k / "ic/f"), "hedef");
}

// A remover sweeping the folder while a writer makes, fills and renames file after file
// never takes a file away from the writer: every rename finds its file. A name lost
// while it was being made is taken again under a new one.
TEST_F(KokTest, ARemoverNeverTakesAFileFromItsWriter) {
  ASSERT_TRUE(kok.KlasorYap("s", 0700));
  // Stopped when the test ends, by a failure too.
  const std::jthread silen([&](const std::stop_token& dur) {
    while (!dur.stop_requested())
      for (const Girdi& g : kok.Listele("s").Deger)
        if (g.Ad != "son") (void)kok.SilTutulmuyorsa("s/" + g.Ad);
  });
  int yerlesen = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string yol = temel::Bicimle("s/gecici-%d", i);
    auto d = kok.TutarakOlustur(yol, 0600);
    if (!d) {
      ASSERT_TRUE(d.error().Mi(ZatenVar)) << d.error().Metin();
      continue;
    }
    ASSERT_TRUE(d->Yaz(yol));
    ASSERT_TRUE(kok.YenidenAdlandir(yol, "s/son")) << i;
    ASSERT_TRUE(d->Kapat());
    ++yerlesen;
  }
  EXPECT_GT(yerlesen, 1000);
}

TEST_F(KokTest, CreatesWritesFlushesAndClosesANewFile) {
  auto d = kok.Olustur("a/yeni", 0600);
  ASSERT_TRUE(d) << d.error().Metin();
  ASSERT_TRUE(d->Yaz("mer"));
  ASSERT_TRUE(d->Yaz(std::string(100000, 'h') + "aba"));
  ASSERT_TRUE(d->Esitle());
  ASSERT_TRUE(d->Kapat());
  EXPECT_EQ(dosyaOku(k / "a/yeni"), "mer" + std::string(100000, 'h') + "aba");
#ifndef _WIN32
  // Windows has no modes: a new file takes its folder's defaults there.
  EXPECT_EQ(fs::status(k / "a/yeni").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
#endif
  ASSERT_TRUE(kok.KlasorunuEsitle("a/yeni"));

  // A closed file takes nothing more.
  EXPECT_FALSE(d->Kapat());
  EXPECT_FALSE(d->Yaz("x"));
  EXPECT_FALSE(d->Esitle());
}

TEST_F(KokTest, StatusGivesTypeSizeTimeAndIdentity) {
  // Windows keeps the time in steps of 100 ns.
  const temel::Zaman zaman = temel::Zaman::Unix(1700000000, 123456700);
  deneme::DegisimKur(k / "a/x", zaman);

  const Bilgi b = bilgi("a/x");
  EXPECT_EQ(b.Tur, Tur::Dosya);
  EXPECT_EQ(b.Boyut, 1);
  EXPECT_EQ(b.Degisim, zaman);
  EXPECT_TRUE(b.Benim);
  EXPECT_EQ(bilgi("a").Tur, Tur::Klasor);
  EXPECT_NE(bilgi("a").Kimlik, b.Kimlik);
  EXPECT_NE(bilgi("kaynak").Kimlik, b.Kimlik);
  // The identity is the file's, whatever name reaches it.
  fs::create_hard_link(k / "a/x", k / "ikinci-ad");
  EXPECT_EQ(bilgi("ikinci-ad").Kimlik, b.Kimlik);
  ASSERT_TRUE(kok.YenidenAdlandir("a/x", "a/tasindi"));
  EXPECT_EQ(bilgi("a/tasindi").Kimlik, b.Kimlik);
#ifndef _WIN32
  struct stat st {};
  ASSERT_EQ(::stat((k / "a/tasindi").c_str(), &st), 0);
  EXPECT_EQ(b.Kimlik, (Kimlik{st.st_dev, st.st_ino}));

  // No pipe or device stands in a Windows folder.
  ASSERT_EQ(::mkfifo((k / "boru").c_str(), 0600), 0);
  EXPECT_EQ(bilgi("boru").Tur, Tur::Diger);
#endif

  auto yok = kok.Bilgi("a/yok");
  ASSERT_FALSE(yok);
  EXPECT_TRUE(yok.error().Mi(Yok));
  EXPECT_EQ(yok.error().Metin(),
            "a/yok bulunamadı; silinmiş ya da taşınmış olabilir, yerini denetleyin");
}

TEST_F(KokTest, ListsInByteOrderWithEachEntrysOwnType) {
  // Links are listed with their own type in KokBaglantiTest.
  fs::create_directory(k / "l");
  for (const char* ad : {"a", "B", "z", "ä", "_", "10", "9"})
    dosyaYaz(k / "l" / deneme::Utf8Yol(ad), ad);
  fs::create_directory(k / "l/klasor");
  std::vector<Girdi> beklenen = {
      {"10", Tur::Dosya}, {"9", Tur::Dosya},       {"B", Tur::Dosya}, {"_", Tur::Dosya},
      {"a", Tur::Dosya},  {"klasor", Tur::Klasor}, {"z", Tur::Dosya}, {"ä", Tur::Dosya},
  };
#ifndef _WIN32
  // No pipe stands in a Windows folder.
  ASSERT_EQ(::mkfifo((k / "l/boru").c_str(), 0600), 0);
  beklenen.insert(beklenen.begin() + 5, {"boru", Tur::Diger});
#endif

  const auto liste = kok.Listele("l");
  ASSERT_TRUE(liste.Durum) << liste.Durum.error().Metin();
  EXPECT_EQ(liste.Deger, beklenen);

  // The same folder as a root of its own lists itself.
  auto alt = kok.AltKok("l");
  ASSERT_TRUE(alt) << alt.error().Metin();
  const auto kendi = alt->Listele();
  ASSERT_TRUE(kendi.Durum) << kendi.Durum.error().Metin();
  EXPECT_EQ(kendi.Deger, beklenen);
  EXPECT_EQ(alt->Bilgi("klasor").value_or(Bilgi{}).Tur, Tur::Klasor);
  EXPECT_TRUE(alt->Kapat());

  const struct {
    const char* yol;
    const temel::HataTuru* tur;
  } hatalar[] = {{"yok", &Yok}, {"kaynak", nullptr}, {"kaynak/x", nullptr}};
  for (const auto& h : hatalar) {
    SCOPED_TRACE(h.yol);
    const auto l = kok.Listele(h.yol);
    ASSERT_FALSE(l.Durum);
    EXPECT_TRUE(l.Deger.empty());
    if (h.tur != nullptr) {
      EXPECT_TRUE(l.Durum.error().Mi(*h.tur)) << l.Durum.error().Metin();
    }
  }
}

TEST_F(KokTest, RenamesRemovesFilesOnlyAndFlushesFolders) {
  dosyaYaz(k / "a/eski", "eski");
  ASSERT_TRUE(kok.YenidenAdlandir("kaynak", "a/eski"));
  EXPECT_EQ(dosyaOku(k / "a/eski"), "kaynak");
  EXPECT_FALSE(fs::exists(k / "kaynak"));
  ASSERT_TRUE(kok.KlasorunuEsitle("a/eski"));
  ASSERT_TRUE(kok.KlasorunuEsitle("a"));

  ASSERT_TRUE(kok.Sil("a/eski"));
  EXPECT_FALSE(fs::exists(k / "a/eski"));
  EXPECT_FALSE(kok.Sil("a"));
  EXPECT_TRUE(fs::is_directory(k / "a"));
  auto yok = kok.Sil("a/eski");
  ASSERT_FALSE(yok);
  EXPECT_TRUE(yok.error().Mi(Yok));
  auto yokKaynak = kok.YenidenAdlandir("a/eski", "a/yeni");
  ASSERT_FALSE(yokKaynak);
  EXPECT_TRUE(yokKaynak.error().Mi(Yok));
  EXPECT_EQ(yokKaynak.error().Metin(),
            "a/eski bulunamadı; silinmiş ya da taşınmış olabilir, yerini denetleyin");

  ASSERT_TRUE(kok.KlasorYap("a/b", 0700));
#ifndef _WIN32
  EXPECT_EQ(fs::status(k / "a/b").permissions() & fs::perms::all, fs::perms::owner_all);
#endif
  auto tekrar = kok.KlasorYap("a/b", 0700);
  ASSERT_FALSE(tekrar);
  EXPECT_TRUE(tekrar.error().Mi(ZatenVar));
}

TEST_F(KokTest, RemovesATreeFolderByFolder) {
  const auto once = resim(k.yol());
  ASSERT_TRUE(fs::create_directories(k / "agac/b/c/bos"));
  dosyaYaz(k / "agac/f", "f");
  dosyaYaz(k / "agac/b/c/g", "g");
#ifndef _WIN32
  ASSERT_EQ(::mkfifo((k / "agac/b/boru").c_str(), 0600), 0);
#endif
  ASSERT_TRUE(kok.AgacSil("agac"));
  EXPECT_EQ(resim(k.yol()), once);

  // A file goes as Sil would take it.
  ASSERT_TRUE(kok.AgacSil("a/x"));
  EXPECT_FALSE(fs::exists(k / "a/x"));
  ASSERT_TRUE(kok.AgacSil("a"));
  EXPECT_FALSE(fs::exists(k / "a"));

  auto yok = kok.AgacSil("agac");
  ASSERT_FALSE(yok);
  EXPECT_TRUE(yok.error().Mi(Yok));
  EXPECT_EQ(yok.error().Metin(),
            "agac bulunamadı; silinmiş ya da taşınmış olabilir, yerini denetleyin");
}

TEST_F(KokBaglantiTest, RemovesATreeWithoutFollowingItsLinks) {
  // Links to inside and outside at every level; whatever they point to outside the
  // tree stays as it was.
  const auto once = resim(k.yol());
  ASSERT_TRUE(fs::create_directories(k / "agac/b/c"));
  dosyaYaz(k / "agac/b/c/g", "g");
  KlasorBaglantisiYap(dis.yol(), k / "agac/dis-klasor");
  BaglantiYap(dis / "f", k / "agac/b/dis-dosya");
  KlasorBaglantisiYap("..", k / "agac/b/c/yukari");
  BaglantiYap(k / "kaynak", k / "agac/b/c/kaynak");
  const auto disOnce = resim(dis.yol());

  ASSERT_TRUE(kok.AgacSil("agac"));
  EXPECT_EQ(resim(k.yol()), once);
  EXPECT_EQ(resim(dis.yol()), disOnce);

  // A link to a folder goes as a link, not emptied.
  ASSERT_TRUE(kok.AgacSil("bag-dis"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(k / "bag-dis")));
  EXPECT_EQ(resim(dis.yol()), disOnce);
}

TEST_F(KokTest, GuardedReadTakesExactlyTheLimit) {
  dosyaYaz(k / "bes", "12345");
  dosyaYaz(k / "bos", "");
  const struct {
    const char* yol;
    std::size_t sinir;
    const char* icerik;  // nullptr: refused as grown
  } durumlar[] = {
      {"bes", 5, "12345"}, {"bes", 6, "12345"},
      {"bes", 4, nullptr}, {"bes", 0, nullptr},
      {"bos", 0, ""},      {"bes", std::numeric_limits<std::size_t>::max(), "12345"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::string(d.yol) + " " + std::to_string(d.sinir));
    const auto oku = kok.KorumaliOku(d.yol, bilgi(d.yol), d.sinir);
    if (d.icerik != nullptr) {
      ASSERT_TRUE(oku.Durum) << oku.Durum.error().Metin();
      EXPECT_EQ(oku.Deger, d.icerik);
    } else {
      ASSERT_FALSE(oku.Durum);
      EXPECT_TRUE(oku.Durum.error().Mi(Buyudu)) << oku.Durum.error().Metin();
    }
  }

  // A file larger than one read comes whole.
  const std::string buyuk(300000, 'b');
  dosyaYaz(k / "buyuk", buyuk);
  EXPECT_EQ(kok.KorumaliOku("buyuk", bilgi("buyuk"), buyuk.size()).Deger, buyuk);
}

TEST_F(KokTest, GuardedReadRefusesAnotherFileInPlace) {
  const Bilgi once = bilgi("a/x");
  dosyaYaz(k / "a/baska", "x");
  fs::rename(k / "a/baska", k / "a/x");
  const auto degisti = kok.KorumaliOku("a/x", once, 100);
  ASSERT_FALSE(degisti.Durum);
  EXPECT_TRUE(degisti.Durum.error().Mi(Degisti)) << degisti.Durum.error().Metin();

  const auto yok = kok.KorumaliOku("a/yok", once, 100);
  ASSERT_FALSE(yok.Durum);
  EXPECT_TRUE(yok.Durum.error().Mi(Yok));

#ifndef _WIN32
  // No pipe stands in a Windows folder. A pipe put in the file's place answers at once instead of
  // waiting for a writer, both when it is refused as another file and when its own status was
  // taken. The old file is kept elsewhere: a removed file's number may be handed to the pipe.
  const Bilgi dosya = bilgi("kaynak");
  fs::rename(k / "kaynak", k / "a/kaynak");
  ASSERT_EQ(::mkfifo((k / "kaynak").c_str(), 0600), 0);
  const auto boru = kok.KorumaliOku("kaynak", dosya, 100);
  ASSERT_FALSE(boru.Durum);
  EXPECT_TRUE(boru.Durum.error().Mi(Degisti)) << boru.Durum.error().Metin();
  const auto kendisi = kok.KorumaliOku("kaynak", bilgi("kaynak"), 100);
  EXPECT_TRUE(kendisi.Deger.empty());
#endif
}

TEST_F(KokBaglantiTest, TheUsersOwnPathMayLeadThroughALink) {
  // Only paths inside the root may not.
  auto bagla = Kok::Ac((k / "bag-dis").string());
  ASSERT_TRUE(bagla) << bagla.error().Metin();
  EXPECT_EQ(bagla->Bilgi("f").value_or(Bilgi{}).Boyut,
            static_cast<std::int64_t>(dosyaOku(dis / "f").size()));
  EXPECT_TRUE(bagla->Kapat());
}

TEST_F(KokTest, OpensAndClosesRoots) {
  auto yok = Kok::Ac((k / "yok").string());
  ASSERT_FALSE(yok);
  EXPECT_TRUE(yok.error().Mi(Yok));
  EXPECT_FALSE(Kok::Ac((k / "kaynak").string()));

  // An inner root answers for paths relative to itself.
  auto ic = kok.AltKok("ic");
  ASSERT_TRUE(ic) << ic.error().Metin();
  EXPECT_EQ(ic->KorumaliOku("f", ic->Bilgi("f").value_or(Bilgi{}), 100).Deger, "hedef");
  ASSERT_TRUE(ic->Kapat());
  EXPECT_FALSE(ic->Kapat());
  EXPECT_FALSE(ic->Bilgi("f"));
  EXPECT_FALSE(ic->Listele().Durum);

  // A root moved away leaves a closed one behind.
  Kok tasinan = std::move(kok);
  EXPECT_FALSE(kok.Bilgi("kaynak"));
  EXPECT_TRUE(tasinan.Bilgi("kaynak"));
}

TEST_F(KokTest, OneRootServesSeveralThreads) {
  const Bilgi x = bilgi("a/x");
  const auto beklenen = kok.Listele().Deger;
  ASSERT_EQ(beklenen.size(), 3u);
  constexpr int kIs = 8;
  std::vector<std::string> hatalar(kIs);
  {
    std::vector<std::jthread> isler;
    for (int i = 0; i < kIs; ++i)
      isler.emplace_back([&, i] {
        for (int tur = 0; tur < 200 && hatalar[static_cast<std::size_t>(i)].empty(); ++tur) {
          std::string& hata = hatalar[static_cast<std::size_t>(i)];
          if (kok.Listele().Deger != beklenen) hata = "root listing";
          if (kok.KorumaliOku("a/x", x, 10).Deger != "x") hata = "read";
          auto alt = kok.AltKok("a");
          if (!alt || alt->Listele().Deger != std::vector<Girdi>{{"x", Tur::Dosya}} ||
              !alt->Kapat())
            hata = "inner root";
        }
      });
  }
  for (const std::string& h : hatalar) EXPECT_EQ(h, "");
}

TEST_F(KokTest, ReportsAPermissionFailure) {
  if (const auto neden = deneme::ErisimsizNeden()) GTEST_SKIP() << *neden;
  fs::create_directory(k / "kilitli");
  deneme::ErisimiKapat(k / "kilitli");
  const auto liste = kok.Listele("kilitli");
  auto olustur = kok.Olustur("kilitli/yeni", 0600);
  deneme::ErisimiAc(k / "kilitli");
  ASSERT_FALSE(liste.Durum);
  EXPECT_FALSE(liste.Durum.error().Mi(Yok));
  EXPECT_EQ(liste.Durum.error().Metin(),
            "kilitli için izniniz yok; dosyanın ya da klasörün izinlerini denetleyin ya da başka "
            "bir klasör seçin");
  ASSERT_FALSE(olustur);
  EXPECT_TRUE(olustur.error().Mi(IzinYok)) << olustur.error().Metin();
}

}  // namespace
}  // namespace sistem
