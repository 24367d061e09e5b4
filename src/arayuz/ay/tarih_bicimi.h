#pragma once

#include <string>
#include <string_view>

#include "temel/hata.h"

namespace arayuz {

// The time layout ("02.01.2006 15:04") of a date pattern typed in Turkish letters
// ("GG.AA.YYYY SS:DK"), in either letter case. A blank pattern gives the empty layout:
// dates are then read automatically. A repeated element or a letter or digit that is
// not part of an element is refused.
temel::HataVeya<std::string> GoBicimi(std::string_view kalip);

// The Turkish pattern of a time layout ("02.01.2006" → "GG.AA.YYYY"); empty when the
// layout holds a letter or digit outside the elements a pattern can show, and for the
// empty layout.
std::string TurkceBicim(std::string_view duzen);

}  // namespace arayuz
