#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "temel/hata.h"
#include "temel/zaman.h"

namespace sistem {

// The kinds of failure callers tell apart, and that a user is told in words of their own.
inline constexpr temel::HataTuru Yok{"yok"};
inline constexpr temel::HataTuru ZatenVar{"zaten var"};
// A path that is not a plain relative path inside the root, or that leads through a link.
inline constexpr temel::HataTuru YolGecersiz{"yol geçersiz"};
// The guarded read found another file in place of the one whose status was taken.
inline constexpr temel::HataTuru Degisti{"okunurken değişti"};
// The guarded read found more bytes than its limit.
inline constexpr temel::HataTuru Buyudu{"okunurken büyüdü"};
// A file that its writer still holds (see Kok::TutarakOlustur), or that another program
// has open and shares with no one.
inline constexpr temel::HataTuru Tutuluyor{"yazarı tutuyor"};
inline constexpr temel::HataTuru IzinYok{"izin yok"};
inline constexpr temel::HataTuru SaltOkunur{"salt okunur"};
inline constexpr temel::HataTuru DiskDolu{"disk dolu"};
inline constexpr temel::HataTuru KlasorDegil{"klasör değil"};
inline constexpr temel::HataTuru DosyaDegil{"dosya değil"};
inline constexpr temel::HataTuru AdUzun{"ad çok uzun"};
// A name the system takes for something other than a file, such as a device.
inline constexpr temel::HataTuru AdGecersiz{"ad geçersiz"};
inline constexpr temel::HataTuru AdresKullaniliyor{"adres kullanılıyor"};

// A failure of the system: its kind when it is one of the above, else the system's own
// code (errno, or a Windows error code). Every error of this package carries one, so
// that the same failure can be told of another path (YolIcin).
struct Ariza {
  const temel::HataTuru* Tur = nullptr;
  std::int64_t Kod = 0;
};

// The sentence a user reads about the failure on the file or folder `ad`: what went
// wrong and what to do, the same on every system.
std::string Cumle(const Ariza& ariza, std::string_view ad);

// The error of a failure of the system on `ad`: Cumle's sentence, of the failure's kind.
temel::Hata ArizaHatasi(const Ariza& ariza, std::string_view ad);

// The same failure of the system told of `ad` instead of the path it happened on, as a
// temporary file's failure is told of the file it stands for; any other error as it is.
temel::Hata YolIcin(const temel::Hata& hata, std::string_view ad);

// The operating system's handle of an open folder or file: a descriptor on POSIX. -1
// is no handle on every system.
using Tutamak = std::intptr_t;
inline constexpr Tutamak kTutamakYok = -1;

// The type of an entry, read without following a link.
enum class Tur : std::uint8_t { Klasor, Dosya, Baglanti, Diger };

// Which file an entry is, independent of its name: two statuses with the same identity
// describe the same file.
struct Kimlik {
  std::uint64_t Aygit = 0;
  std::uint64_t Dugum = 0;
  friend bool operator==(const Kimlik&, const Kimlik&) = default;
};

struct Bilgi {
  sistem::Tur Tur = Tur::Diger;
  std::int64_t Boyut = 0;
  temel::Zaman Degisim;  // last modification, with nanoseconds
  sistem::Kimlik Kimlik;
  bool Benim = false;  // owned by the user the program runs as
};

struct Girdi {
  std::string Ad;
  sistem::Tur Tur = Tur::Diger;
  friend bool operator==(const Girdi&, const Girdi&) = default;
};

// A result that may fail part way and still carry what was done before the failure.
template <class T>
struct Kismi {
  T Deger{};
  temel::Durum Durum;
};

// A file created for writing; move-only. Every step reports its own failure, so a
// caller can tell a failed write from a failed flush or close.
class YazmaDosyasi {
 public:
  YazmaDosyasi() = default;
  YazmaDosyasi(YazmaDosyasi&& o) noexcept;
  YazmaDosyasi& operator=(YazmaDosyasi&& o) noexcept;
  YazmaDosyasi(const YazmaDosyasi&) = delete;
  YazmaDosyasi& operator=(const YazmaDosyasi&) = delete;
  // Closes a file that was not closed, dropping the close's error.
  ~YazmaDosyasi();

  // Writes all of the bytes.
  temel::Durum Yaz(std::string_view baytlar);
  // Flushes the written bytes to the disk.
  temel::Durum Esitle();
  // Closes the file; only the first call closes it.
  temel::Durum Kapat();

 private:
  friend class Kok;
  YazmaDosyasi(Tutamak tutamak, std::string yol) : tutamak_(tutamak), yol_(std::move(yol)) {}

  Tutamak tutamak_ = kTutamakYok;
  std::string yol_;
};

// A folder opened as a confined root: every later access names a "/"-separated path
// relative to it, resolved one element at a time from the root's handle without ever
// following a link, not even one that points inside the root. A path that is empty,
// absolute, or has an empty, "." or ".." element or a NUL byte is refused before any
// system call. Errors name the operation and the path relative to the root.
//
// Operations are const and keep no state between calls, so one root serves several
// threads at once; only closing it must wait until they are done.
class Kok {
 public:
  // Opens a folder by a path of the user's; that path itself may lead through links.
  static temel::HataVeya<Kok> Ac(const std::string& yol);

  Kok() = default;
  Kok(Kok&& o) noexcept;
  Kok& operator=(Kok&& o) noexcept;
  Kok(const Kok&) = delete;
  Kok& operator=(const Kok&) = delete;
  // Closes a root that was not closed, dropping the close's error.
  ~Kok();

  // Closes the root; a second call, and every operation afterwards, fails.
  temel::Durum Kapat();

  // The folder at the path, opened as a root of its own.
  temel::HataVeya<Kok> AltKok(std::string_view yol) const;

  // The status of the entry itself: a link gives its own status, not its target's.
  temel::HataVeya<sistem::Bilgi> Bilgi(std::string_view yol) const;

  // Makes one folder; an existing entry of that name, whatever it is, gives ZatenVar.
  temel::Durum KlasorYap(std::string_view yol, unsigned izin) const;

  // The entries of the root itself or of a folder under it, sorted by name in byte
  // order, each with its own type. A failed read gives the entries read before it.
  Kismi<std::vector<Girdi>> Listele() const;
  Kismi<std::vector<Girdi>> Listele(std::string_view yol) const;

  // Creates a new file for writing; any existing entry of that name, a dangling link
  // included, gives ZatenVar and is left as it was.
  temel::HataVeya<YazmaDosyasi> Olustur(std::string_view yol, unsigned izin) const;

  // Creates a new file as Olustur does, held by its writer until the file is closed:
  // SilTutulmuyorsa leaves it alone meanwhile, whether called in this process or in
  // another. The hold is an advisory lock on POSIX and the open handle itself on
  // Windows, so it ends with the writer's process however that ends. The writer itself
  // may still rename or remove the file by its path. A name that SilTutulmuyorsa took
  // away while the file was being made gives ZatenVar, as a taken name does.
  temel::HataVeya<YazmaDosyasi> TutarakOlustur(std::string_view yol, unsigned izin) const;

  // Renames within the root, replacing a file at the new path.
  temel::Durum YenidenAdlandir(std::string_view eski, std::string_view yeni) const;
  // Renames within the root unless the new path names an entry, whatever it is: that
  // gives ZatenVar and both stay as they were. The test and the rename are one step, so
  // of several callers naming one path at once only one succeeds.
  temel::Durum Adlandir(std::string_view eski, std::string_view yeni) const;

  // Removes a file or a link itself; a folder is never removed.
  temel::Durum Sil(std::string_view yol) const;

  // Removes the entry with everything in it: a folder is emptied from its own handle
  // downwards, each link removed as a link and never followed, so nothing outside the
  // entry is touched. The first failure ends it; what was removed stays removed.
  temel::Durum AgacSil(std::string_view yol) const;
  // Removes the entry as Sil does, unless it is a file that a writer still holds (made
  // by TutarakOlustur and not yet closed): that gives Tutuluyor and stays. The test and
  // the removal are one step, so a writer never loses a file it holds.
  temel::Durum SilTutulmuyorsa(std::string_view yol) const;

  // Flushes the folder that holds the path to the disk, so that a rename or a new
  // entry there survives a crash.
  temel::Durum KlasorunuEsitle(std::string_view yol) const;

  // Reads the file at the path whose status the caller took earlier, at most `sinir`
  // bytes. Another file in its place gives Degisti, more bytes than the limit Buyudu;
  // exactly the limit passes. A pipe put in the file's place never blocks the read. A
  // failed read gives the bytes read before it.
  Kismi<std::string> KorumaliOku(std::string_view yol, const sistem::Bilgi& onceki,
                                 std::size_t sinir) const;

 private:
  explicit Kok(Tutamak tutamak) : tutamak_(tutamak) {}

  Tutamak tutamak_ = kTutamakYok;
};

// Paths of the user's, outside any root; they may lead through links.

// The path of `ad` inside the folder `ust`, with this system's separator between them
// unless `ust` already ends in one; `ad` alone when `ust` is empty.
std::string YolBirlestir(std::string_view ust, std::string_view ad);

// The shortest path that names the same place by its text alone, links not looked at:
// separators made single and this system's own, "." elements dropped, ".." taking the
// element before it (at the root, nothing) and no separator at the end. A drive ("C:")
// or the "\\server" start of a network path stays where the system has them. An empty
// path is ".".
std::string YolTemizle(std::string_view yol);

// Whether the path names its place without a current folder: on Windows a drive letter
// with a colon and a separator, or a network path's two separators; elsewhere a leading
// separator.
bool YolMutlak(std::string_view yol);

// A path split after its last separator: the folder that holds the last element (the
// separator kept only when it is the root) and the element; an empty folder when the
// path has no separator.
std::pair<std::string, std::string> YolAyir(std::string_view yol);

// Makes the folder and every missing parent with the mode; an existing folder is fine.
temel::Durum KlasorleriYap(const std::string& yol, unsigned izin);

// The status of the path, following links.
temel::HataVeya<Bilgi> YolBilgisi(const std::string& yol);

// The path as this system makes it absolute against the current folder, cleaned as
// YolTemizle cleans; links are not looked at. On Windows a drive-relative path ("C:x")
// takes that drive's current folder and a device name ("NUL") gives the device's path.
temel::HataVeya<std::string> TamYol(const std::string& yol);

// The path that names the entry the system opens by this one: on Windows, which drops
// the dots and spaces that end an element ("Yeni Ajans." opens "Yeni Ajans"), without
// them; elsewhere the path as it is.
std::string AcilanYol(std::string_view yol);

// The path of the running program's own file.
temel::HataVeya<std::string> ProgramYolu();

// Reads the file at the path from its start to its end, handing its bytes to `parca`
// piece by piece, so that a large file is never held whole. The file is closed on every
// way out.
temel::Durum ParcaParcaOku(const std::string& yol,
                           const std::function<void(std::string_view)>& parca);

// Reads the whole file at the path, at most `sinir` bytes; more gives Buyudu. The limit
// is counted while reading, so a pipe, a device or a file that grows is never read
// without bound.
temel::HataVeya<std::string> SinirliOku(const std::string& yol, std::size_t sinir);

}  // namespace sistem
