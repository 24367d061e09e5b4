#pragma once

#include <cstdint>
#include <string>

#include "temel/zaman.h"

namespace donustur {

// The reading of one marketplace row, with credit and debit after the commission copy and
// the hakediş have been applied.
struct satirOku {
  std::string tur;  // the trimmed type cell; "?" when empty
  bool odeme = false;
  std::int64_t alacak = 0;     // kuruş
  std::int64_t borc = 0;       // kuruş
  std::int64_t hamAlacak = 0;  // kuruş, as read
  std::int64_t hamBorc = 0;    // kuruş, as read
  std::int64_t kopya = 0;      // kuruş: debit minus credit of a commission copy
  std::int64_t komisyon = 0;   // kuruş: the commission inside the row
  bool komisyonVar = false;
  temel::Zaman tarih;        // zero when the date did not read
  temel::Zaman odemeTarihi;  // zero when empty or unreadable
  std::string tarihHatasi;
};

}  // namespace donustur
