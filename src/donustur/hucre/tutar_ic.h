#pragma once

#include <cstdint>
#include <string_view>

#include "temel/hata.h"

namespace donustur {

// The most kuruş one amount text may hold (1.000.000.000.000,00 TL).
inline constexpr std::int64_t kEnBuyukKurus = 100'000'000'000'000;

// Whether the text, under the given decimal mark, reads just as well as a whole number
// grouped by thousands (1,234 under the mark ",").
bool binlikGibi(std::string_view metin, std::string_view ondalik);

// The refusal of an amount that may be read as thousands or as kuruş alike.
temel::Hata belirsizTutar(std::string_view metin);

// A plain decimal text (sign, digits, point, exponent) to kuruş, exactly, rounded half
// away from zero, within kEnBuyukKurus.
temel::HataVeya<std::int64_t> yuvarla(std::string_view metin);

// A valid thousands grouping with the separator: 1 to 3 digits without a leading zero,
// then groups of exactly 3.
bool gruplu(std::string_view metin, char ayirici);

// Every character is an ASCII digit (true for an empty text).
bool rakamMi(std::string_view metin);

}  // namespace donustur
