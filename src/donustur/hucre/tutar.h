#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "temel/hata.h"

namespace donustur {

// The kind of the refusal of an amount beyond the most that one amount text may hold,
// for callers that answer that case in words of their own.
inline constexpr temel::HataTuru TutarCokBuyuk{"tutar çok büyük"};

// An amount text of a statement read into kuruş, rounded half away from zero. The
// decimal mark is "," or ".", or empty to decide it from this one text. The text may
// carry spaces, "TL", "TRY" or "₺", a trailing B (debit) or A (credit), parentheses
// or a minus sign at either end; an empty text is 0.
temel::HataVeya<std::int64_t> Kurus(std::string_view metin, std::string_view ondalik);

// A number that the source stored as a number (written with a point, perhaps with an
// exponent, such as 1234.5 or 1.5E-3), read into kuruş exactly.
temel::HataVeya<std::int64_t> SayiKurus(std::string_view metin);

// The decimal mark that the amounts of one column suggest: ",", "." or empty when they
// do not tell.
std::string OndalikTahmini(std::span<const std::string> degerler);

}  // namespace donustur
