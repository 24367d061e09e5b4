#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/sonuc.h"
#include "temel/hata.h"

namespace donustur {

// The credit and debit of one marketplace row in kuruş.
struct pazarTutari {
  std::int64_t alacak = 0;
  std::int64_t borc = 0;       // never negative: it is deducted
  std::int64_t hamAlacak = 0;  // as the cells read, for the check totals
  std::int64_t hamBorc = 0;
};

// Why a row's amounts did not read.
struct pazarTutariHatasi {
  std::string_view alan;  // "alacak" or "borç"; empty for the signed amount
  temel::Hata hata;
  std::string_view tavsiye;  // the signed amount's advice
};

// Reads the row's amounts from the signed "tutar" column when chosen, else from "alacak"
// and "borc".
std::expected<pazarTutari, pazarTutariHatasi> pazarTutarlari(Dosya& dosya, std::size_t no);

// The same, with a row that does not read reported as a row error.
std::optional<pazarTutari> pazarTutariOku(Sonuc& sonuc, Dosya& dosya, std::size_t no);

}  // namespace donustur
