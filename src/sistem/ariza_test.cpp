/*
 * Checks that each platform code becomes its kind's sentence for ekim.csv and that an unknown code
 * is named by its number. It also checks that YolIcin re-words a wrapped failure for another path,
 * and that real full and read-only disks produce their sentences. The disk case runs in a second
 * process. The last test starts the disabled AyriDisk test through AyriCalistir, and that test
 * writes one result line per disk for the parent to compare.
 */
#include <gtest/gtest.h>
#ifdef _WIN32
#include <winsock2.h>
// After winsock2.h, which must come first.
#include <windows.h>
#else
#include <cerrno>
#endif

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "sistem/ayri_disk_test.h"
#include "sistem/gecici_test.h"
#include "sistem/kok.h"
#include "sistem/platform_ic.h"
#include "temel/bicim.h"

namespace sistem {
namespace {

// The one sentence of each kind a user reads, whichever system reported it.
const std::map<const temel::HataTuru*, std::string> kCumleler = {
    {&Yok, "ekim.csv bulunamadı; silinmiş ya da taşınmış olabilir, yerini denetleyin"},
    {&IzinYok,
     "ekim.csv için izniniz yok; dosyanın ya da klasörün izinlerini denetleyin ya da başka bir "
     "klasör seçin"},
    {&SaltOkunur,
     "ekim.csv salt okunur bir diskte; yazma korumasını kaldırın ya da yazılabilir bir klasöre "
     "taşıyın"},
    {&DiskDolu, "ekim.csv yazılırken disk doldu; diskte yer açıp yeniden deneyin"},
    {&KlasorDegil,
     "ekim.csv bir klasör değil ya da yolundaki bir öğe klasör değil; yolu denetleyin"},
    {&DosyaDegil, "ekim.csv bir dosya değil, bir klasör; dosyanın kendisini seçin"},
    {&Tutuluyor,
     "ekim.csv başka bir program tarafından kullanılıyor; o programı kapatıp yeniden deneyin"},
    {&AdUzun,
     "ekim.csv için ad ya da yol çok uzun; daha kısa bir ad ya da daha üst bir klasör seçin"},
    {&AdGecersiz, "ekim.csv bu sistemde bir dosya adı olarak kullanılamaz; başka bir ad verin"},
    {&AdresKullaniliyor,
     "ekim.csv adresini başka bir program kullanıyor; o programı kapatın ya da başka bir "
     "bağlantı noktası seçin"},
    {&ZatenVar, "ekim.csv zaten var; başka bir ad verin ya da önce onu kaldırın"},
};

// Each system's codes of those failures; Windows' are its error codes, never its text.
const std::pair<std::int64_t, const temel::HataTuru*> kKodlar[] = {
#ifdef _WIN32
    {ERROR_FILE_NOT_FOUND, &Yok},        {ERROR_PATH_NOT_FOUND, &Yok},
    {ERROR_ACCESS_DENIED, &IzinYok},     {ERROR_WRITE_PROTECT, &SaltOkunur},
    {ERROR_DISK_FULL, &DiskDolu},        {ERROR_HANDLE_DISK_FULL, &DiskDolu},
    {ERROR_DIRECTORY, &KlasorDegil},     {ERROR_SHARING_VIOLATION, &Tutuluyor},
    {ERROR_LOCK_VIOLATION, &Tutuluyor},  {ERROR_FILENAME_EXCED_RANGE, &AdUzun},
    {ERROR_INVALID_NAME, &AdGecersiz},   {ERROR_INVALID_HANDLE, &AdGecersiz},
    {WSAEADDRINUSE, &AdresKullaniliyor}, {ERROR_FILE_EXISTS, &ZatenVar},
    {ERROR_ALREADY_EXISTS, &ZatenVar},
#else
    {ENOENT, &Yok},          {EACCES, &IzinYok},      {EPERM, &IzinYok},
    {EROFS, &SaltOkunur},    {ENOSPC, &DiskDolu},     {EDQUOT, &DiskDolu},
    {ENOTDIR, &KlasorDegil}, {EISDIR, &DosyaDegil},   {ETXTBSY, &Tutuluyor},
    {EBUSY, &Tutuluyor},     {ENAMETOOLONG, &AdUzun}, {EADDRINUSE, &AdresKullaniliyor},
    {EEXIST, &ZatenVar},
#endif
};

TEST(Ariza, EachSystemCodeGivesItsKindsOneSentence) {
  for (const auto& [kod, tur] : kKodlar) {
    SCOPED_TRACE(kod);
    const temel::Hata h = platform::hata("ekim.csv", platform::sorun(kod));
    // at() throws for a kind with no expected sentence, which fails the test.
    EXPECT_EQ(h.Metin(), kCumleler.at(tur));
    EXPECT_TRUE(h.Mi(*tur));
  }
}

TEST(Ariza, AnUnknownCodeIsNamedInTheSentence) {
#ifdef _WIN32
  // ERROR_CRC and EIO have no entry in the sentence table, so the generic sentence must name the
  // code.
  constexpr std::int64_t kod = ERROR_CRC;
#else
  constexpr std::int64_t kod = EIO;
#endif
  const temel::Hata h = platform::hata("ekim.csv", platform::sorun(kod));
  EXPECT_EQ(h.Metin(), "ekim.csv üzerinde sistem bir hata bildirdi (hata kodu " +
                           std::to_string(kod) + "); dosyayı ve diski denetleyip yeniden deneyin");
}

// A temporary file's failure is told of the file it stands for, keeping its kind; an
// error that is no failure of the system stays as it is.
TEST(Ariza, AFailureIsToldOfAnotherPath) {
  // The failure is wrapped with %w, so YolIcin has to find it through the wrapper. The wrapper
  // text and the temporary name must both disappear from the result.
  const temel::Hata gecici =
      temel::Hataf("yazılamadı: %w", ArizaHatasi({&DiskDolu}, "a/ozet.json.0b24e83aea286362.yeni"));
  const temel::Hata h = YolIcin(gecici, "ozet.json");
  EXPECT_EQ(h.Metin(), "ozet.json yazılırken disk doldu; diskte yer açıp yeniden deneyin");
  EXPECT_TRUE(h.Mi(DiskDolu));
  EXPECT_EQ(YolIcin(temel::Hata("başka"), "ozet.json").Metin(), "başka");
}

// A second program's writes on a real full disk and a real read-only one, each an
// in-memory disk of its own: the codes the system really gives come out as their
// sentences.
TEST(AyriDisk, DISABLED_DoluVeSaltOkunur) {
  using namespace sistem::deneme;
  // Each setup step that cannot be done ends the run through AyriAtla with its reason.
  if (auto neden = KendiBaglamalari()) return AyriAtla(*neden);
  std::string rapor;
  for (const char* disk : {"dolu", "salt"}) {
    const std::filesystem::path yol = AyriKlasor() / disk;
    std::filesystem::create_directories(yol);
    // The disk holds 64 KiB, and the 128 KiB written below is larger, so the full disk is reached
    // on the write or on Esitle.
    if (auto neden = KucukDiskBagla(yol, 64 * 1024)) return AyriAtla(*neden);
    // Only the second disk is made read-only, so creating the file there is expected to fail.
    if (disk == std::string_view("salt"))
      if (auto neden = SaltOkunurYap(yol)) return AyriAtla(*neden);
    auto kok = Kok::Ac(Utf8(yol));
    ASSERT_TRUE(kok) << kok.error().Metin();
    std::string sonuc = "yazıldı";
    auto dosya = kok->Olustur("ekim.csv", 0600);
    // The text of the first failing step, whether create, write or Esitle, is recorded. If none
    // fails, "yazıldı" is recorded, which cannot equal either expected sentence.
    if (!dosya)
      sonuc = dosya.error().Metin();
    else if (auto y = dosya->Yaz(std::string(128 * 1024, 'x')); !y)
      sonuc = y.error().Metin();
    else if (auto e = dosya->Esitle(); !e)
      sonuc = e.error().Metin();
    // One line per disk, full disk first, in the order the parent expects.
    rapor += sonuc + "\n";
  }
  AyriBildir(rapor);
}

TEST(Ariza, AFullAndAReadOnlyDiskAreToldInTheirSentences) {
  deneme::GeciciKlasor g;
  // Runs the disabled test by name in a child process, using the temporary folder as its working
  // area.
  const deneme::AyriSonuc s = deneme::AyriCalistir("AyriDisk.DISABLED_DoluVeSaltOkunur", g.yol());
  if (s.Atla) GTEST_SKIP() << *s.Atla;
  // The expected output is the full-disk sentence and then the read-only sentence, each followed
  // by a newline.
  EXPECT_EQ(s.Metin, kCumleler.at(&DiskDolu) + "\n" + kCumleler.at(&SaltOkunur) + "\n");
}

}  // namespace
}  // namespace sistem
