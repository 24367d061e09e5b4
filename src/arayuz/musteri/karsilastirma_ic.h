#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/klasor/pano_ic.h"
#include "calisma/calisma.h"
#include "temel/sayi.h"

// The figures of a month summary that customers are compared by, their change against
// the month before, and the comparison of all customers of a folder for one month.
namespace arayuz {

// The figures of one summary, amounts in kuruş.
struct oranlar {
  std::int64_t Satis = 0;
  std::int64_t Komisyon = 0;
  std::int64_t Ceza = 0;
  std::int64_t SatisAdet = 0;
  std::int64_t IadeAdet = 0;
  std::int64_t Bilinmeyen = 0;  // marketplace lines of a type missing from the table
  bool SatisVar = false;
  bool KomisyonVar = false;
  bool PazaryeriVar = false;
  bool CezaTuruVar = false;  // the party's type table has a penalty class
  bool TutarTam = true;      // every line of a known type carries both amounts
};

struct karsilastirmaSatiri {
  std::string Musteri;
  std::string KomisyonOrani;
  std::string IadeOrani;
  std::string KomisyonDegisim;
  int KomisyonYon = 0;
  bool KomisyonVarsayim = false;
  bool DegisimVarsayim = false;
  std::string Ceza;
  bool CezaTuruYok = false;
  std::int64_t Bilinmeyen = 0;
  std::int64_t AcikAdet = 0;
  std::string Acik;
  std::string Sorulacak;
  std::string Degisim;
  int DegisimYon = 0;
  std::string DegisimNotu;
  bool DosyaDegisti = false;  // the figures are of files changed since
  std::int64_t degisim = 0;   // for the order only
  bool degisimVar = false;
};

oranlar oranlarOf(const calisma::Ozet& ozet);
// `onceki` is the previous month's usable summary, or null.
karsilastirmaSatiri karsilastirmaSatiriOf(std::string musteri, const calisma::Ozet& ozet,
                                          const calisma::Ozet* onceki);

// a over b as a percentage with one decimal, "33,3"; empty when b is below 1.
std::string yuzde(std::int64_t a, std::int64_t b);
// Tenths of a point with their sign: 5 → "+0,5", −12 → "-1,2", 0 → "0,0".
std::string puanFarki(temel::Int128 onda);
// The rise of the commission share against the previous month when it is at least half
// a point and both months can tell it; else empty. Falls are never told.
std::string komisyonArtisi(const calisma::Ozet* ozet, const calisma::Ozet* onceki);
// The month before a "2006-01" month; empty for another text.
std::string oncekiAy(std::string_view ay);

struct aySecenegi {
  std::string Deger;
  std::string Ad;
};

// What the comparison page shows.
struct karsilastirmaVerisi {
  std::string Klasor;
  std::vector<karsilastirmaSatiri> Satirlar;
  std::vector<std::string> Girmeyen;  // customer + ": " + why it is not compared
  std::string Ay;                     // the month shown; may be empty
  std::string AyAdi;
  std::string OncekiAyAdi;
  std::vector<aySecenegi> Aylar;  // the months offered, newest first
};

// The comparison of the records' customers for the month asked for, or the newest month
// that can be compared when that one cannot.
karsilastirmaVerisi karsilastirmaVerisiOf(std::string klasor, std::span<const ayKaydi> kayitlar,
                                          std::string_view istenen);

}  // namespace arayuz
