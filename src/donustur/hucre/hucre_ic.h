#pragma once

#include <string>
#include <string_view>

#include "temel/hata.h"

namespace donustur {

// A reference-date layout in the notation the user types it in: "02.01.2006 15:04"
// gives "GG.AA.YYYY SS:DK". Characters that are no date or time field stay as written.
std::string turkceBicim(std::string_view duzen);

// The header names an income column, whose cells say true or false.
bool gelirBasligi(std::string_view baslik);

// A cell of an income column: "true" is money in (+1), "false" money out (-1).
temel::HataVeya<int> yonMantiksal(std::string_view hucre);

}  // namespace donustur
