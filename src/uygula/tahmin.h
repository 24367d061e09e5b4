#pragma once

#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "tablo/tablo.h"
#include "uygula/tur.h"

namespace uygula {

// The guessed kind and side of a file.
struct Tani {
  uygula::Tur Tur;    // empty when no single kind fits
  std::string Taraf;  // may be empty
  std::string Neden;  // why no single kind fits; empty when Tur is set
  friend bool operator==(const Tani&, const Tani&) = default;
};

// The kind and side that the headers point to. A table that fits no kind, or two, is
// answered with the reason in the words shown to the user.
Tani TurTahmini(const tablo::Tablo& tablo);

// The marketplace named by the first header that only one marketplace writes:
// "trendyol", "hepsiburada", or empty (always empty for other kinds).
std::string TarafTahmini(const Tur& tur, const tablo::Tablo& tablo);

// The column guess of the kind, with the payment-row type of a marketplace file. Debit
// and credit columns win over a signed amount column.
donustur::Esleme OtomatikEsleme(const Tur& tur, const tablo::Tablo& tablo);

// What a mapping lacks for a conversion of the kind, as texts for the user; empty when
// the mapping is complete. A column counts only when the table has its header exactly.
std::vector<std::string> Eksikler(const Tur& tur, const donustur::Esleme& esleme,
                                  const tablo::Tablo& tablo);

}  // namespace uygula
