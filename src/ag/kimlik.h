#pragma once

#include <string>

namespace ag {

// A new id for a stored report, page, panel or form state: 16 lower-case hexadecimal
// characters from 8 random bytes. A failing random source throws; the request that
// asked for the id then ends with an internal error.
std::string yeniKimlik();

}  // namespace ag
