#pragma once

#include "temel/hata.h"

namespace sistem {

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
  int Tanitici() const { return soket_; }
  // Gives the descriptor up to a library that has taken it over and closes it itself.
  int Birak();

 private:
  explicit DinlemeSoketi(int soket) : soket_(soket) {}
  int soket_ = -1;
  int port_ = 0;
};

// Ends both directions of a connected socket; the thread reading it sees the end of the
// stream.
void SoketiKes(int soket);
void SoketiKapat(int soket);

}  // namespace sistem
