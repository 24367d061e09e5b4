#pragma once

#include <span>
#include <string>
#include <string_view>

#include "temel/hata.h"
#include "temel/zaman.h"

namespace donustur {

// The layout text that selects the built-in list of US month-first layouts.
inline constexpr std::string_view kAbdDuzeni = "ABD";

// The date a statement cell writes, as the calendar day at 00:00:00 UTC. The layout is
// a reference-date layout ("02.01.2006 15:04"), kAbdDuzeni, or empty for the default
// list of day-first and ISO layouts. Unix times of 10 to 13 digits (seconds, or
// milliseconds when larger than 10^11) and texts with a zone give their day in Turkey
// time.
temel::HataVeya<temel::Zaman> Gun(std::string_view metin, std::string_view duzen);

// kAbdDuzeni when the slash dates of a column are month-first (some second number
// exceeds 12 and no first number does), otherwise empty.
std::string TarihBicimiTahmini(std::span<const std::string> degerler);

}  // namespace donustur
