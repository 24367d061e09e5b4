#pragma once

#include <string>
#include <string_view>

#include "calisma/tarama.h"
#include "sistem/sistem.h"
#include "uygula/uygula.h"

namespace calisma {

// The month folder `ay` of a customer opened as its own root; `ayYolu` is the month's
// path from the working folder's root, from which the files' Yol are built.
Ay ayTara(const sistem::Kok& musteriKoku, std::string_view ayYolu, std::string_view ay);

// Adds to `sonuc` every statement file and problem of the source folder `tur`, or of its
// party folder `taraf` when one is given, of the month opened as a root.
void turTara(const sistem::Kok& ayKoku, Ay& sonuc, std::string_view ayYolu, const uygula::Tur& tur,
             std::string_view taraf);

}  // namespace calisma
