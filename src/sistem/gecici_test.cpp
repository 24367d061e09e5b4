/*
 * Implements the test helpers declared in the header: a uniquely named temporary folder, symbolic
 * links, denying a folder's access and setting modification times. Windows uses Win32 calls and
 * POSIX uses std::filesystem and utimensat. Under Wine, the link and access reasons report that
 * the feature is missing, so those tests skip. BaglantiliSatirlar turns a link row's BaglantiYok
 * into a left-out row, and Bitir skips the test once all the other rows have run.
 */
#include "sistem/gecici_test.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <random>
#include <stdexcept>
#include <string>

namespace sistem::deneme {

GeciciKlasor::GeciciKlasor() {
  const fs::path gecici = fs::temp_directory_path();
  std::random_device rastgele;
  // Up to 100 random names are tried, and the constructor throws once all of them are taken.
  for (int deneme = 0; deneme < 100; ++deneme) {
    fs::path aday = gecici / ("sistem-" + std::to_string(rastgele()));
    // False when a folder of that name is there already: another name is drawn.
    if (fs::create_directory(aday)) {
      yol_ = std::move(aday);
      return;
    }
  }
  throw std::runtime_error("no free name for a temporary folder");
}

#ifdef _WIN32

namespace {

// Wine's ntdll exports wine_get_version, which Windows's own ntdll does not.
bool wineMi() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Sets the folder's own access list: an empty one denies everyone, none given takes the
// parent's again.
void erisimListesi(const fs::path& klasor, bool bos) {
  // An ACL the size of its header alone has no entries. Protected, it blocks inheritance and so
  // denies everyone; unprotected, the folder takes the parent's inherited entries again.
  ACL liste;
  if (!InitializeAcl(&liste, sizeof liste, ACL_REVISION)) throw std::runtime_error("InitializeAcl");
  // A mutable copy is made because SetNamedSecurityInfoW takes a non-const wide string.
  std::wstring yol = klasor.wstring();
  const DWORD sonuc = SetNamedSecurityInfoW(
      yol.data(), SE_FILE_OBJECT,
      DACL_SECURITY_INFORMATION |
          (bos ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION),
      nullptr, nullptr, &liste, nullptr);
  if (sonuc != ERROR_SUCCESS) throw std::runtime_error("SetNamedSecurityInfoW");
}

}  // namespace

std::optional<std::string> BaglantisizNeden() {
  if (wineMi())
    return "wine keeps no Windows links (reparse points): it shows the Unix links in its "
           "folders as the entries they point to";
  return std::nullopt;
}

std::optional<std::string> ErisimsizNeden() {
  if (wineMi()) return "wine enforces no access lists";
  return std::nullopt;
}

void ErisimiKapat(const fs::path& klasor) { erisimListesi(klasor, true); }

void ErisimiAc(const fs::path& klasor) { erisimListesi(klasor, false); }

namespace {

void bagla(const fs::path& hedef, const fs::path& yol, DWORD tur) {
  // Checking first makes Wine throw BaglantiYok, which BaglantiliSatirlar::Kur catches, rather
  // than a filesystem_error that would fail the test.
  if (const auto neden = BaglantisizNeden()) throw BaglantiYok(*neden);
  // Links made without the administrator's right need the developer mode of Windows 10.
  if (!CreateSymbolicLinkW(yol.c_str(), hedef.lexically_normal().make_preferred().c_str(),
                           tur | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
    throw fs::filesystem_error(
        "CreateSymbolicLinkW", hedef, yol,
        std::error_code(static_cast<int>(GetLastError()), std::system_category()));
}

}  // namespace

void BaglantiYap(const fs::path& hedef, const fs::path& yol) { bagla(hedef, yol, 0); }

void KlasorBaglantisiYap(const fs::path& hedef, const fs::path& yol) {
  bagla(hedef, yol, SYMBOLIC_LINK_FLAG_DIRECTORY);
}

// For example, Unix second 0 with 0 ns gives 11'644'473'600 × 10'000'000 = 116'444'736'000'000'000
// steps.
void DegisimKur(const fs::path& yol, temel::Zaman zaman) {
  // 100 ns steps since 1601, which lies this many seconds before the Unix epoch.
  const auto adim = static_cast<std::uint64_t>((zaman.UnixSaniye() + 11'644'473'600) * 10'000'000 +
                                               zaman.Nanosaniye() / 100);
  // A FILETIME holds the count as its low 32 bits and then its high 32 bits.
  const FILETIME ft{static_cast<DWORD>(adim), static_cast<DWORD>(adim >> 32)};
  // FILE_FLAG_BACKUP_SEMANTICS lets folders be opened as well as files.
  const HANDLE h = CreateFileW(yol.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // Only the last-write time is passed; the creation and access times are left as they are.
  const bool tamam = h != INVALID_HANDLE_VALUE && SetFileTime(h, nullptr, nullptr, &ft);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!tamam) throw std::runtime_error("SetFileTime");
}

#else

std::optional<std::string> BaglantisizNeden() { return std::nullopt; }

std::optional<std::string> ErisimsizNeden() {
  if (::geteuid() == 0) return "root passes every permission check";
  return std::nullopt;
}

// This clears every mode bit. ErisimiAc then sets read, write and search for the owner alone, not
// the earlier mode.
void ErisimiKapat(const fs::path& klasor) { fs::permissions(klasor, fs::perms::none); }

void ErisimiAc(const fs::path& klasor) { fs::permissions(klasor, fs::perms::owner_all); }

void BaglantiYap(const fs::path& hedef, const fs::path& yol) { fs::create_symlink(hedef, yol); }

void KlasorBaglantisiYap(const fs::path& hedef, const fs::path& yol) {
  fs::create_directory_symlink(hedef, yol);
}

void DegisimKur(const fs::path& yol, temel::Zaman zaman) {
  // Access and modification are both set to the same time. Flags of 0 mean a link is followed to
  // its target.
  const timespec zamanlar[2] = {{zaman.UnixSaniye(), zaman.Nanosaniye()},
                                {zaman.UnixSaniye(), zaman.Nanosaniye()}};
  if (::utimensat(AT_FDCWD, yol.c_str(), zamanlar, 0) != 0) throw std::runtime_error("utimensat");
}

#endif

// Only BaglantiYok is caught, so any other exception still fails the test. neden_ keeps the latest
// reason, and row names are joined as "a, b".
bool BaglantiliSatirlar::Kur(std::string_view satir, const std::function<void()>& kur) {
  try {
    kur();
    return true;
  } catch (const BaglantiYok& e) {
    neden_ = e.what();
    satirlar_ += satirlar_.empty() ? "" : ", ";
    satirlar_ += satir;
    return false;
  }
}

void BaglantiliSatirlar::Bitir() const {
  // GTEST_SKIP returns only from Bitir, so it must be the test's last step.
  if (!satirlar_.empty()) GTEST_SKIP() << neden_ << " (left out: " << satirlar_ << ")";
}

}  // namespace sistem::deneme
