#pragma once

// Marketplace rows and agreed rates for the audit's tests, built field by field as the
// conversion would have made them.

#include <cstdint>
#include <string>
#include <utility>

#include "denetim/anlasma.h"
#include "donustur/donustur.h"
#include "temel/zaman.h"

namespace denetim::deneme {

inline temel::Zaman gun(int yil, int ay, int g) {
  return temel::Zaman::Tarih(yil, ay, g, 0, 0, 0, 0, temel::UTC);
}

// A row of a known type of the class, dated, from ekstre.csv.
inline donustur::Satir satir(std::string kanal, donustur::TurSinifi sinif, temel::Zaman tarih) {
  donustur::Satir s;
  s.Kanal = std::move(kanal);
  s.Sinif = sinif;
  s.Tur = sinif.ad;
  s.Bilinen = true;
  s.Tarih = tarih;
  s.Dosya = "ekstre.csv";
  return s;
}

// A sale of the product for the amount at the rate (hundredths of a percent).
inline donustur::Satir satis(std::string kanal, std::string barkod, std::int64_t alacak,
                             std::int64_t oran, temel::Zaman tarih) {
  donustur::Satir s = satir(std::move(kanal), donustur::SinifSatis, tarih);
  s.Barkod = std::move(barkod);
  s.Alacak = alacak;
  s.KomisyonOrani = oran;
  s.OranVar = true;
  return s;
}

inline AnlasmaOrani anlasma(std::string kanal, std::string barkod, std::int64_t oran,
                            temel::Zaman baslangic) {
  AnlasmaOrani a;
  a.Kanal = std::move(kanal);
  a.Barkod = std::move(barkod);
  a.Oran = oran;
  a.Baslangic = baslangic;
  return a;
}

// An increase notified on the day, with its notice period in days (0: none written).
inline AnlasmaOrani artis(AnlasmaOrani a, temel::Zaman bildirim, std::int64_t sure = 0) {
  a.Degisim = DegisimArtis;
  a.BildirimGunu = bildirim;
  a.Sure = sure;
  return a;
}

}  // namespace denetim::deneme
