#include "sistem/soket.h"

// Before windows.h, which would bring the old socket header in its place.
#include <winsock2.h>
// After it.
#include <windows.h>

#include <cstdint>
#include <utility>

#include "sistem/platform_ic.h"
#include "temel/bicim.h"

namespace sistem {

namespace {

// Winsock serves a process once it has been started there, once.
bool winsockHazir() {
  static const bool hazir = [] {
    WSADATA veri;
    return WSAStartup(MAKEWORD(2, 2), &veri) == 0;
  }();
  return hazir;
}

}  // namespace

DinlemeSoketi::DinlemeSoketi(DinlemeSoketi&& o) noexcept
    : soket_(std::exchange(o.soket_, kSoketYok)), port_(o.port_) {}

DinlemeSoketi& DinlemeSoketi::operator=(DinlemeSoketi&& o) noexcept {
  if (this != &o) {
    if (soket_ != kSoketYok) closesocket(soket_);
    soket_ = std::exchange(o.soket_, kSoketYok);
    port_ = o.port_;
  }
  return *this;
}

DinlemeSoketi::~DinlemeSoketi() {
  if (soket_ != kSoketYok) closesocket(soket_);
}

SoketNo DinlemeSoketi::Birak() { return std::exchange(soket_, kSoketYok); }

temel::HataVeya<DinlemeSoketi> DinlemeSoketi::Ac(int port) {
  if (port < 0 || port > 65535)
    return std::unexpected(temel::Hataf(
        "%d geçerli bir bağlantı noktası değil; 0 ile 65535 arasında bir sayı verin", port));
  auto hata = [port] {
    return std::unexpected(
        ArizaHatasi(platform::sorun(WSAGetLastError()), temel::Bicimle("127.0.0.1:%d", port)));
  };
  if (!winsockHazir()) return hata();
  // Not inherited by the programs this one starts.
  const SOCKET s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                              WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return hata();
  // The owner holds the socket from here, so every failure below closes it.
  DinlemeSoketi d(s);
  // No other program may take the port over while it is served here. Windows binds a
  // port whose earlier connections wait in TIME_WAIT without being asked.
  const BOOL evet = TRUE;
  if (setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&evet),
                 sizeof evet) != 0)
    return hata();
  sockaddr_in adres{};
  adres.sin_family = AF_INET;
  adres.sin_port = htons(static_cast<std::uint16_t>(port));
  adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) return hata();
  if (listen(s, SOMAXCONN) != 0) return hata();
  int boy = sizeof adres;
  if (getsockname(s, reinterpret_cast<sockaddr*>(&adres), &boy) != 0) return hata();
  d.port_ = ntohs(adres.sin_port);
  return d;
}

void SoketiKes(SoketNo soket) { shutdown(soket, SD_BOTH); }

void SoketiKapat(SoketNo soket) { closesocket(soket); }

}  // namespace sistem
