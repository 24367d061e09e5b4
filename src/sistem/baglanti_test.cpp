#include "sistem/baglanti_test.h"

#ifdef _WIN32
// Before windows.h, which would bring the old socket header in its place.
#include <winsock2.h>
// After it.
#include <windows.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace sistem::deneme {

namespace {

#ifdef _WIN32
using Boy = int;
constexpr int kSinyalsiz = 0;  // Windows raises no signal for a closed peer
constexpr int kYazmaYonu = SD_SEND;
int bekle(pollfd& p, int ms) { return WSAPoll(&p, 1, ms); }
void kapat(SoketNo s) { closesocket(s); }
// The server's side has started Winsock in the process, but a test may connect first.
bool winsockHazir() {
  // A function-local static runs its initializer once, even across threads, and a failed startup
  // is remembered for every later connection.
  static const bool hazir = [] {
    WSADATA veri;
    return WSAStartup(MAKEWORD(2, 2), &veri) == 0;
  }();
  return hazir;
}
#else
using Boy = std::size_t;
// Without this flag, sending to a closed peer would raise SIGPIPE; with it, send fails and Gonder
// returns false.
constexpr int kSinyalsiz = MSG_NOSIGNAL;
constexpr int kYazmaYonu = SHUT_WR;
int bekle(pollfd& p, int ms) { return poll(&p, 1, ms); }
void kapat(SoketNo s) { close(s); }
bool winsockHazir() { return true; }
#endif

}  // namespace

Baglanti::Baglanti(int port) {
  if (!winsockHazir()) return;
  const auto s = socket(AF_INET, SOCK_STREAM, 0);
  if (s == kSoketYok) return;
  sockaddr_in adres{};
  adres.sin_family = AF_INET;
  adres.sin_port = htons(static_cast<std::uint16_t>(port));
  adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The socket is closed here because soket_ was never set, so the destructor would not close it.
  if (connect(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
    kapat(s);
    return;
  }
  soket_ = s;
  const int bir = 1;
  // Turns off Nagle's algorithm, so each Gonder goes out without waiting to be joined with later
  // data.
  setsockopt(soket_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&bir), sizeof bir);
}

Baglanti::~Baglanti() {
  if (soket_ != kSoketYok) kapat(soket_);
}

bool Baglanti::Gonder(std::string_view baytlar) {
  // send may take only part of the bytes. For example, with 10000 bytes, 4096 taken leaves 5904
  // for the next pass.
  while (!baytlar.empty()) {
    const auto n = send(soket_, baytlar.data(), static_cast<Boy>(baytlar.size()), kSinyalsiz);
    if (n <= 0) return false;
    baytlar.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void Baglanti::GonderimiBitir() { shutdown(soket_, kYazmaYonu); }

std::optional<std::size_t> Baglanti::Al(std::string& tampon, std::chrono::milliseconds sure) {
  pollfd p{soket_, POLLIN, 0};
  // Zero from poll means the wait timed out and a negative value means it failed; both give
  // nothing.
  if (bekle(p, static_cast<int>(sure.count())) <= 0) return std::nullopt;
  char parca[65536];
  // One recv per call, of at most 64 KiB, so a caller that needs more bytes calls again.
  const auto n = recv(soket_, parca, static_cast<Boy>(sizeof parca), 0);
  // Zero means the peer closed the connection and a negative value means an error; both are
  // reported as 0.
  if (n <= 0) return 0;
  tampon.append(parca, static_cast<std::size_t>(n));
  return static_cast<std::size_t>(n);
}

}  // namespace sistem::deneme
