#pragma once

#include <span>

#include "donustur/dosya.h"

namespace donustur {

// No two rows of the file carry the same non-empty row identity ("satirNo"), so the
// identities can tell duplicate rows; true also when the field has no column.
bool kimlikTekil(const Dosya& dosya);

// Row identities tell duplicates across the files of one converter call only when every
// file has them and none repeats one; otherwise no row of any file carries an identity.
bool kimlikKullanilir(std::span<const Dosya> dosyalar);

}  // namespace donustur
