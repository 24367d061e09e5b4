/*
 * Runs a disabled test as a second copy of this program and collects what it reports. The parent
 * passes a folder through an environment variable, waits for the child, and reads a report file
 * there whose first line is a marker: "atla" followed by the reason the child could not make its
 * disks, or "metin" followed by its text. On Linux the child unshares user and mount namespaces,
 * mounts a size-limited tmpfs on a folder and may remount it read-only. On Windows the three disk
 * functions only return a reason.
 */
#include "sistem/ayri_disk_test.h"

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "sistem/alt_surec_test.h"
#include "sistem/gecici_test.h"

namespace sistem::deneme {

namespace {

// Carries the shared folder from AyriCalistir to the child, where AyriKlasor reads it back.
constexpr const char* kKlasorDegiskeni = "NORVAK_DENEME_AYRI_KLASOR";
constexpr std::string_view kRaporAdi = "ayri-rapor.txt";
// The report's first line: whether the second program could make its disks.
constexpr std::string_view kAtla = "atla\n";
// Marks a report whose remainder is the child's text, as opposed to a skip reason.
constexpr std::string_view kMetin = "metin\n";

// dosyaYaz opens a truncating stream, so the report holds only the marker and text of the latest
// call.
void raporYaz(std::string_view tur, std::string_view metin) {
  dosyaYaz(AyriKlasor() / kRaporAdi, std::string(tur) + std::string(metin));
}

#ifndef _WIN32
// Must run straight after the failing call, before anything else can change errno.
std::string neden(std::string_view adim) { return std::string(adim) + ": " + std::strerror(errno); }

// The stream state is read after close, so a failure to open, write or flush all give false.
bool yaz(const char* dosya, const std::string& metin) {
  std::ofstream f(dosya);
  f << metin;
  f.close();
  return static_cast<bool>(f);
}
#endif

}  // namespace

#ifdef _WIN32

std::optional<std::string> KendiBaglamalari() {
  return "Windows has no mount namespaces in which a test could mount a small or read-only "
         "disk of its own";
}
std::optional<std::string> KucukDiskBagla(const std::filesystem::path&, std::size_t) {
  return "no mounts on Windows";
}
std::optional<std::string> SaltOkunurYap(const std::filesystem::path&) {
  return "no mounts on Windows";
}

#else

// The effective ids are taken before unshare because they are needed afterwards to map them. A
// process without privilege must write "deny" to setgroups before it may write gid_map. For
// example, euid 1000 writes "0 1000 1", which makes the user root inside the namespace.
std::optional<std::string> KendiBaglamalari() {
  const uid_t kullanici = ::geteuid();
  const gid_t grup = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
    return neden("user and mount namespaces unavailable (unshare)");
  // The test's own user stays root inside, owning what it owned outside.
  if (!yaz("/proc/self/setgroups", "deny") ||
      !yaz("/proc/self/uid_map", "0 " + std::to_string(kullanici) + " 1") ||
      !yaz("/proc/self/gid_map", "0 " + std::to_string(grup) + " 1"))
    return neden("the namespace's user map could not be written");
  // Mounts made now stay in this program's namespace.
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return neden("mounts could not be made private");
  return std::nullopt;
}

// Mounting hides the folder's content, so the content is copied aside first and then back onto the
// new disk. If the content is larger than `bayt`, the second copy fails and the reason is
// returned.
std::optional<std::string> KucukDiskBagla(const std::filesystem::path& klasor, std::size_t bayt) {
  namespace fs = std::filesystem;
  // Moved aside while the disk is mounted over it, then onto the disk.
  const fs::path tasinan = AyriKlasor() / "tasinan";
  std::error_code hata;
  fs::copy(klasor, tasinan, fs::copy_options::recursive, hata);
  if (hata) return "the folder's content could not be copied aside: " + hata.message();
  // For example, bayt 65536 gives "size=65536,mode=0700", so only the owner inside the namespace
  // can enter the disk.
  const std::string secenek = "size=" + std::to_string(bayt) + ",mode=0700";
  if (::mount("norvak-deneme", klasor.c_str(), "tmpfs", 0, secenek.c_str()) != 0)
    return neden("tmpfs mount");
  fs::copy(tasinan, klasor, fs::copy_options::recursive, hata);
  if (hata) return "the folder's content does not fit on the disk: " + hata.message();
  fs::remove_all(tasinan, hata);
  return std::nullopt;
}

std::optional<std::string> SaltOkunurYap(const std::filesystem::path& klasor) {
  // A remount with no source or type changes only the flags of the mount already on the folder.
  if (::mount(nullptr, klasor.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return neden("read-only remount");
  return std::nullopt;
}

#endif

// Each 4096-byte piece is flushed at once, so a full disk stops the loop at the write that does
// not fit rather than at close. A disk of 65536 bytes takes at most 16 pieces.
void DiskiDoldur(const std::filesystem::path& dosya) {
  const std::string parca(4096, 'x');
  std::ofstream f(dosya, std::ios::binary);
  while (f.write(parca.data(), static_cast<std::streamsize>(parca.size())) && f.flush()) {
  }
}

// Returns each phrase at most once, in list order. For example, "ozet.json.yeni: No space left on
// device" gives "No space left on device", ".yeni" and "ozet.json.".
std::vector<std::string_view> SistemSozleri(std::string_view metin) {
  std::vector<std::string_view> bulunan;
  for (const std::string_view soz :
       {"Read-only file system", "No space left on device", ".yeni", "ozet.json."})
    if (metin.find(soz) != std::string_view::npos) bulunan.push_back(soz);
  return bulunan;
}

// The filter runs only `test`, and the also-run flag is what lets a disabled test run at all.
AyriSonuc AyriCalistir(std::string_view test, const std::filesystem::path& klasor) {
  Surec s(
      {"--gtest_also_run_disabled_tests", "--gtest_brief=1", "--gtest_filter=" + std::string(test)},
      {{kKlasorDegiskeni, Utf8(klasor)}});
  EXPECT_TRUE(s.Basladi()) << test;
  EXPECT_EQ(s.Bekle(), 0) << test;
  const std::string rapor = dosyaOku(klasor / kRaporAdi);
  // On a skip, Atla holds the reason and Metin stays empty.
  if (rapor.starts_with(kAtla)) return {rapor.substr(kAtla.size()), {}};
  EXPECT_TRUE(rapor.starts_with(kMetin)) << test << " reported nothing";
  // A report with neither marker has already failed the test above, and gives empty text.
  return {std::nullopt, rapor.starts_with(kMetin) ? rapor.substr(kMetin.size()) : ""};
}

// When the variable is unset, the path is empty, so the report path becomes the relative
// "ayri-rapor.txt".
std::filesystem::path AyriKlasor() {
  const char* deger = std::getenv(kKlasorDegiskeni);
  return Utf8Yol(deger == nullptr ? "" : deger);
}

void AyriAtla(std::string_view neden) { raporYaz(kAtla, neden); }

void AyriBildir(std::string_view metin) { raporYaz(kMetin, metin); }

}  // namespace sistem::deneme
