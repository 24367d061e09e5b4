#pragma once

#include <span>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/sonuc.h"

namespace donustur {

// Converts the statement files of one marketplace side (channel key such as "trendyol")
// into rows, check totals, expected payouts and messages, all appended to `sonuc`.
void Pazaryeri(Sonuc& sonuc, std::span<Dosya> dosyalar, std::string_view kanal);

}  // namespace donustur
