#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "donustur/sonuc.h"

namespace donustur {

// Payment order to an amount in kuruş.
using EmirTutarlari = std::map<std::string, std::int64_t, std::less<>>;

// Decides per payment order of one marketplace call (the rows of `Satirlar` from `ilk` on)
// whether the commission column was deducted from the payment on top of the rows, by
// comparing the computed-minus-paid difference of the order with its column commission.
// Writes the rows' `Sutun`, the undetermined orders and the notes.
void sutunOkumalari(Sonuc& sonuc, std::size_t ilk, std::string_view kanal,
                    const EmirTutarlari& farklar, const EmirTutarlari& beyanlar);

}  // namespace donustur
