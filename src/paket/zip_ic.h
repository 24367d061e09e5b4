#pragma once

#include <zip.h>

#include "temel/hata.h"

// Private to the package.
namespace paket {

// A failure of the archive library while the package is written, in the program's own
// words.
temel::Hata zipHatasi(zip_error_t* hata);

}  // namespace paket
