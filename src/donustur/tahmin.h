#pragma once

#include <span>
#include <string_view>

#include "donustur/alan.h"
#include "tablo/tablo.h"

namespace donustur {

// Proposes a header of the table for each field of the field table, from the fields'
// header words. Fields without a fitting header are absent; no header serves two
// fields. Every exact match is made before the first match by a contained word, and
// among contained words the longer wins.
AlanBasliklari Tahmin(std::span<const Alan> alanlar, const tablo::Tablo& tablo);

// The header names personal data (a buyer's name, e-mail, phone, identity number,
// address ...), unless it counts them ("Alıcı Sayısı").
bool KisiselMi(std::string_view baslik);

}  // namespace donustur
