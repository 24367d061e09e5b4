/*
 * Looks up each name in its small fixed table by a linear search. An unknown discrepancy type or
 * match kind falls back to the key itself, copied into a string, while an unknown source gives an
 * empty view.
 */
#include "rapor/adlar.h"

#include <algorithm>
#include <span>

namespace rapor {
namespace {

std::string_view bul(std::span<const Ad> tablo, std::string_view anahtar, std::string_view yoksa) {
  const auto it = std::ranges::find(tablo, anahtar, &Ad::first);
  return it == tablo.end() ? yoksa : it->second;
}

}  // namespace

std::string turAdiOf(std::string_view tur) { return std::string(bul(TurAdlari, tur, tur)); }

std::string eslesmeAdiOf(std::string_view tur) { return std::string(bul(EslesmeAdlari, tur, tur)); }

std::string_view kaynakAdiOf(std::string_view kaynak) { return bul(KaynakAdlari, kaynak, {}); }

}  // namespace rapor
