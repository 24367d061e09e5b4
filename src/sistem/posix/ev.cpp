#include "sistem/ev.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace sistem {

temel::HataVeya<std::string> EvKlasoru() {
  if (const char* ev = std::getenv("HOME"); ev != nullptr && *ev != '\0') return std::string(ev);
  std::vector<char> tampon(16 * 1024);
  passwd kayit{};
  passwd* bulunan = nullptr;
  int kod;
  // An entry longer than the buffer asks for a larger one; a megabyte ends the search.
  while ((kod = getpwuid_r(getuid(), &kayit, tampon.data(), tampon.size(), &bulunan)) == ERANGE &&
         tampon.size() < 1024 * 1024)
    tampon.resize(tampon.size() * 2);
  if (kod != 0)
    return std::unexpected(
        temel::Hata("ev klasörü bulunamadı: " + std::generic_category().message(kod)));
  if (bulunan == nullptr || bulunan->pw_dir == nullptr || *bulunan->pw_dir == '\0')
    return std::unexpected(temel::Hata("ev klasörü bulunamadı"));
  return std::string(bulunan->pw_dir);
}

}  // namespace sistem
