#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "temel/hata.h"
#include "temel/json.h"

namespace urun {

// The cost of one product, as the seller gives it.
struct Maliyet {
  std::string Barkod;             // barcode or stock code, trimmed
  std::int64_t MaliyetKurus = 0;  // cost of one unit, 0 or more
  std::int64_t KargoKurus = 0;    // cargo share of one sold unit
  bool KargoVar = false;          // a cargo share was given, perhaps of 0
  friend bool operator==(const Maliyet&, const Maliyet&) = default;
};

// Reads a cost list from a table file of that name (CSV, TXT, JSON, XLS, XLSX or XLSM):
// a barcode and a cost column, and an optional cargo column. The whole list or the first
// problem as an error naming the file or the row; never a part of the list.
temel::HataVeya<std::vector<Maliyet>> MaliyetOku(std::string_view ad, std::string_view veri);

// The list as the customer settings file "maliyetler.json" holds it: an array of objects
// with "barkod" and "maliyetKurus", and "kargoKurus" and "kargoVar" only when not 0 and
// not false.
nlohmann::ordered_json MaliyetlerJsonu(std::span<const Maliyet> maliyetler);
// The same form read back, members named in any letter case and others ignored; a member
// of another shape is an error.
temel::HataVeya<std::vector<Maliyet>> MaliyetlerJsonOku(const temel::JsonDeger& deger);

}  // namespace urun
