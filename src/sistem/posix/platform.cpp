#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "sistem/platform_ic.h"

namespace sistem::platform {

namespace {

std::unexpected<Sorun> basarisiz() { return std::unexpected(sorun(errno)); }

int fd(Tutamak t) { return static_cast<int>(t); }

Sonuc<void> bos(int sonuc) {
  if (sonuc != 0) return basarisiz();
  return {};
}

Sonuc<Tutamak> tutamak(int sonuc) {
  if (sonuc < 0) return basarisiz();
  return Tutamak{sonuc};
}

Tur turu(mode_t kip) {
  if (S_ISDIR(kip)) return Tur::Klasor;
  if (S_ISREG(kip)) return Tur::Dosya;
  if (S_ISLNK(kip)) return Tur::Baglanti;
  return Tur::Diger;
}

Bilgi bilgi(const struct stat& st) {
  return Bilgi{turu(st.st_mode), static_cast<std::int64_t>(st.st_size),
               temel::Zaman::Unix(static_cast<std::int64_t>(st.st_mtim.tv_sec),
                                  static_cast<std::int64_t>(st.st_mtim.tv_nsec)),
               Kimlik{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)},
               st.st_uid == ::geteuid()};
}

Sonuc<Bilgi> bilgi(int sonuc, const struct stat& st) {
  if (sonuc != 0) return basarisiz();
  return bilgi(st);
}

// The type a listing reports, when the file system gives one with the name.
bool direktenTur(unsigned char d_type, Tur& tur) {
  switch (d_type) {
    case DT_DIR:
      tur = Tur::Klasor;
      return true;
    case DT_REG:
      tur = Tur::Dosya;
      return true;
    case DT_LNK:
      tur = Tur::Baglanti;
      return true;
    case DT_UNKNOWN:
      return false;
    default:
      tur = Tur::Diger;
      return true;
  }
}

}  // namespace

Sorun sorun(std::int64_t kod) {
  switch (kod) {
    case ENOENT:
      return {&Yok};
    case EEXIST:
      return {&ZatenVar};
    case ELOOP:
      // Every open below a root refuses to follow a link, and says so with ELOOP.
      return {&YolGecersiz};
    case EACCES:
    case EPERM:
      return {&IzinYok};
    case EROFS:
      return {&SaltOkunur};
    case ENOSPC:
    case EDQUOT:
      return {&DiskDolu};
    case ENOTDIR:
      return {&KlasorDegil};
    case EISDIR:
      return {&DosyaDegil};
    case ETXTBSY:
    case EBUSY:
      return {&Tutuluyor};
    case ENAMETOOLONG:
      return {&AdUzun};
    case EADDRINUSE:
      return {&AdresKullaniliyor};
    default:
      return {nullptr, kod};
  }
}

Sonuc<Tutamak> klasorAc(const std::string& yol) {
  return tutamak(::open(yol.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Sonuc<Bilgi> yolBilgisi(const std::string& yol) {
  struct stat st {};
  return bilgi(::stat(yol.c_str(), &st), st);
}

Sonuc<void> klasorYap(const std::string& yol, unsigned izin) {
  return bos(::mkdir(yol.c_str(), static_cast<mode_t>(izin)));
}

bool ayiracMi(char c) { return c == '/'; }

char ayirac() { return '/'; }

// Every byte but "/" and NUL, which the shared checks refuse, may stand in a name.
bool duzAdMi(std::string_view) { return true; }

std::string acilanYol(std::string_view yol) { return std::string(yol); }

Sonuc<std::string> tamYol(const std::string& yol) {
  if (YolMutlak(yol)) return YolTemizle(yol);
  std::string klasor(256, '\0');
  while (::getcwd(klasor.data(), klasor.size()) == nullptr) {
    if (errno != ERANGE) return basarisiz();
    klasor.resize(klasor.size() * 2);
  }
  klasor.resize(klasor.find('\0'));
  return YolTemizle(YolBirlestir(klasor, yol));
}

Sonuc<std::string> programYolu() {
  std::string yol(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", yol.data(), yol.size());
    if (n < 0) return basarisiz();
    // A result that fills the buffer may have been cut: try again with more room.
    if (static_cast<std::size_t>(n) < yol.size()) {
      yol.resize(static_cast<std::size_t>(n));
      return yol;
    }
    yol.resize(yol.size() * 2);
  }
}

Sonuc<Tutamak> okumayaAc(const std::string& yol) {
  return tutamak(::open(yol.c_str(), O_RDONLY | O_CLOEXEC));
}

std::string geciciKlasor() {
  const char* yol = std::getenv("TMPDIR");
  return yol != nullptr && *yol != '\0' ? yol : "/tmp";
}

Sonuc<std::string> geciciKlasorYap(const std::string& onek) {
  // mkdtemp makes the folder with mode 0700 under a name no other caller gets.
  std::string sablon = YolBirlestir(geciciKlasor(), onek + "XXXXXX");
  if (::mkdtemp(sablon.data()) == nullptr) return basarisiz();
  return sablon;
}

std::vector<std::string> argumanlar(int argc, char** argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void konsoluUtf8Yap() {}

std::int64_t surecNo() { return ::getpid(); }

bool surecVar(std::int64_t no) {
  // 0 and the negative ids name groups of processes, never one.
  if (no < 1 || no > std::numeric_limits<pid_t>::max()) return false;
  if (::kill(static_cast<pid_t>(no), 0) == 0) return true;
  // A process the user may not signal exists all the same.
  return errno != ESRCH;
}

Sonuc<std::vector<std::size_t>> islemciler() {
  cpu_set_t kume;
  CPU_ZERO(&kume);
  if (::sched_getaffinity(0, sizeof kume, &kume) != 0) return basarisiz();
  std::vector<std::size_t> sonuc;
  for (std::size_t i = 0; i < static_cast<std::size_t>(CPU_SETSIZE); ++i)
    if (CPU_ISSET(i, &kume)) sonuc.push_back(i);
  return sonuc;
}

Sonuc<void> islemcilereBagla(std::span<const std::size_t> islemciler) {
  cpu_set_t kume;
  CPU_ZERO(&kume);
  for (const std::size_t i : islemciler) {
    if (i >= static_cast<std::size_t>(CPU_SETSIZE)) return std::unexpected(sorun(EINVAL));
    CPU_SET(i, &kume);
  }
  return bos(::sched_setaffinity(0, sizeof kume, &kume));
}

void* bellekAyir(std::size_t bayt) {
  void* bellek = ::mmap(nullptr, bayt, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return bellek == MAP_FAILED ? nullptr : bellek;
}

void bellekBirak(void* bellek, std::size_t bayt) { ::munmap(bellek, bayt); }

Sonuc<Tutamak> altKlasorAc(Tutamak ust, const std::string& ad) {
  const int t = ::openat(fd(ust), ad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (t >= 0) return Tutamak{t};
  // A link refused here says ENOTDIR, as a file would; tell the refused link apart.
  const int kod = errno;
  struct stat st {};
  if (kod == ENOTDIR && ::fstatat(fd(ust), ad.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISLNK(st.st_mode))
    return std::unexpected(sorun(ELOOP));
  return std::unexpected(sorun(kod));
}

Sonuc<Bilgi> girdiBilgisi(Tutamak ust, const std::string& ad) {
  struct stat st {};
  return bilgi(::fstatat(fd(ust), ad.c_str(), &st, AT_SYMLINK_NOFOLLOW), st);
}

Sonuc<void> altKlasorYap(Tutamak ust, const std::string& ad, unsigned izin) {
  return bos(::mkdirat(fd(ust), ad.c_str(), static_cast<mode_t>(izin)));
}

Sonuc<Tutamak> dosyaOlustur(Tutamak ust, const std::string& ad, unsigned izin) {
  // O_EXCL fails on any existing entry, a link included, without following it.
  return tutamak(::openat(fd(ust), ad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          static_cast<mode_t>(izin)));
}

// A writer holds its file by an advisory lock on the file's open description: other
// processes and other opens in this process see it, and it ends when the writer's
// handle is closed or the writer dies. Only the lock's test is asked of a file system,
// which every local one answers.
Sonuc<Tutamak> tutarakOlustur(Tutamak ust, const std::string& ad, unsigned izin) {
  auto t = dosyaOlustur(ust, ad, izin);
  if (!t) return t;
  // Between the create and the lock the new file is free to take: a remover that got
  // its lock first removes it, and the name is lost as if it had been taken.
  struct stat st {};
  if (::flock(fd(*t), LOCK_EX | LOCK_NB) != 0 || ::fstat(fd(*t), &st) != 0 || st.st_nlink == 0) {
    ::close(fd(*t));
    return std::unexpected(sorun(EEXIST));
  }
  return t;
}

Sonuc<Tutamak> okumayaAc(Tutamak ust, const std::string& ad) {
  return tutamak(::openat(fd(ust), ad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

Sonuc<void> yenidenAdlandir(Tutamak eskiUst, const std::string& eski, Tutamak yeniUst,
                            const std::string& yeni, bool degistir) {
  if (degistir) return bos(::renameat(fd(eskiUst), eski.c_str(), fd(yeniUst), yeni.c_str()));
  if (::renameat2(fd(eskiUst), eski.c_str(), fd(yeniUst), yeni.c_str(), RENAME_NOREPLACE) == 0)
    return {};
  // A file system without the flag still refuses a second link of an existing name: the
  // new link is the rename's one step, and the old one goes afterwards. A folder cannot
  // be linked; only files are renamed this way.
  if (errno != EINVAL && errno != ENOSYS) return basarisiz();
  if (::linkat(fd(eskiUst), eski.c_str(), fd(yeniUst), yeni.c_str(), 0) != 0) return basarisiz();
  return bos(::unlinkat(fd(eskiUst), eski.c_str(), 0));
}

Sonuc<void> dosyaSil(Tutamak ust, const std::string& ad) {
  // Without AT_REMOVEDIR a folder is refused.
  return bos(::unlinkat(fd(ust), ad.c_str(), 0));
}

Sonuc<void> klasorSil(Tutamak ust, const std::string& ad) {
  return bos(::unlinkat(fd(ust), ad.c_str(), AT_REMOVEDIR));
}

Sonuc<void> tutulmuyorsaSil(Tutamak ust, const std::string& ad) {
  struct stat once {};
  if (::fstatat(fd(ust), ad.c_str(), &once, AT_SYMLINK_NOFOLLOW) != 0) return basarisiz();
  // Only a plain file is ever held; anything else is removed, or refused, as it is.
  if (!S_ISREG(once.st_mode)) return dosyaSil(ust, ad);
  const int t = ::openat(fd(ust), ad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (t < 0) return basarisiz();
  Sonuc<void> sonuc;
  struct stat acilan {};
  struct stat simdi {};
  if (::flock(t, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK)
      sonuc = std::unexpected(Sorun{&Tutuluyor});
    else
      sonuc = basarisiz();
  } else if (::fstat(t, &acilan) != 0) {
    sonuc = basarisiz();
  } else if (::fstatat(fd(ust), ad.c_str(), &simdi, AT_SYMLINK_NOFOLLOW) != 0) {
    sonuc = basarisiz();
  } else if (simdi.st_dev != acilan.st_dev || simdi.st_ino != acilan.st_ino) {
    // Its writer renamed it away before the lock was taken: what was opened is gone.
    sonuc = std::unexpected(sorun(ENOENT));
  } else {
    // Holding the lock, no writer can take the file back before it is removed.
    sonuc = dosyaSil(ust, ad);
  }
  ::close(t);
  return sonuc;
}

Sonuc<void> listele(Tutamak klasor, std::vector<Girdi>& girdiler) {
  // A new open of the folder has a reading position of its own; a copy of the
  // handle would share it with every other listing.
  const int kendi = ::openat(fd(klasor), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (kendi < 0) return basarisiz();
  DIR* dizin = ::fdopendir(kendi);
  if (dizin == nullptr) {
    const int kod = errno;
    ::close(kendi);
    return std::unexpected(sorun(kod));
  }
  Sonuc<void> sonuc;
  for (;;) {
    errno = 0;
    const dirent* d = ::readdir(dizin);
    if (d == nullptr) {
      if (errno != 0) sonuc = basarisiz();
      break;
    }
    const std::string_view ad = d->d_name;
    if (ad == "." || ad == "..") continue;
    Girdi g{std::string(ad)};
    if (!direktenTur(d->d_type, g.Tur)) {
      struct stat st {};
      if (::fstatat(::dirfd(dizin), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // An entry removed since the folder was read is simply gone.
        if (errno == ENOENT) continue;
        sonuc = basarisiz();
        break;
      }
      g.Tur = turu(st.st_mode);
    }
    girdiler.push_back(std::move(g));
  }
  ::closedir(dizin);
  return sonuc;
}

Sonuc<Bilgi> tutamakBilgisi(Tutamak t) {
  struct stat st {};
  return bilgi(::fstat(fd(t), &st), st);
}

Sonuc<std::size_t> oku(Tutamak t, char* tampon, std::size_t n) {
  for (;;) {
    const ssize_t okunan = ::read(fd(t), tampon, n);
    if (okunan >= 0) return static_cast<std::size_t>(okunan);
    if (errno != EINTR) return basarisiz();
  }
}

Sonuc<void> yaz(Tutamak t, std::string_view baytlar) {
  while (!baytlar.empty()) {
    const ssize_t yazilan = ::write(fd(t), baytlar.data(), baytlar.size());
    if (yazilan < 0) {
      if (errno == EINTR) continue;
      return basarisiz();
    }
    // Nothing written for a non-empty request would loop forever.
    if (yazilan == 0) return std::unexpected(sorun(EIO));
    baytlar.remove_prefix(static_cast<std::size_t>(yazilan));
  }
  return {};
}

Sonuc<void> esitle(Tutamak t) { return bos(::fsync(fd(t))); }

Sonuc<void> kapat(Tutamak t) {
  // The descriptor is gone even when close reports an error, so it is never retried.
  return bos(::close(fd(t)));
}

}  // namespace sistem::platform
