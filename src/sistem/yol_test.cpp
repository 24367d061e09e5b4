/*
 * Exercises the sistem path helpers on strings and on real temporary folders: joining and
 * splitting, making a path absolute, the spelling the system opens, making nested folders, file
 * information through links, the running program's path, and whole or limited reads. GeciciKlasor
 * gives each test its own folder to work in. Tests that need folder links skip themselves when
 * BaglantisizNeden gives a reason. Expected values switch on _WIN32 where the two systems spell
 * paths differently.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sistem/gecici_test.h"
#include "sistem/kok.h"

namespace sistem {
namespace {

using deneme::BaglantisizNeden;
using deneme::dosyaYaz;
using deneme::GeciciKlasor;
using deneme::KlasorBaglantisiYap;
namespace fs = std::filesystem;

TEST(YolBirlestir, PutsOneSeparatorBetween) {
  // The system's own separator; one already at the end is kept.
#ifdef _WIN32
  EXPECT_EQ(YolBirlestir("C:\\Users\\ali", "Norvak Ajans"), "C:\\Users\\ali\\Norvak Ajans");
  // A posix-looking base still gets a backslash here: the join does not copy the separator style
  // of its base.
  EXPECT_EQ(YolBirlestir("/ev/ali", "Norvak Ajans"), "/ev/ali\\Norvak Ajans");
#else
  EXPECT_EQ(YolBirlestir("/ev/ali", "Norvak Ajans"), "/ev/ali/Norvak Ajans");
#endif
  EXPECT_EQ(YolBirlestir("/", "Norvak Ajans"), "/Norvak Ajans");
  EXPECT_EQ(YolBirlestir("/ev/ali/", "a"), "/ev/ali/a");
  // An empty base yields the element alone, with no leading separator.
  EXPECT_EQ(YolBirlestir("", "a"), "a");
}

TEST(YolAyir, SplitsAfterTheLastSeparator) {
  using Ikili = std::pair<std::string, std::string>;
  EXPECT_EQ(YolAyir("/tmp/a"), (Ikili{"/tmp", "a"}));
  // Repeated separators before the last element are all dropped from the folder half.
  EXPECT_EQ(YolAyir("/tmp//a"), (Ikili{"/tmp", "a"}));
  // The root keeps its separator, so the folder of "/a" is "/" rather than empty.
  EXPECT_EQ(YolAyir("/a"), (Ikili{"/", "a"}));
#ifdef _WIN32
  EXPECT_EQ(YolAyir("C:\\Temp\\a"), (Ikili{"C:\\Temp", "a"}));
#endif
  // With no separator the folder half is empty; with a trailing one the name half is empty.
  EXPECT_EQ(YolAyir("a"), (Ikili{"", "a"}));
  EXPECT_EQ(YolAyir("/tmp/"), (Ikili{"/tmp", ""}));
}

TEST(TamYol, MakesAPathAbsoluteByTheSystemsRules) {
  // Expected values are built from the cleaned working folder with YolBirlestir, so they carry the
  // same separator and form as TamYol's result on either system.
  const std::string burada = YolTemizle(fs::current_path().string());
  const auto altinda = [&](std::initializer_list<std::string_view> ogeler) {
    std::string yol = burada;
    for (const std::string_view o : ogeler) yol = YolBirlestir(yol, o);
    return yol;
  };
  const std::vector<std::pair<std::string, std::string>> durumlar = {
      {"a", altinda({"a"})},
      {"a/./../b//c/", altinda({"b", "c"})},
      {"Ayşe Hanım/ğ.xlsx", altinda({"Ayşe Hanım", "ğ.xlsx"})},
#ifdef _WIN32
      {"C:\\x\\..\\y", "C:\\y"},
      {"C:/x//y", "C:\\x\\y"},
      {"\\\\sunucu\\pay\\a\\..\\b", "\\\\sunucu\\pay\\b"},
      // A device name is the device.
      {"NUL", "\\\\.\\NUL"},
#else
      {"/x/../y//z/", "/y/z"},
#endif
  };
  // value() throws if TamYol fails, and gtest reports the exception as a failure of this test.
  for (const auto& [yol, beklenen] : durumlar) EXPECT_EQ(TamYol(yol).value(), beklenen) << yol;
}

// The path names the folder that was made by it, as the folder's listing spells it.
TEST(AcilanYol, NamesTheEntryTheSystemOpens) {
  GeciciKlasor k;
  // The name ends in a dot and a space, which Windows drops when it makes the entry. The listing
  // shows the stored name, so AcilanYol must give that spelling.
  const std::string yol = YolBirlestir(deneme::Utf8(k.yol()), "Yeni Ajans. ");
  ASSERT_TRUE(KlasorleriYap(yol, 0700));
  std::vector<std::string> adlar;
  for (const auto& g : fs::directory_iterator(k.yol()))
    adlar.push_back(deneme::Utf8(g.path().filename()));
  // Exactly one entry means the listed name can only be the folder just made.
  ASSERT_EQ(adlar.size(), 1u);
  EXPECT_EQ(AcilanYol(yol), YolBirlestir(deneme::Utf8(k.yol()), adlar[0]));

  // On Windows, trailing dots and spaces go from each element, "." and ".." stay, separators stay
  // as given, and a "\\?\" path is left literal. On posix no name changes.
  const std::vector<std::pair<std::string, std::string>> durumlar = {
#ifdef _WIN32
      {"C:\\a. \\b..\\Yeni Ajans.", "C:\\a\\b\\Yeni Ajans"},
      {"..\\.\\x.y.", "..\\.\\x.y"},
      {"a./b \\", "a/b\\"},
      {"\\\\?\\C:\\a.", "\\\\?\\C:\\a."},
#else
      {"/a. /b../Yeni Ajans.", "/a. /b../Yeni Ajans."},
#endif
      {"Ayşe Hanım", "Ayşe Hanım"},
  };
  for (const auto& [verilen, beklenen] : durumlar) EXPECT_EQ(AcilanYol(verilen), beklenen);
}

TEST(KlasorleriYap, MakesTheFolderAndItsMissingParents) {
  GeciciKlasor k;
  // Three levels are missing, so the parents a and a/b must be made before c.
  const std::string yol = (k / "a/b/c").string();
  ASSERT_TRUE(KlasorleriYap(yol, 0700));
  for (const char* ara : {"a", "a/b", "a/b/c"}) {
    EXPECT_TRUE(fs::is_directory(k / ara)) << ara;
#ifndef _WIN32
    // Windows has no modes: a new folder takes its parent's defaults there.
    EXPECT_EQ(fs::status(k / ara).permissions() & fs::perms::all, fs::perms::owner_all) << ara;
#endif
  }
  // Again, with a trailing separator of either kind the system has: the folder is there.
  EXPECT_TRUE(KlasorleriYap(yol + "/", 0700));
  // make_preferred gives the system's own separator, so on Windows this call uses backslashes
  // throughout while a and a/b already exist.
  EXPECT_TRUE(KlasorleriYap((k / "a/b/d").make_preferred().string(), 0700));
  EXPECT_TRUE(fs::is_directory(k / "a/b/d"));

  dosyaYaz(k / "dosya", "");
  // A regular file blocks a folder at its own path and any folder under it; each call fails and
  // leaves no folder.
  for (const char* engel : {"dosya", "dosya/alt"}) {
    auto d = KlasorleriYap((k / engel).string(), 0700);
    ASSERT_FALSE(d) << engel;
    EXPECT_FALSE(fs::is_directory(k / engel));
  }
  // The message is compared exactly, with the path spelled as it was passed in.
  EXPECT_EQ(KlasorleriYap((k / "dosya").string(), 0700).error().Metin(),
            (k / "dosya").string() +
                " bir klasör değil ya da yolundaki bir öğe klasör değil; yolu denetleyin");
}

TEST(KlasorleriYap, FollowsALinkOnTheWay) {
  if (const auto neden = BaglantisizNeden()) GTEST_SKIP() << *neden;
  GeciciKlasor k;
  fs::create_directory(k / "a");
  KlasorBaglantisiYap(k / "a", k / "bag");
  // The link stands inside the path, so the missing b and d are made inside the link's target a.
  EXPECT_TRUE(KlasorleriYap((k / "bag/b/d").string(), 0700));
  EXPECT_TRUE(fs::is_directory(k / "a/b/d"));
}

TEST(YolBilgisi, FollowsLinks) {
  if (const auto neden = BaglantisizNeden()) GTEST_SKIP() << *neden;
  GeciciKlasor k;
  fs::create_directory(k / "klasor");
  KlasorBaglantisiYap(k / "klasor", k / "bag");
  auto b = YolBilgisi((k / "bag").string());
  ASSERT_TRUE(b) << b.error().Metin();
  EXPECT_EQ(b->Tur, Tur::Klasor);
  // The link's identity must equal its target's, which shows the link was followed rather than
  // described.
  EXPECT_EQ(b->Kimlik, YolBilgisi((k / "klasor").string()).value_or(Bilgi{}).Kimlik);
}

TEST(YolBilgisi, GivesTheTypeAndNoneForAMissingPath) {
  GeciciKlasor k;
  dosyaYaz(k / "dosya", "12345");
  EXPECT_EQ(YolBilgisi(k.yol().string()).value_or(Bilgi{}).Tur, Tur::Klasor);
  const auto dosya = YolBilgisi((k / "dosya").string());
  ASSERT_TRUE(dosya) << dosya.error().Metin();
  EXPECT_EQ(dosya->Tur, Tur::Dosya);
  // Boyut counts the five bytes written.
  EXPECT_EQ(dosya->Boyut, 5);
  auto yok = YolBilgisi((k / "yok").string());
  ASSERT_FALSE(yok);
  // A missing path is an error marked Yok, not an empty result.
  EXPECT_TRUE(yok.error().Mi(Yok));
}

TEST(ProgramYolu, NamesThisTestProgram) {
  auto yol = ProgramYolu();
  ASSERT_TRUE(yol) << yol.error().Metin();
  EXPECT_TRUE(fs::path(*yol).is_absolute());
  // Windows names it with its extension.
  EXPECT_EQ(fs::path(*yol).stem(), "sistem_test");
  EXPECT_EQ(YolBilgisi(*yol).value_or(Bilgi{}).Tur, Tur::Dosya);
}

TEST(ParcaParcaOku, HandsOverTheWholeFileInPieces) {
  GeciciKlasor k;
  // More than one piece, and a last piece that is not full.
  std::string icerik;
  // Numbers joined by commas until at least 200,000 bytes; the uneven text makes a lost, repeated
  // or reordered piece show in the comparison.
  for (int i = 0; icerik.size() < 200'000; ++i) icerik += std::to_string(i) + ",";
  dosyaYaz(k / "buyuk", icerik);
  std::string okunan;
  int parcalar = 0;
  ASSERT_TRUE(ParcaParcaOku((k / "buyuk").string(), [&](std::string_view p) {
    okunan += p;
    ++parcalar;
  }));
  EXPECT_EQ(okunan, icerik);
  // More than one call shows the file was handed over in pieces smaller than itself.
  EXPECT_GT(parcalar, 1);

  dosyaYaz(k / "bos", "");
  // An empty file succeeds without ever calling the function; FAIL() inside it would end the test.
  EXPECT_TRUE(ParcaParcaOku((k / "bos").string(), [](std::string_view) { FAIL(); }));
  auto yok = ParcaParcaOku((k / "yok").string(), [](std::string_view) {});
  ASSERT_FALSE(yok);
  EXPECT_TRUE(yok.error().Mi(Yok));
}

TEST(SinirliOku, ReadsUpToTheLimitAndRefusesMore) {
  GeciciKlasor k;
  const std::string icerik(100'000, 'x');
  dosyaYaz(k / "dosya", icerik);
  const std::string yol = (k / "dosya").string();
  EXPECT_EQ(SinirliOku(yol, icerik.size()).value_or(""), icerik);
  // A limit equal to the size reads everything, while one byte less is refused with Buyudu rather
  // than cut short.
  const auto fazla = SinirliOku(yol, icerik.size() - 1);
  ASSERT_FALSE(fazla);
  EXPECT_TRUE(fazla.error().Mi(Buyudu)) << fazla.error().Metin();
  auto yok = SinirliOku((k / "yok").string(), 10);
  ASSERT_FALSE(yok);
  EXPECT_TRUE(yok.error().Mi(Yok));
}

#ifndef _WIN32
// A file whose status says nothing of its length: the limit alone ends the read.
TEST(SinirliOku, BoundsAnEndlessDevice) {
  const auto sifir = SinirliOku("/dev/zero", 1 << 20);
  ASSERT_FALSE(sifir);
  EXPECT_TRUE(sifir.error().Mi(Buyudu)) << sifir.error().Metin();
}

TEST(SinirliOku, ReadsAPipeToItsEnd) {
  GeciciKlasor k;
  const std::string yol = (k / "boru").string();
  // mkfifo makes a named pipe; the writer thread's open waits until SinirliOku opens the pipe for
  // reading, and the jthread joins when it leaves scope.
  ASSERT_EQ(::mkfifo(yol.c_str(), 0600), 0);
  std::string gonderilen;
  for (int i = 0; gonderilen.size() < 300'000; ++i) gonderilen += std::to_string(i) + ";";
  std::jthread yazan([&] { dosyaYaz(yol, gonderilen); });
  // The limit equals the sent size exactly, so the read must reach the pipe's end without being
  // refused.
  EXPECT_EQ(SinirliOku(yol, gonderilen.size()).value_or(""), gonderilen);
}
#endif

}  // namespace
}  // namespace sistem
