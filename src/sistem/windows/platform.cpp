#include <windows.h>
// After windows.h, which they need.
#include <winternl.h>

#include <cstring>

#include "sistem/platform_ic.h"
#include "sistem/windows/kullanici_ic.h"
#include "sistem/windows/metin_ic.h"

namespace sistem::platform {

namespace {

std::unexpected<Sorun> basarisiz() { return std::unexpected(sorun(GetLastError())); }
std::unexpected<Sorun> basarisiz(NTSTATUS durum) {
  return std::unexpected(sorun(RtlNtStatusToDosError(durum)));
}
// A failure this code finds itself, of a kind every system shares.
std::unexpected<Sorun> basarisiz(const temel::HataTuru& tur) {
  return std::unexpected(Sorun{&tur});
}
// Every open below a root refuses to follow a link (any reparse point), and says so as
// the other systems do.
std::unexpected<Sorun> baglanti() { return basarisiz(YolGecersiz); }

HANDLE h(Tutamak t) { return reinterpret_cast<HANDLE>(t); }
Tutamak tutamak(HANDLE t) { return reinterpret_cast<Tutamak>(t); }

// Windows counts in 100 ns steps from 1601; the Unix epoch lies this many seconds on.
constexpr std::int64_t kUnixeKadar = 11'644'473'600;
constexpr std::int64_t kSaniyede = 10'000'000;

std::int64_t birlestir(DWORD yuksek, DWORD dusuk) {
  return static_cast<std::int64_t>((std::uint64_t{yuksek} << 32) | dusuk);
}

Sonuc<Bilgi> bilgi(HANDLE t) {
  BY_HANDLE_FILE_INFORMATION b{};
  if (!GetFileInformationByHandle(t, &b)) return basarisiz();
  Bilgi sonuc;
  if (b.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
    sonuc.Tur = Tur::Baglanti;
  else if (b.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
    sonuc.Tur = Tur::Klasor;
  else if (GetFileType(t) == FILE_TYPE_DISK)
    sonuc.Tur = Tur::Dosya;
  sonuc.Boyut = birlestir(b.nFileSizeHigh, b.nFileSizeLow);
  const std::int64_t adim =
      birlestir(b.ftLastWriteTime.dwHighDateTime, b.ftLastWriteTime.dwLowDateTime);
  sonuc.Degisim = temel::Zaman::Unix(adim / kSaniyede - kUnixeKadar, adim % kSaniyede * 100);
  // No device and inode here: the volume's serial number and the file's number on it
  // tell a file apart instead.
  sonuc.Kimlik = Kimlik{b.dwVolumeSerialNumber,
                        static_cast<std::uint64_t>(birlestir(b.nFileIndexHigh, b.nFileIndexLow))};
  sonuc.Benim = windows::Benim(t);
  return sonuc;
}

// A handle of one operation's own, closed when it ends.
struct Kapanan {
  HANDLE t;
  ~Kapanan() { CloseHandle(t); }
};

constexpr DWORD kHerkesle = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens one entry by name inside an open folder, the entry itself even when it is a
// link. Names match regardless of letter case, as everywhere else on Windows.
Sonuc<HANDLE> ntAc(Tutamak ust, const std::string& ad, ACCESS_MASK erisim, ULONG olustur,
                   ULONG secenek, ULONG paylasim = kHerkesle) {
  std::wstring genis = windows::Genislet(ad);
  if (genis.empty() && !ad.empty()) return basarisiz(AdGecersiz);
  const auto boy = static_cast<USHORT>(genis.size() * sizeof(wchar_t));
  UNICODE_STRING isim{boy, boy, genis.data()};
  OBJECT_ATTRIBUTES nitelik;
  InitializeObjectAttributes(&nitelik, &isim, OBJ_CASE_INSENSITIVE, h(ust), nullptr);
  IO_STATUS_BLOCK io{};
  HANDLE t = nullptr;
  const NTSTATUS durum = NtCreateFile(
      &t, erisim | SYNCHRONIZE, &nitelik, &io, nullptr, FILE_ATTRIBUTE_NORMAL, paylasim, olustur,
      secenek | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_REPARSE_POINT, nullptr, 0);
  if (!NT_SUCCESS(durum)) return basarisiz(durum);
  return t;
}

// Opens an entry that must be no link, and a folder when `klasor` says so.
Sonuc<Tutamak> bagsizAc(Tutamak ust, const std::string& ad, ACCESS_MASK erisim, bool klasor) {
  auto t = ntAc(ust, ad, erisim | FILE_READ_ATTRIBUTES, FILE_OPEN, 0);
  if (!t) return std::unexpected(t.error());
  Sonuc<Tutamak> sonuc = tutamak(*t);
  if (auto b = bilgi(*t); !b)
    sonuc = std::unexpected(b.error());
  else if (b->Tur == Tur::Baglanti)
    sonuc = baglanti();
  else if (klasor && b->Tur != Tur::Klasor)
    sonuc = basarisiz(KlasorDegil);
  if (!sonuc) CloseHandle(*t);
  return sonuc;
}

constexpr ACCESS_MASK kKlasorErisimi = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES;

}  // namespace

// The codes of the failures every system reports alike are the kinds every system
// shares; the rest keep their code. The system's own text is never used: it comes in
// the language of the installation.
Sorun sorun(std::int64_t kod) {
  switch (kod) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return {&Yok};
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return {&ZatenVar};
    case ERROR_ACCESS_DENIED:
      return {&IzinYok};
    case ERROR_WRITE_PROTECT:
      return {&SaltOkunur};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return {&DiskDolu};
    case ERROR_DIRECTORY:
      return {&KlasorDegil};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      // Another handle is open that shares less than is asked: for the removal of a
      // held file (tutulmuyorsaSil), its writer's.
      return {&Tutuluyor};
    case ERROR_FILENAME_EXCED_RANGE:
      return {&AdUzun};
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    // What a device's name ("con.html") gives where a file was meant.
    case ERROR_INVALID_HANDLE:
      return {&AdGecersiz};
    case WSAEADDRINUSE:
      return {&AdresKullaniliyor};
    default:
      return {nullptr, kod};
  }
}

Sonuc<Tutamak> klasorAc(const std::string& yol) {
  const HANDLE t =
      CreateFileW(windows::Genislet(yol).c_str(), kKlasorErisimi | SYNCHRONIZE, kHerkesle, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (t == INVALID_HANDLE_VALUE) return basarisiz();
  auto b = bilgi(t);
  if (b && b->Tur == Tur::Klasor) return tutamak(t);
  CloseHandle(t);
  if (!b) return std::unexpected(b.error());
  return basarisiz(KlasorDegil);
}

Sonuc<Bilgi> yolBilgisi(const std::string& yol) {
  const HANDLE t = CreateFileW(windows::Genislet(yol).c_str(), FILE_READ_ATTRIBUTES, kHerkesle,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (t == INVALID_HANDLE_VALUE) return basarisiz();
  const Kapanan kapanan{t};
  return bilgi(t);
}

Sonuc<void> klasorYap(const std::string& yol, unsigned) {
  // Windows has no modes: a new folder takes its parent's defaults.
  if (!CreateDirectoryW(windows::Genislet(yol).c_str(), nullptr)) return basarisiz();
  return {};
}

bool ayiracMi(char c) { return c == '/' || c == '\\'; }

char ayirac() { return '\\'; }

Sonuc<std::string> tamYol(const std::string& yol) {
  const std::wstring genis = windows::Genislet(yol);
  std::wstring mutlak(MAX_PATH, L'\0');
  for (;;) {
    DWORD n =
        GetFullPathNameW(genis.c_str(), static_cast<DWORD>(mutlak.size()), mutlak.data(), nullptr);
    if (n == 0) return basarisiz();
    // Too small a buffer is answered with the size it needs, the closing null counted.
    if (n < mutlak.size()) {
      // The system keeps a separator at the end; only a drive's root needs one.
      while (n > 3 && mutlak[n - 1] == L'\\') --n;
      mutlak.resize(n);
      return windows::Daralt(mutlak);
    }
    mutlak.resize(n);
  }
}

Sonuc<std::string> programYolu() {
  std::wstring yol(256, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, yol.data(), static_cast<DWORD>(yol.size()));
    if (n == 0) return basarisiz();
    // A result that fills the buffer has been cut: try again with more room.
    if (n < yol.size()) {
      yol.resize(n);
      return windows::Daralt(yol);
    }
    yol.resize(yol.size() * 2);
  }
}

Sonuc<Tutamak> okumayaAc(const std::string& yol) {
  const HANDLE t = CreateFileW(windows::Genislet(yol).c_str(), GENERIC_READ, kHerkesle, nullptr,
                               OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (t == INVALID_HANDLE_VALUE) return basarisiz();
  return tutamak(t);
}

Sonuc<std::vector<std::size_t>> islemciler() {
  DWORD_PTR surec = 0, sistem = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &surec, &sistem)) return basarisiz();
  std::vector<std::size_t> sonuc;
  for (std::size_t i = 0; i < sizeof surec * 8; ++i)
    if (surec & (DWORD_PTR{1} << i)) sonuc.push_back(i);
  return sonuc;
}

Sonuc<void> islemcilereBagla(std::span<const std::size_t> islemciler) {
  // One mask covers the processors of the process's own group, at most 64.
  DWORD_PTR maske = 0;
  for (const std::size_t i : islemciler) {
    if (i >= sizeof maske * 8) return std::unexpected(sorun(ERROR_INVALID_PARAMETER));
    maske |= DWORD_PTR{1} << i;
  }
  if (!SetProcessAffinityMask(GetCurrentProcess(), maske)) return basarisiz();
  return {};
}

void* bellekAyir(std::size_t bayt) {
  return VirtualAlloc(nullptr, bayt, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

// A release frees the whole reservation, whose size the system keeps.
void bellekBirak(void* bellek, std::size_t) { VirtualFree(bellek, 0, MEM_RELEASE); }

Sonuc<Tutamak> altKlasorAc(Tutamak ust, const std::string& ad) {
  return bagsizAc(ust, ad, kKlasorErisimi, true);
}

Sonuc<Bilgi> girdiBilgisi(Tutamak ust, const std::string& ad) {
  // READ_CONTROL reads the owner.
  auto t = ntAc(ust, ad, FILE_READ_ATTRIBUTES | READ_CONTROL, FILE_OPEN, 0);
  if (!t) return std::unexpected(t.error());
  const Kapanan kapanan{*t};
  return bilgi(*t);
}

Sonuc<void> altKlasorYap(Tutamak ust, const std::string& ad, unsigned) {
  auto t = ntAc(ust, ad, FILE_LIST_DIRECTORY, FILE_CREATE, FILE_DIRECTORY_FILE);
  if (!t) return std::unexpected(t.error());
  CloseHandle(*t);
  return {};
}

Sonuc<Tutamak> dosyaOlustur(Tutamak ust, const std::string& ad, unsigned) {
  // FILE_CREATE fails on any existing entry, a link included, without following it.
  auto t = ntAc(ust, ad, FILE_GENERIC_WRITE, FILE_CREATE, FILE_NON_DIRECTORY_FILE);
  if (!t) return std::unexpected(t.error());
  return tutamak(*t);
}

// Any open handle holds its file: tutulmuyorsaSil asks for the file sharing nothing,
// which Windows refuses while another handle to it is open, and a handle ends with its
// process however that ends. The writer's own handle shares everything, so that it may
// still rename or remove the file by its name.
Sonuc<Tutamak> tutarakOlustur(Tutamak ust, const std::string& ad, unsigned izin) {
  return dosyaOlustur(ust, ad, izin);
}

Sonuc<Tutamak> okumayaAc(Tutamak ust, const std::string& ad) {
  return bagsizAc(ust, ad, FILE_GENERIC_READ, false);
}

Sonuc<void> yenidenAdlandir(Tutamak eskiUst, const std::string& eski, Tutamak yeniUst,
                            const std::string& yeni, bool degistir) {
  auto t = ntAc(eskiUst, eski, DELETE, FILE_OPEN, 0);
  if (!t) return std::unexpected(t.error());
  const Kapanan kapanan{*t};
  const std::wstring ad = windows::Genislet(yeni);
  if (ad.empty()) return basarisiz(AdGecersiz);
  // The new name follows the fixed part of the request, relative to its folder.
  const std::size_t boy = offsetof(FILE_RENAME_INFORMATION, FileName) + ad.size() * sizeof(wchar_t);
  std::vector<std::byte> tampon(boy);
  auto* istek = reinterpret_cast<FILE_RENAME_INFORMATION*>(tampon.data());
  istek->ReplaceIfExists = degistir ? TRUE : FALSE;
  istek->RootDirectory = h(yeniUst);
  istek->FileNameLength = static_cast<ULONG>(ad.size() * sizeof(wchar_t));
  std::memcpy(istek->FileName, ad.data(), istek->FileNameLength);
  IO_STATUS_BLOCK io{};
  const NTSTATUS durum =
      NtSetInformationFile(*t, &io, istek, static_cast<ULONG>(boy), FileRenameInformation);
  if (NT_SUCCESS(durum)) return {};
  auto hata = basarisiz(durum);
  if (!girdiBilgisi(yeniUst, yeni)) return hata;
  // Refused without replacing, a taken name is reported as taken whatever status came
  // with it: wine answers an invalid parameter where Windows answers a name collision.
  if (!degistir) return basarisiz(ZatenVar);
  // Windows replaces no file that another program has open, and says only that access
  // was denied: that program is what the user has to close.
  if (hata.error().Tur == &IzinYok) return basarisiz(Tutuluyor);
  return hata;
}

namespace {

// Removes the entry through a handle of its own, sharing what `paylasim` lets others
// do meanwhile: a folder only when `klasor` asks for one, anything else (a link to a
// folder included, removed as a link) only when it does not.
Sonuc<void> girdiSil(Tutamak ust, const std::string& ad, bool klasor, ULONG paylasim) {
  auto t = ntAc(ust, ad, DELETE | FILE_READ_ATTRIBUTES, FILE_OPEN, 0, paylasim);
  if (!t) return std::unexpected(t.error());
  const Kapanan kapanan{*t};
  auto b = bilgi(*t);
  if (!b) return std::unexpected(b.error());
  if (klasor && b->Tur != Tur::Klasor) return basarisiz(KlasorDegil);
  if (!klasor && b->Tur == Tur::Klasor) return basarisiz(DosyaDegil);
  FILE_DISPOSITION_INFO sil{TRUE};
  if (!SetFileInformationByHandle(*t, FileDispositionInfo, &sil, sizeof sil)) return basarisiz();
  return {};
}

}  // namespace

Sonuc<void> dosyaSil(Tutamak ust, const std::string& ad) {
  return girdiSil(ust, ad, false, kHerkesle);
}

Sonuc<void> klasorSil(Tutamak ust, const std::string& ad) {
  return girdiSil(ust, ad, true, kHerkesle);
}

// A handle that shares nothing is refused while its writer holds the file, and keeps any
// writer from taking it back until it is removed.
Sonuc<void> tutulmuyorsaSil(Tutamak ust, const std::string& ad) {
  return girdiSil(ust, ad, false, 0);
}

Sonuc<void> listele(Tutamak klasor, std::vector<Girdi>& girdiler) {
  // A new open of the folder has a reading position of its own; the handle given would
  // share it with every other listing.
  auto kendi = ntAc(klasor, "", FILE_LIST_DIRECTORY, FILE_OPEN, FILE_DIRECTORY_FILE);
  if (!kendi) return std::unexpected(kendi.error());
  const Kapanan kapanan{*kendi};
  // Entries are aligned on 8 bytes inside the buffer.
  std::vector<std::uint64_t> tampon(64 * 1024 / sizeof(std::uint64_t));
  for (;;) {
    if (!GetFileInformationByHandleEx(*kendi, FileIdBothDirectoryInfo, tampon.data(),
                                      static_cast<DWORD>(tampon.size() * sizeof tampon[0]))) {
      if (GetLastError() == ERROR_NO_MORE_FILES) return {};
      return basarisiz();
    }
    const auto* bayt = reinterpret_cast<const std::byte*>(tampon.data());
    for (;;) {
      const auto* g = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bayt);
      const std::wstring_view ad(g->FileName, g->FileNameLength / sizeof(wchar_t));
      if (ad != L"." && ad != L"..") {
        Girdi girdi{windows::Daralt(ad)};
        if (g->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
          girdi.Tur = Tur::Baglanti;
        else if (g->FileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          girdi.Tur = Tur::Klasor;
        else
          girdi.Tur = Tur::Dosya;
        girdiler.push_back(std::move(girdi));
      }
      if (g->NextEntryOffset == 0) break;
      bayt += g->NextEntryOffset;
    }
  }
}

Sonuc<Bilgi> tutamakBilgisi(Tutamak t) { return bilgi(h(t)); }

Sonuc<std::size_t> oku(Tutamak t, char* tampon, std::size_t n) {
  DWORD okunan = 0;
  const auto istenen = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
  if (!ReadFile(h(t), tampon, istenen, &okunan, nullptr)) {
    // The end of a pipe reads as the end of the file.
    if (GetLastError() == ERROR_HANDLE_EOF || GetLastError() == ERROR_BROKEN_PIPE) return 0;
    return basarisiz();
  }
  return okunan;
}

Sonuc<void> yaz(Tutamak t, std::string_view baytlar) {
  while (!baytlar.empty()) {
    DWORD yazilan = 0;
    const auto parca = static_cast<DWORD>(std::min<std::size_t>(baytlar.size(), 1u << 30));
    if (!WriteFile(h(t), baytlar.data(), parca, &yazilan, nullptr)) return basarisiz();
    // Nothing written for a non-empty request would loop forever.
    if (yazilan == 0) return std::unexpected(sorun(ERROR_WRITE_FAULT));
    baytlar.remove_prefix(yazilan);
  }
  return {};
}

Sonuc<void> esitle(Tutamak t) {
  auto b = bilgi(h(t));
  if (!b) return std::unexpected(b.error());
  // Windows flushes a folder only through a handle opened for writing it, which a root
  // never asks for; NTFS keeps its folders' entries in its journal instead.
  if (b->Tur == Tur::Klasor) return {};
  if (!FlushFileBuffers(h(t))) return basarisiz();
  return {};
}

Sonuc<void> kapat(Tutamak t) {
  if (!CloseHandle(h(t))) return basarisiz();
  return {};
}

}  // namespace sistem::platform
