#pragma once

#include <string>

namespace temel::bicim_ic {

// A single character in single quotes, escaped as a quoted text would be; a value
// that is no code point quotes as U+FFFD.
std::string HarfTirnakla(char32_t kod);

}  // namespace temel::bicim_ic
