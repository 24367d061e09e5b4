#include "sistem/soket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "sistem/platform_ic.h"
#include "temel/bicim.h"

namespace sistem {

// The source keeps its port but no descriptor, so its destructor closes nothing.
DinlemeSoketi::DinlemeSoketi(DinlemeSoketi&& o) noexcept
    : soket_(std::exchange(o.soket_, kSoketYok)), port_(o.port_) {}

DinlemeSoketi& DinlemeSoketi::operator=(DinlemeSoketi&& o) noexcept {
  if (this != &o) {
    // The descriptor held before is closed first, or it would leak when overwritten.
    if (soket_ != kSoketYok) close(soket_);
    soket_ = std::exchange(o.soket_, kSoketYok);
    port_ = o.port_;
  }
  return *this;
}

DinlemeSoketi::~DinlemeSoketi() {
  if (soket_ != kSoketYok) close(soket_);
}

SoketNo DinlemeSoketi::Birak() { return std::exchange(soket_, kSoketYok); }

temel::HataVeya<DinlemeSoketi> DinlemeSoketi::Ac(int port) {
  if (port < 0 || port > 65535)
    return std::unexpected(temel::Hataf(
        "%d geçerli bir bağlantı noktası değil; 0 ile 65535 arasında bir sayı verin", port));
  auto hata = [port] {
    return std::unexpected(
        ArizaHatasi(platform::sorun(errno), temel::Bicimle("127.0.0.1:%d", port)));
  };
  const int soket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (soket < 0) return hata();
  // The owner holds the socket from here, so every failure below closes it.
  DinlemeSoketi d(soket);
  // A restart must not wait for the previous run's connections to leave TIME_WAIT.
  const int evet = 1;
  if (setsockopt(soket, SOL_SOCKET, SO_REUSEADDR, &evet, sizeof evet) != 0) return hata();
  sockaddr_in adres{};
  adres.sin_family = AF_INET;
  // The range check above makes this cast lossless.
  adres.sin_port = htons(static_cast<std::uint16_t>(port));
  adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(soket, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) return hata();
  if (listen(soket, SOMAXCONN) != 0) return hata();
  socklen_t boy = sizeof adres;
  // With port 0 the system picks the port at bind, so it is read back here, e.g. 0 becomes the
  // free port chosen.
  if (getsockname(soket, reinterpret_cast<sockaddr*>(&adres), &boy) != 0) return hata();
  d.port_ = ntohs(adres.sin_port);
  return d;
}

// Only shuts the connection down: the descriptor stays open for its owner to close.
void SoketiKes(SoketNo soket) { shutdown(soket, SHUT_RDWR); }

void SoketiKapat(SoketNo soket) { close(soket); }

}  // namespace sistem
