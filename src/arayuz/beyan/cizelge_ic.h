#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ay/csv_ic.h"
#include "stopaj/stopaj.h"

// The withholding schedule of a stored report as pages, the customer panel and the
// accountant package show it, and as its CSV file.
namespace arayuz {

struct guncelKayit;

// One cell of the schedule as screen and file show it.
struct cizelgeSatiri {
  std::string Kanal;  // display name
  std::string SatisAy;
  std::string KesintiAy;
  std::string Donem;  // the sale month's quarter
  int Yil = 0;        // the sale month's year; 0 when its key is no month
  std::int64_t Stopaj = 0;
  std::int64_t Matrah = 0;
  std::int64_t Tahmini = 0;
  bool OranYok = false;
  bool YilDevri = false;  // sold in one year, withheld in another
};

// A quarter or whole-year total of a channel block.
struct cizelgeDonemi {
  std::string Ad;
  std::int64_t Kesinti = 0;
  std::int64_t Satis = 0;
  std::int64_t Dagitilamayan = 0;
  bool Yil = false;
};

struct cizelgeKanali {
  std::string Ad;  // display name, or "Bütün kanallar"
  std::vector<cizelgeDonemi> Donem;
  std::vector<stopaj::KesintiAyi> Kesinti;  // none for the block of all channels
  std::vector<stopaj::SatisAyi> Satis;
};

// The one view of a withholding schedule.
struct cizelgeGorunum {
  std::vector<cizelgeSatiri> Satirlar;
  std::size_t SatirSayisi = 0;
  std::vector<cizelgeKanali> Kanallar;
  std::vector<cizelgeSatiri> YilDevri;
  std::vector<stopaj::Dagitilamayan> Dagitilamayan;
  std::vector<stopaj::OranFarki> OranFarklari;
  bool KDVVerildi = false;
  bool KDVTam = false;  // rates were given and every payment order found its own
  std::int64_t KDVsizEmir = 0;
  bool Bos = false;  // no deduction month at all
  bool Tasma = false;
};

// The schedule of the report's rows under its (current) VAT rates, or with one rate for
// every product when the typed text gives one: the schedule, the text as typed and the
// reading's error text, the report's rates kept when the text is refused.
struct cizelgeSonucu {
  stopaj::Cizelge Cizelge;
  std::string KDVMetni;
  std::string Hata;
};
cizelgeSonucu cizelgeAl(const guncelKayit& g, std::string_view kdvMetni);

// A deduction month's name; "tarihi okunamadı" for withholding without a date.
std::string kesintiAyiAdi(const std::string& ay);

cizelgeSatiri cizelgeSatiriOf(const stopaj::Hucre& h);
cizelgeGorunum cizelgeGorunumu(const stopaj::Cizelge& c);
void cizelgeCSV(csvYazici& w, const stopaj::Cizelge& c);

}  // namespace arayuz
