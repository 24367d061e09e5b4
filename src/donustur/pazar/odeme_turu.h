#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tablo/tablo.h"

namespace donustur {

// The distinct non-empty texts of the column whose header is exactly `baslik`, most
// frequent first, equal counts in byte order, at most `n`; none without such a column.
std::vector<std::string> FarkliDegerler(const tablo::Tablo& tablo, std::string_view baslik,
                                        std::size_t n);

// The value among a type column's distinct values that marks payment rows, or empty.
std::string OdemeTuruTahmini(std::span<const std::string> degerler);

}  // namespace donustur
