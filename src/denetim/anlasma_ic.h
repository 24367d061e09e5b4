#pragma once

#include <string_view>

// Private to the package: the parts of reading an agreed-rate list that its tests
// look at one by one.
namespace denetim {

// The change kind that a cell names, as one of the Degisim… kinds, or empty.
std::string_view degisimTuru(std::string_view hucre);

}  // namespace denetim
