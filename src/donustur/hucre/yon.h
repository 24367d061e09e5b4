#pragma once

#include <string_view>

#include "temel/hata.h"

namespace donustur {

// A direction marker or word on its own: +1 money in (A, C, G, +, Alacak, Credit,
// Gelir ...), -1 money out (B, D, Ç, -, Borç, Debit, Gider ...), 0 for a blank cell.
temel::HataVeya<int> Yon(std::string_view metin);

}  // namespace donustur
