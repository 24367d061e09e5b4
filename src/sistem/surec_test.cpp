#include "sistem/surec_test.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "sistem/kok.h"

extern char** environ;

namespace sistem::deneme {

Surec::Surec(const std::vector<std::string>& argumanlar,
             const std::vector<std::pair<std::string, std::string>>& ortam) {
  auto program = ProgramYolu();
  if (!program) return;
  std::vector<std::string> metinler{*program};
  metinler.insert(metinler.end(), argumanlar.begin(), argumanlar.end());
  const std::size_t argSayisi = metinler.size();
  for (char** e = environ; *e != nullptr; ++e) metinler.emplace_back(*e);
  for (const auto& [ad, deger] : ortam) metinler.push_back(ad + "=" + deger);
  std::vector<char*> arg, env;
  for (std::size_t i = 0; i < metinler.size(); ++i)
    (i < argSayisi ? arg : env).push_back(metinler[i].data());
  arg.push_back(nullptr);
  env.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, program->c_str(), nullptr, nullptr, arg.data(), env.data()) == 0)
    kimlik_ = pid;
}

Surec::~Surec() {
  if (!Basladi() || durum_) return;
  ::kill(static_cast<pid_t>(kimlik_), SIGKILL);
  bekle(true);
}

bool Surec::Basladi() const { return kimlik_ != -1; }

std::optional<int> Surec::Bitti() { return bekle(false); }

int Surec::Bekle() { return bekle(true).value_or(-1); }

std::optional<int> Surec::bekle(bool dur) {
  if (durum_ || !Basladi()) return durum_;
  int d = 0;
  const pid_t pid = ::waitpid(static_cast<pid_t>(kimlik_), &d, dur ? 0 : WNOHANG);
  if (pid == 0) return std::nullopt;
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

}  // namespace sistem::deneme
