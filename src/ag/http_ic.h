#pragma once

#include <string_view>

namespace ag {

// Header names and the tokens of a few header values compare without regard to ASCII
// case; nothing else of a request does.
bool AsciiEsit(std::string_view a, std::string_view b);

}  // namespace ag
