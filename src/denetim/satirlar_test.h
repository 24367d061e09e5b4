#pragma once

// Marketplace rows and agreed rates for the audit's tests, built field by field as the
// conversion would have made them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "denetim/anlasma.h"
#include "donustur/donustur.h"
#include "tablo/xlsx_yazici_test.h"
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

// A cell of a workbook as a spreadsheet program saves it: a text, or a number under a
// cell format.
struct KitapHucresi {
  std::string deger;
  enum { Metin, Genel, Yuzde, YerlesikYuzde } bicim = Metin;
};

// The bytes of a one-sheet workbook of these rows; its cell formats are General, the
// custom "0.0%" and the built-in "0.00%".
inline std::string kitapYaz(const std::vector<std::vector<KitapHucresi>>& satirlar) {
  tablo::deneme::Kitap kitap;
  kitap.stiller = tablo::deneme::StilXml({{164, "0.0%"}}, {0, 164, 10});
  std::string veri;
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    std::string hucreler;
    for (std::size_t j = 0; j < satirlar[i].size(); ++j) {
      const KitapHucresi& h = satirlar[i][j];
      const std::string ref = std::string(1, static_cast<char>('A' + j)) + std::to_string(i + 1);
      hucreler += h.bicim == KitapHucresi::Metin
                      ? tablo::deneme::MetinHucresi(ref, h.deger)
                      : tablo::deneme::DegerHucresi(ref, h.deger,
                                                    "s=\"" + std::to_string(h.bicim - 1) + "\"");
    }
    veri += tablo::deneme::Satir(static_cast<std::int64_t>(i + 1), hucreler);
  }
  kitap.sayfalar.push_back({"Sayfa1", veri});
  return tablo::deneme::KitapYaz(kitap);
}

}  // namespace denetim::deneme
