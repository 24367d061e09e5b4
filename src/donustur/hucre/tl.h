#pragma once

#include <cstdint>
#include <string>

namespace donustur {

// An amount of kuruş as Turkish money text: "1.234,56", "-0,05", "0,00".
std::string TL(std::int64_t kurus);

}  // namespace donustur
