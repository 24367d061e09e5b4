#pragma once

#include <cstdint>

#include "temel/hata.h"

namespace sistem {

// A socket as the system numbers it: a descriptor on POSIX, a SOCKET handle on Windows,
// the type the server's library takes on each.
#ifdef _WIN32
using SoketNo = std::uintptr_t;
inline constexpr SoketNo kSoketYok = ~SoketNo{0};
#else
using SoketNo = int;
inline constexpr SoketNo kSoketYok = -1;
#endif

// A listening TCP socket on the loopback address. It closes its descriptor unless a
// library has taken it over.
class DinlemeSoketi {
 public:
  // Listens on 127.0.0.1 at the port (0: a free port the system picks).
  static temel::HataVeya<DinlemeSoketi> Ac(int port);

  DinlemeSoketi(DinlemeSoketi&& o) noexcept;
  DinlemeSoketi& operator=(DinlemeSoketi&& o) noexcept;
  ~DinlemeSoketi();

  // The port as bound.
  int Port() const { return port_; }
  // The descriptor, still owned here: a library may fail to take it over.
  SoketNo Tanitici() const { return soket_; }
  // Gives the descriptor up to a library that has taken it over and closes it itself.
  SoketNo Birak();

 private:
  explicit DinlemeSoketi(SoketNo soket) : soket_(soket) {}
  SoketNo soket_ = kSoketYok;
  int port_ = 0;
};

// Ends both directions of a connected socket; the thread reading it sees the end of the
// stream.
void SoketiKes(SoketNo soket);
void SoketiKapat(SoketNo soket);

}  // namespace sistem
