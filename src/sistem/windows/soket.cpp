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

// A socket is a kernel handle, and Windows keeps those below 2^32 so that 32-bit code
// may hold them: an int carries it, as on every other system.
SOCKET soket(int s) { return static_cast<SOCKET>(static_cast<unsigned>(s)); }

void kapat(int s) { closesocket(soket(s)); }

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
    : soket_(std::exchange(o.soket_, -1)), port_(o.port_) {}

DinlemeSoketi& DinlemeSoketi::operator=(DinlemeSoketi&& o) noexcept {
  if (this != &o) {
    if (soket_ >= 0) kapat(soket_);
    soket_ = std::exchange(o.soket_, -1);
    port_ = o.port_;
  }
  return *this;
}

DinlemeSoketi::~DinlemeSoketi() {
  if (soket_ >= 0) kapat(soket_);
}

int DinlemeSoketi::Birak() { return std::exchange(soket_, -1); }

temel::HataVeya<DinlemeSoketi> DinlemeSoketi::Ac(int port) {
  if (port < 0 || port > 65535)
    return std::unexpected(temel::Hataf("listen tcp: address %d: invalid port", port));
  auto hata = [port](const char* islem) {
    return std::unexpected(
        temel::Hataf("listen tcp 127.0.0.1:%d: %s: %s", port, islem,
                     windows::SistemMesaji(static_cast<DWORD>(WSAGetLastError()))));
  };
  if (!winsockHazir()) return hata("WSAStartup");
  // Not inherited by the programs this one starts.
  const SOCKET s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                              WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return hata("socket");
  // The owner holds the socket from here, so every failure below closes it.
  DinlemeSoketi d(static_cast<int>(s));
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

void SoketiKes(int s) { shutdown(soket(s), SD_BOTH); }

void SoketiKapat(int s) { kapat(s); }

}  // namespace sistem
