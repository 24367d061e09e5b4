#pragma once

#include <cstddef>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/satir.h"
#include "donustur/satir_oku_ic.h"

namespace donustur {

// The converted row of a kept marketplace row; class, known flag and column reading are
// left for the converter to set.
Satir satir(Dosya& dosya, std::size_t no, std::string_view kanal, const satirOku& okuma,
            std::string_view ref);

}  // namespace donustur
