#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "donustur/pazar/tur.h"

namespace donustur {

// The row types of each channel in table order; later entries win where names or
// labels fold alike.
const std::map<std::string_view, std::vector<TurBilgisi>>& turTablosu();

// `TurBul` in the Trendyol table first, then in the Hepsiburada table.
std::optional<TurBilgisi> turHerhangi(std::string_view tur);

// The type's name or a label speaks of an invoice.
bool faturaAdli(const TurBilgisi& bilgi);

}  // namespace donustur
