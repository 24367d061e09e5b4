#pragma once

#include "donustur/dosya.h"

namespace donustur {

// No two rows of the file carry the same non-empty row identity ("satirNo"), so the
// identities can tell duplicate rows; true also when the field has no column.
bool kimlikTekil(const Dosya& dosya);

}  // namespace donustur
