#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "donustur/dosya.h"
#include "donustur/sonuc.h"

namespace donustur {

// The credit and debit of one marketplace row in kuruş.
struct pazarTutari {
  std::int64_t alacak = 0;
  std::int64_t borc = 0;       // never negative: it is deducted
  std::int64_t hamAlacak = 0;  // as the cells read, for the check totals
  std::int64_t hamBorc = 0;
};

// Some statements write their debits with a minus sign: the same deduction either way.
// Amounts stay within 10^14 kuruş, so the negation cannot overflow.
inline std::int64_t dusulenBorc(std::int64_t borc) { return borc < 0 ? -borc : borc; }

// Reads the row's amounts from the signed "tutar" column when chosen, else from "alacak"
// and "borc". A row that does not read is reported as a row error and gives nothing.
std::optional<pazarTutari> pazarTutariOku(Sonuc& sonuc, Dosya& dosya, std::size_t no);

}  // namespace donustur
