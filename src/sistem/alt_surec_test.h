#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sistem::deneme {

// The status of a process that was killed, on every system.
inline constexpr int kOldurulen = 137;

// Another copy of the running test program, started with the arguments after its own
// name and with the variables added to its environment: a second program on the same
// files. One that is still running when this ends is killed and waited for.
class Surec {
 public:
  Surec(const std::vector<std::string>& argumanlar,
        const std::vector<std::pair<std::string, std::string>>& ortam);
  ~Surec();
  Surec(const Surec&) = delete;
  Surec& operator=(const Surec&) = delete;

  // Whether it started.
  bool Basladi() const;
  // Its exit status once it has ended, kOldurulen when it was killed; nothing while it runs.
  std::optional<int> Bitti();
  // Waits for its end and gives its status as Bitti does.
  int Bekle();

 private:
  std::optional<int> bekle(bool dur);

  std::intptr_t kimlik_ = -1;
  std::optional<int> durum_;
};

// Ends the calling process at once, as a kill from outside would: no file is flushed,
// closed or removed on the way.
[[noreturn]] void HemenOl();

}  // namespace sistem::deneme
