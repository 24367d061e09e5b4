#pragma once

#include <cstdint>

namespace donustur {

// The totals of commission rows that repeat a commission already inside sale rows.
struct KomisyonKopya {
  std::int64_t Adet = 0;
  std::int64_t Tutar = 0;     // kuruş
  std::int64_t Bekleyen = 0;  // kuruş, of rows still waiting for a payment
  friend bool operator==(const KomisyonKopya&, const KomisyonKopya&) = default;
};

}  // namespace donustur
