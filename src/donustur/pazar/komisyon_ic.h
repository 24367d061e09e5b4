#pragma once

#include <cstdint>
#include <optional>

#include "donustur/sonuc.h"

namespace donustur {

// The commission that the row's commission-amount column declares, signed by the row's
// class: a sale's column amount is deducted, a return's given back.
std::optional<std::int64_t> beyanKomisyonu(const Satir& satir);

// What a known commission or commission-refund row that is not a copy stands for. The
// commission agreement invoice is charged like any commission but belongs to no sale, so
// it must not hide the column commission of the order's sale rows.
struct komisyonSatiri {
  bool sayilir = false;    // the marketplace charged it: its debit minus credit counts
  bool siparisin = false;  // an order's own commission row
  bool iadesi = false;     // an order's commission refund
};
komisyonSatiri komisyonSatiriMi(const Satir& satir);

}  // namespace donustur
