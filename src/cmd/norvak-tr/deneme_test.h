#pragma once

// The program seen from outside, for the tests of the command line: a start's exit code
// and output, the server mode's output read while it runs, and requests to it.

#include <chrono>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ag/istemci_test.h"
#include "cmd/norvak-tr/komut.h"
#include "temel/bicim.h"

namespace komut::deneme {

struct Calisma {
  int kod = -1;
  std::string cikti;
  std::string hata;
};

// A start whose mode ends by itself.
inline Calisma calistir(const std::vector<std::string>& argumanlar, const std::string& girdi = "") {
  std::istringstream g(girdi);
  std::ostringstream c, h;
  Calisma s;
  s.kod = ana(argumanlar, g, c, h);
  s.cikti = c.str();
  s.hata = h.str();
  return s;
}

// What the server mode prints, read by the test while the mode runs on another thread.
class OrtakTampon : public std::streambuf {
 public:
  std::string Metin() const {
    std::lock_guard k(mu_);
    return metin_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) {
      std::lock_guard k(mu_);
      metin_ += traits_type::to_char_type(c);
    }
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::lock_guard k(mu_);
    metin_.append(s, static_cast<std::size_t>(n));
    return n;
  }

 private:
  mutable std::mutex mu_;
  std::string metin_;
};

// The address once both lines are printed; empty when they do not come in time.
inline std::string adresBekle(const OrtakTampon& t) {
  const std::string bas = "Norvak açık: ";
  for (int i = 0; i < 1000; ++i) {
    const std::string m = t.Metin();
    if (const auto son = m.find('\n', bas.size()); m.starts_with(bas) && son != std::string::npos &&
                                                   m.find('\n', son + 1) != std::string::npos)
      return m.substr(bas.size(), son - bas.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

inline ag::deneme::HamCevap iste(int port, std::string_view yontem, std::string_view hedef) {
  const std::string istek = temel::Bicimle(
      "%s %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nConnection: close\r\nContent-Length: 0\r\n\r\n",
      yontem, hedef, port);
  return ag::deneme::HamIstek(port, istek).cevap.value_or(ag::deneme::HamCevap{});
}

}  // namespace komut::deneme
