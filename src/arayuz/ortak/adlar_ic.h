#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calisma/calisma.h"
#include "rapor/rapor.h"
#include "urun/urun.h"

// The names pages give to months, customers, downloaded files and agreed rates. A month
// key becomes its name through stopaj::AyAdi, the one place month names are made.
namespace arayuz {

// "Ekim 2026 ayı" for one month; "Eylül 2026, Ekim 2026 ayları" for several or none.
std::string aylarMetni(std::span<const std::string> aylar);

// "Deniz Ticaret, Ekim 2026", or whichever of the two is set.
std::string kimOf(std::string_view musteri, std::string_view ay);

// The name as ASCII letters and digits with single "-" between their runs, at most 60
// bytes: a longer name is cut and told apart by a trace of its SHA-256.
std::string guvenliAd(std::string_view ad);

// The one month that the report's marketplace and payment statements cover, or empty.
std::string raporAyi(const rapor::Rapor& rapor);

// A rate in hundredths of a percent: 1250 → "12,5", 1255 → "12,55", 5 → "0,05".
std::string oranMetni(std::int64_t oran);

// Per product barcode, the agreed rates of the month: the one in force at its start,
// then the changes within it. None when the month key does not read or there are no
// rates; products without a rate of their barcode get no entry.
std::optional<std::map<std::string, std::string>> anlasilanOranlar(
    const std::vector<calisma::Oran>& oranlar, std::string_view ay,
    const std::vector<urun::Urun>& urunler);

}  // namespace arayuz
