#include "sistem/soket.h"

// Before windows.h, which would bring the old socket header in its place.
#include <winsock2.h>
// After it.
#include <windows.h>

#include <cstdint>
#include <utility>

#include "sistem/windows/metin_ic.h"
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
    return std::unexpected(temel::Hataf("listen tcp: address %d: invalid port", port));
  auto hata = [port](const char* islem) {
    const int kod = WSAGetLastError();
    // A port taken is a failure every system reports, in the same words.
    const std::string neden = kod == WSAEADDRINUSE ? windows::GenelMesaj(std::errc::address_in_use)
                                                   : windows::SistemMesaji(static_cast<DWORD>(kod));
    return std::unexpected(temel::Hataf("listen tcp 127.0.0.1:%d: %s: %s", port, islem, neden));
  };
  if (!winsockHazir()) return hata("WSAStartup");
  // Not inherited by the programs this one starts.
  const SOCKET s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                              WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return hata("socket");
  // The owner holds the socket from here, so every failure below closes it.
  DinlemeSoketi d(s);
  // No other program may take the port over while it is served here. Windows binds a
  // port whose earlier connections wait in TIME_WAIT without being asked.
  const BOOL evet = TRUE;
  if (setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&evet),
                 sizeof evet) != 0)
    return hata("setsockopt");
  sockaddr_in adres{};
  adres.sin_family = AF_INET;
  adres.sin_port = htons(static_cast<std::uint16_t>(port));
  adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) return hata("bind");
  if (listen(s, SOMAXCONN) != 0) return hata("listen");
  int boy = sizeof adres;
  if (getsockname(s, reinterpret_cast<sockaddr*>(&adres), &boy) != 0) return hata("getsockname");
  d.port_ = ntohs(adres.sin_port);
  return d;
}

void SoketiKes(SoketNo soket) { shutdown(soket, SD_BOTH); }

void SoketiKapat(SoketNo soket) { closesocket(soket); }

}  // namespace sistem
