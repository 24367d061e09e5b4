#pragma once

#include <string>
#include <string_view>

#include "temel/zaman.h"

// Month keys ("2025-03": four-digit year, two-digit month) and their Turkish names. The
// schedule, the invoice list, the declaration check and the report all key and name
// months through these, so a month reads the same everywhere.
namespace stopaj {

// The month key of a date, read on the UTC calendar; empty for the zero date, which
// stands for a date that did not read.
std::string TarihAyi(const temel::Zaman& tarih);

// "Ocak 2025" for the key 2025-01; any text that is not exactly a month key comes back
// unchanged.
std::string AyAdi(std::string_view ay);
// The quarter 1..4 of a month key; 0 for any other text.
int Ceyrek(std::string_view ay);
// The year of a month key; 0 for any other text.
int Yil(std::string_view ay);
// "2025 3. dönem (Temmuz-Eylül)" for quarters 1..4; the bare year for any other quarter,
// the form of whole-year rows.
std::string CeyrekAdi(int yil, int ceyrek);

}  // namespace stopaj
