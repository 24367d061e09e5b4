/*
 * Starts another copy of the test program and tracks its end, with one implementation per
 * platform. The constructor resolves ProgramYolu and passes the given arguments after the program
 * path. The child gets the parent's environment followed by the extra variables. If resolving the
 * path or starting the process fails, kimlik_ stays -1 and Basladi is false. bekle stores the
 * first status it obtains in durum_ and returns it from then on, and the destructor kills and
 * reaps a child with no stored status.
 */
#include "sistem/alt_surec_test.h"

#ifdef _WIN32
#include <windows.h>

#include <cwchar>

#include "sistem/windows/metin_ic.h"
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include <cstdint>

#include "sistem/kok.h"

namespace sistem::deneme {

#ifdef _WIN32

namespace {

HANDLE h(std::intptr_t t) { return reinterpret_cast<HANDLE>(t); }

}  // namespace

Surec::Surec(const std::vector<std::string>& argumanlar,
             const std::vector<std::pair<std::string, std::string>>& ortam) {
  auto program = ProgramYolu();
  if (!program) return;
  std::vector<std::string> satir{*program};
  satir.insert(satir.end(), argumanlar.begin(), argumanlar.end());
  std::wstring komut = windows::KomutSatiri(satir);
  std::wstring blok;
  wchar_t* simdiki = GetEnvironmentStringsW();
  // The environment block is a run of NUL-terminated entries ending with an empty one. Each
  // inherited entry is copied, the extra entries are appended, and the closing NUL is added last.
  for (const wchar_t* e = simdiki; *e != L'\0'; e += std::wcslen(e) + 1) (blok += e) += L'\0';
  FreeEnvironmentStringsW(simdiki);
  for (const auto& [ad, deger] : ortam) (blok += windows::Genislet(ad + "=" + deger)) += L'\0';
  blok += L'\0';
  STARTUPINFOW baslangic{};
  baslangic.cb = sizeof baslangic;
  PROCESS_INFORMATION bilgi{};
  // CREATE_UNICODE_ENVIRONMENT is needed because the block is wide text. The command line is
  // passed as a writable buffer, which CreateProcessW requires.
  if (!CreateProcessW(nullptr, komut.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                      blok.data(), nullptr, &baslangic, &bilgi))
    return;
  // Only the process handle is kept. The thread handle is closed at once.
  CloseHandle(bilgi.hThread);
  kimlik_ = reinterpret_cast<std::intptr_t>(bilgi.hProcess);
}

Surec::~Surec() {
  if (!Basladi()) return;
  if (!durum_) {
    // The exit code is kOldurulen, so a killed child reports the same status on both systems.
    TerminateProcess(h(kimlik_), kOldurulen);
    bekle(true);
  }
  CloseHandle(h(kimlik_));
}

std::optional<int> Surec::bekle(bool dur) {
  if (durum_ || !Basladi()) return durum_;
  // A zero timeout only polls. Any result other than signalled leaves durum_ empty, so a later
  // call asks again.
  if (WaitForSingleObject(h(kimlik_), dur ? INFINITE : 0) != WAIT_OBJECT_0) return std::nullopt;
  DWORD kod = 0;
  // An exit code that cannot be read is stored as -1.
  durum_ = GetExitCodeProcess(h(kimlik_), &kod) ? static_cast<int>(kod) : -1;
  return durum_;
}

void HemenOl() {
  TerminateProcess(GetCurrentProcess(), kOldurulen);
  ExitProcess(kOldurulen);
}

#else

Surec::Surec(const std::vector<std::string>& argumanlar,
             const std::vector<std::pair<std::string, std::string>>& ortam) {
  auto program = ProgramYolu();
  if (!program) return;
  std::vector<std::string> metinler{*program};
  metinler.insert(metinler.end(), argumanlar.begin(), argumanlar.end());
  const std::size_t argSayisi = metinler.size();
  for (char** e = environ; *e != nullptr; ++e) metinler.emplace_back(*e);
  for (const auto& [ad, deger] : ortam) metinler.push_back(ad + "=" + deger);
  // Pointers are taken only after metinler has stopped growing. Taking them earlier would let a
  // reallocation move the strings' characters.
  std::vector<char*> arg, env;
  for (std::size_t i = 0; i < metinler.size(); ++i)
    (i < argSayisi ? arg : env).push_back(metinler[i].data());
  arg.push_back(nullptr);
  env.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn uses the resolved path as given and does no PATH search.
  if (::posix_spawn(&pid, program->c_str(), nullptr, nullptr, arg.data(), env.data()) == 0)
    kimlik_ = pid;
}

Surec::~Surec() {
  if (!Basladi() || durum_) return;
  ::kill(static_cast<pid_t>(kimlik_), SIGKILL);
  bekle(true);
}

std::optional<int> Surec::bekle(bool dur) {
  if (durum_ || !Basladi()) return durum_;
  int d = 0;
  // With WNOHANG, waitpid returns 0 while the child is still running.
  const pid_t pid = ::waitpid(static_cast<pid_t>(kimlik_), &d, dur ? 0 : WNOHANG);
  if (pid == 0) return std::nullopt;
  // A waitpid error is stored as -1. A death by signal is stored as 128 plus the signal number, so
  // SIGKILL (9) gives 137, the value of kOldurulen.
  if (pid < 0)
    durum_ = -1;
  else if (WIFSIGNALED(d))
    durum_ = 128 + WTERMSIG(d);
  else
    durum_ = WEXITSTATUS(d);
  return durum_;
}

void HemenOl() {
  ::raise(SIGKILL);
  ::_exit(kOldurulen);
}

#endif

bool Surec::Basladi() const { return kimlik_ != -1; }

std::optional<int> Surec::Bitti() { return bekle(false); }

// A process that never started, or whose wait fails, gives -1.
int Surec::Bekle() { return bekle(true).value_or(-1); }

}  // namespace sistem::deneme
