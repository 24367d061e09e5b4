#pragma once

#include <optional>
#include <vector>

#include "donustur/donustur.h"
#include "temel/zaman.h"
#include "uygula/tur.h"

namespace uygula {

// The dates one file covers.
struct Gunler {
  temel::Zaman Ilk;  // the first and last dated row
  temel::Zaman Son;
  // Marketplace files: the first and last sale or return row.
  temel::Zaman SatisIlk;
  temel::Zaman SatisSon;
  bool SatisVar = false;
  friend bool operator==(const Gunler&, const Gunler&) = default;
};

// The file converted alone into a fresh result by the converter of its kind, with its
// own side; any kind but a marketplace or payment file is a bank statement, read with
// the counterparties (none given: the built-in list).
donustur::Sonuc TekDosya(const Tur& tur,
                         const std::optional<std::vector<donustur::Taraf>>& taraflar,
                         donustur::Dosya& dosya);

// The dates the file covers, found by converting it alone (`TekDosya`); none when no
// row has a readable date or the conversion fails. The file is taken by value because
// the converters keep their per-file guesses in it.
std::optional<Gunler> Kapsam(const Tur& tur,
                             const std::optional<std::vector<donustur::Taraf>>& taraflar,
                             donustur::Dosya dosya);

}  // namespace uygula
