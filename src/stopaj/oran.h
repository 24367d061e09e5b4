#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "temel/zaman.h"

// Withholding rates with the day from which each applies, and the exact arithmetic that
// turns a withheld amount into its base (matrah) and back.
namespace stopaj {

// One withholding rate Pay / Payda in force from the calendar day of Baslangic on. Only
// an entry with Pay > 0 and Payda > 0 is ever found in force.
struct Oran {
  temel::Zaman Baslangic;
  std::int64_t Pay = 0;
  std::int64_t Payda = 0;
  std::string Dayanak;  // the legal basis shown beside the rate; may be empty

  // The base of a withheld amount, kesilen × Payda / Pay rounded half away from zero;
  // 0 for a zero numerator, and 0 when the exact base leaves 64 bits.
  std::int64_t Matrah(std::int64_t kesilen) const;
  // The withholding of a base, matrah × Pay / Payda rounded half away from zero; 0 for a
  // zero denominator, and 0 when the exact withholding leaves 64 bits.
  std::int64_t Stopaj(std::int64_t matrah) const;
  // The same, telling an exact result that leaves 64 bits (nothing) from a real 0, for
  // callers that sum bases of outside input and must flag an overflow.
  std::optional<std::int64_t> KontrolluMatrah(std::int64_t kesilen) const;
  std::optional<std::int64_t> KontrolluStopaj(std::int64_t matrah) const;
  // The rate as a percentage: "%1" for 1/100, "%12.50" for 1/8; empty for an entry that
  // is never in force.
  std::string Metin() const;

  friend bool operator==(const Oran&, const Oran&) = default;
};

// The built-in table: 1/100 from 1 January 2025. Built once on first use and never
// changed, so schedules on several tasks read it without locks.
const std::vector<Oran>& VarsayilanOranlar();

// The rate in force on the date's calendar day: among the valid entries starting on or
// before that day, the one with the latest start, and of equal starts the later in the
// table. Nothing for the zero date or when no entry applies.
std::optional<Oran> OranBul(std::span<const Oran> oranlar, const temel::Zaman& tarih);

// The whole table on one line, earliest entry first: "1 Ocak 2025 tarihinden bu yana %1
// (Cumhurbaşkanı Kararı 9284)"; empty text for an empty table.
std::string OranlarMetni(std::span<const Oran> oranlar);

// The VAT-exclusive amount of a VAT-inclusive one at a VAT rate in hundredths of a
// percent, amount × 10000 / (10000 + rate) rounded half away from zero; callers round
// row by row and add the results. No rate of 0..10000 takes it out of 64 bits; for any
// other rate a result that would leave 64 bits is 0.
std::int64_t Haric(std::int64_t dahil, std::int64_t kdvOrani);

}  // namespace stopaj
