#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ortak/gezinti_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "rapor/rapor.h"
#include "temel/zaman.h"

namespace arayuz {

struct sorulacakParca {
  std::string Ad;
  std::string Tutar;  // money text
};

// The amount to ask the platform, with its parts when they add up to it.
struct sorulacakGorunum {
  std::string Toplam;  // money text; empty when the amount is not known
  std::vector<sorulacakParca> Parcalar;
  std::int64_t DisaridaAdet = 0;  // payments beyond the bank file's end, left out
  std::string DisaridaTutar;
};

// The names of the amount's parts; the customer pages word them by these.
inline constexpr std::string_view kParcaEksikYatan = "eksik yatan ödemelerde yatmayan kısım";
inline constexpr std::string_view kParcaGorunmeyen =
    "bu dönemin dosyalarında karşılığı görünmeyen ödemeler";
inline constexpr std::string_view kParcaDenetim = "kesinti denetiminin sorulacak kalemleri";

sorulacakGorunum sorulacakOf(const rapor::Rapor& r);

}  // namespace arayuz

namespace arayuz::sablon {

// The keys of the report page besides the frame's.
struct RaporVerisi {
  const rapor::Rapor* R = nullptr;
  bool Ornek = false;
  std::string Id;
  std::string Klasor;
  std::string Musteri;
  std::string Ay;
  std::string FarkNotu;
  std::vector<std::string> EskiAylar;
  std::string OzetNotu;
  sorulacakGorunum Sorulacak;
  // The column page's address of the state that made the report while it is still the
  // current one; empty otherwise.
  std::string Sutunlar;
  bool OnInceleme = false;
  bool BankaYok = false;
  bool KlasoreYaz = false;
  std::optional<ayGezintisi> Gezinti;
  std::optional<birincilIs> Birincil;
  temel::Zaman Simdi;  // the server clock's reading, for the days since a finding's row
};

// The report of a month; with the frame's Dosya set, the page as a file to keep.
void rapor(HtmlYazici& w, const Cerceve& c, const RaporVerisi& v);

}  // namespace arayuz::sablon
