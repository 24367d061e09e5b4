#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "temel/hata.h"
#include "temel/zaman.h"

namespace denetim {

// The kinds of a change of rate, as a list names them.
inline constexpr std::string_view DegisimArtis = "artış";
inline constexpr std::string_view DegisimKampanyaBitisi = "kampanya bitişi";
inline constexpr std::string_view DegisimKurumKarari = "düzenleyici kurum kararı";
inline constexpr std::string_view DegisimSaticiLehine = "satıcı lehine";

// One commission rate agreed with a marketplace, for a product (by barcode) or for a
// category, from a start day on.
struct AnlasmaOrani {
  std::string Kanal;          // "trendyol" or "hepsiburada"
  std::string Barkod;         // empty for a category entry
  std::string Kategori;       // meaningful only without a barcode
  std::int64_t Oran = 0;      // hundredths of a percent, 1 to 9999
  temel::Zaman Baslangic;     // the first day the rate applies, at 00:00 UTC
  temel::Zaman BildirimGunu;  // the day the change was notified; zero when not given
  std::string Degisim;        // empty or one of the Degisim… kinds
  std::int64_t Sure = 0;      // notice period in days: 0 when not given, else at least 30
  friend bool operator==(const AnlasmaOrani&, const AnlasmaOrani&) = default;
};

// Reads a list of agreed rates from a table file of that name (CSV, TXT, JSON, XLS,
// XLSX or XLSM). The whole list or an error naming the file and the faulty row; never a
// part of the list.
temel::HataVeya<std::vector<AnlasmaOrani>> AnlasmaOku(std::string_view ad, std::string_view icerik);

}  // namespace denetim
