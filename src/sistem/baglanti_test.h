#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sistem/soket.h"

namespace sistem::deneme {

// A client's connection to a port on the loopback address, for the tests of a server.
// Each piece sent leaves at once as a segment of its own, neither held back nor joined
// to the next by the wait for an acknowledgement; every wait is bounded.
class Baglanti {
 public:
  explicit Baglanti(int port);
  ~Baglanti();
  Baglanti(const Baglanti&) = delete;
  Baglanti& operator=(const Baglanti&) = delete;

  bool Bagli() const { return soket_ != kSoketYok; }
  // Sends every byte; false when the server stopped taking them first.
  bool Gonder(std::string_view baytlar);
  // Half-closes the sending side: the server sees the end of the stream.
  void GonderimiBitir();
  // Waits at most `sure` for bytes and appends them to `tampon`: how many came, 0 when
  // the connection ended or failed, nothing when the time ran out.
  std::optional<std::size_t> Al(std::string& tampon, std::chrono::milliseconds sure);

 private:
  SoketNo soket_ = kSoketYok;
};

}  // namespace sistem::deneme
