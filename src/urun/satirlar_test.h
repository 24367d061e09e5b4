#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "donustur/donustur.h"

// Marketplace rows for the profit table's tests and benchmark, built directly.
namespace urun::test {

// A Hepsiburada row of the type, as the conversion makes it: of the type's class when
// the type table knows it, else of no class.
inline donustur::Satir satir(std::string tur, std::string barkod, std::int64_t alacak,
                             std::int64_t borc) {
  donustur::Satir s;
  s.Kanal = "hepsiburada";
  s.Dosya = "ekstre.csv";
  s.Tur = std::move(tur);
  if (const auto bilgi = donustur::TurBul(s.Kanal, s.Tur)) {
    s.Sinif = bilgi->Sinif;
    s.Bilinen = true;
  }
  s.Barkod = std::move(barkod);
  s.Alacak = alacak;
  s.Borc = borc;
  return s;
}

inline donustur::Satir satis(std::string barkod, std::int64_t alacak) {
  return satir("Sipariş tutarı", std::move(barkod), alacak, 0);
}

}  // namespace urun::test
