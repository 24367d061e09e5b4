#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "sistem/platform_ic.h"

extern char** environ;

namespace sistem::platform {

Sonuc<void> baslat(std::span<const std::string> argumanlar) {
  std::vector<char*> argv;
  argv.reserve(argumanlar.size() + 1);
  for (const std::string& a : argumanlar) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (const int kod = ::posix_spawnp(&pid, argv.front(), nullptr, nullptr, argv.data(), environ);
      kod != 0)
    return std::unexpected(sorun(kod));
  // Nobody waits for the program, but an ended child stays a zombie until reaped: a
  // thread of its own reaps it whenever it ends.
  std::thread([pid] {
    int durum = 0;
    while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return {};
}

Tutamak standartTutamak(int akis) { return akis; }

Sonuc<void> metinYaz(Tutamak tutamak, std::string_view metin) { return yaz(tutamak, metin); }

Sonuc<std::vector<std::string>> tarayiciKomutu(const std::string& adres) {
  return std::vector<std::string>{"xdg-open", adres};
}

}  // namespace sistem::platform
