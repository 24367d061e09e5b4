#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "donustur/sonuc.h"

namespace donustur {

// The commission that each marketplace row carries, in row order, and whether any row
// carries commission at all (an amount of 0 may still be carried).
struct SatirKomisyonlari {
  std::vector<std::int64_t> Tutarlar;  // kuruş
  bool Var = false;
  friend bool operator==(const SatirKomisyonlari&, const SatirKomisyonlari&) = default;
};

// The commission total of a list of rows and whether any row carries commission.
struct KomisyonToplam {
  std::int64_t Tutar = 0;  // kuruş
  bool Var = false;
  friend bool operator==(const KomisyonToplam&, const KomisyonToplam&) = default;
};

// Decides row by row which of the commission rows, the commission column and the hakediş
// counts, so that no sale's commission is counted twice.
SatirKomisyonlari Komisyonlar(std::span<const Satir> satirlar);
KomisyonToplam KomisyonToplami(std::span<const Satir> satirlar);
// The total when every undetermined row is read with the given reading instead.
std::int64_t KomisyonToplamiOkumayla(std::span<const Satir> satirlar, SutunOkumasi okuma);

}  // namespace donustur
