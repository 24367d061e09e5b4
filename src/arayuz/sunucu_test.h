#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "arayuz/pano_ic.h"
#include "arayuz/sunucu.h"
#include "arayuz/toplu_ic.h"
#include "calisma/calisma.h"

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

  // The batch slot and automatic processing.
  static Toplu& toplu(Sunucu& s) { return *s.toplu; }
  static std::shared_ptr<const Sinyal> topluBaslat(Sunucu& s, const std::string& yol,
                                                   bool kendiliginden, calisma::Secenek secenek) {
    return s.topluBaslat(yol, kendiliginden, std::move(secenek));
  }
  static bool kendiligindenIsle(Sunucu& s, const calisma::Klasor& k, const std::string& yol,
                                std::span<const ayKaydi> kayitlar) {
    return s.kendiligindenIsle(k, yol, kayitlar);
  }
  static void gunlugeYaz(Sunucu& s, const std::string& yol, std::string metin) {
    s.gunlugeYaz(yol, std::move(metin));
  }
  static std::vector<GunlukSatiri> gunlukOf(Sunucu& s, const std::string& yol) {
    return s.gunlukOf(yol);
  }
};

}  // namespace arayuz::deneme
