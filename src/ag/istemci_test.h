#pragma once

// A raw HTTP/1.1 client for the server tests: it sends bytes exactly as given to
// 127.0.0.1, so that malformed and hostile requests reach the server unchanged, and
// tells what came back and whether the server closed the connection. Every wait is
// bounded.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ag/http.h"
#include "sistem/baglanti_test.h"

namespace ag::deneme {

using namespace std::chrono_literals;

struct HamCevap {
  int durum = 0;
  Ciftler basliklar;
  std::string govde;

  // The first header of that name, compared without regard to ASCII case.
  const std::string* Baslik(std::string_view ad) const;
};

class HamBaglanti {
 public:
  explicit HamBaglanti(int port) : soket_(port) {}
  HamBaglanti(const HamBaglanti&) = delete;
  HamBaglanti& operator=(const HamBaglanti&) = delete;

  bool Bagli() const { return soket_.Bagli(); }
  // Sends every byte; false when the server stopped taking them first.
  bool Gonder(std::string_view baytlar) { return soket_.Gonder(baytlar); }
  // Sends `blok` over and over, `boy` bytes in all, the last copy cut: a body at a cap of
  // many MiB goes out without a string of its size. False when the server stopped taking
  // them first.
  bool Tekrarla(std::string_view blok, std::uint64_t boy);
  // Half-closes the sending side: the server sees the end of the request stream.
  void GonderimiBitir() { soket_.GonderimiBitir(); }
  // One answer with the body its Content-Length names; none when the connection ended
  // or the time ran out before a whole answer came. An answer comes back as soon as it is
  // whole, so the wait is generous: a request may run months under the sanitizers on a
  // loaded machine.
  std::optional<HamCevap> Oku(std::chrono::milliseconds sure = 60s);
  // Whether the server closes the connection within the wait; bytes that come
  // meanwhile are kept in Artan. A close comes back at once, so the wait is generous
  // for a loaded machine; a test that expects the connection to stay names a short one.
  bool Kapandi(std::chrono::milliseconds sure = 10s);
  // Bytes received and not yet read as an answer.
  const std::string& Artan() const { return tampon_; }

 private:
  // Receives into the buffer; false on the end of the stream, an error or the deadline.
  bool Al(std::chrono::steady_clock::time_point son);

  sistem::deneme::Baglanti soket_;
  bool kapandi_ = false;
  std::string tampon_;
};

// One request on a fresh connection.
struct HamSonuc {
  std::optional<HamCevap> cevap;
  bool kapandi = false;
  std::string artan;  // bytes after the first answer, such as a smuggled request's answer
};
HamSonuc HamIstek(int port, std::string_view baytlar);
// One request on a fresh connection of the bytes `bas`, then `dolgu` bytes of `blok` over
// and over, then `son`.
HamSonuc HamIstek(int port, std::string_view bas, std::string_view blok, std::uint64_t dolgu,
                  std::string_view son);

}  // namespace ag::deneme
