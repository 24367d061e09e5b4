#pragma once

#include <string_view>

namespace stopaj {

// The Turkish name of a month 1..12.
std::string_view ayIsmi(int ay);

}  // namespace stopaj
