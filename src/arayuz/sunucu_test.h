#pragma once

#include <mutex>
#include <string>

#include "arayuz/sunucu.h"

namespace arayuz::deneme {

// What the tests reach of the server beyond its public face: the state its pages keep,
// the home-folder lookup they replace, and the steps they call directly.
struct SunucuErisimi {
  static void evKlasoru(Sunucu& s, Sunucu::KlasorBul bul) { s.evKlasoru = std::move(bul); }
  static std::string klasor(Sunucu& s) {
    std::lock_guard kilit(s.mu);
    return s.klasor;
  }
  static void klasor(Sunucu& s, std::string yol) {
    std::lock_guard kilit(s.mu);
    s.klasor = std::move(yol);
  }
  static std::string klasorOf(Sunucu& s, const Istek& istek) { return s.klasorOf(istek); }
};

}  // namespace arayuz::deneme
