#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "temel/zaman.h"

namespace donustur {

// The totals of one row type of a payment order, or of the rows still waiting for a
// payment.
struct TurToplam {
  std::string Tur;  // "?" for rows without type
  std::int64_t Adet = 0;
  std::int64_t Alacak = 0;  // kuruş
  std::int64_t Borc = 0;    // kuruş
  friend bool operator==(const TurToplam&, const TurToplam&) = default;
};

// One expected payout of a payment order or settlement.
struct Beklenen {
  std::string Ref;
  std::string KarsiTaraf;
  std::int64_t Kurus = 0;
  temel::Zaman Tarih;
  bool Satirlardan = false;
  bool KomisyonSatiriVar = false;
  std::int64_t KomisyonSatirlari = 0;  // kuruş
  friend bool operator==(const Beklenen&, const Beklenen&) = default;
};

// The summary of one payment order or settlement.
struct Ozet {
  std::string Ref;
  temel::Zaman Tarih;
  std::int64_t Satir = 0;
  std::int64_t Hesaplanan = 0;           // kuruş
  std::optional<std::int64_t> Odenen;    // kuruş
  std::optional<std::int64_t> Komisyon;  // kuruş
  std::optional<std::int64_t> Ucret;     // kuruş
  std::vector<TurToplam> Turler;
  bool Pazaryeri = false;
  std::int64_t KomisyonKopyasi = 0;  // kuruş
  friend bool operator==(const Ozet&, const Ozet&) = default;
};

}  // namespace donustur
