/*
 * Gives gtest readable output for Discrepancy and short builders for expected entries. onRow
 * builds a row entry, onMatch a match entry, and timingWith a timing entry that names its partner.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "classification/discrepancy.h"

namespace classification {

// Absent optionals print as a dash, so a row entry and a match entry with the same number read
// differently in failures.
inline void PrintTo(const Discrepancy& d, std::ostream* os) {
  *os << "{tx " << (d.TxID ? std::to_string(*d.TxID) : "-") << ", match "
      << (d.MatchIdx ? std::to_string(*d.MatchIdx) : "-") << ", " << d.Type << " " << d.DeltaKurus
      << ", partner " << (d.PartnerID ? std::to_string(*d.PartnerID) : "-") << "}";
}

// Expected entries, written the way the tests read best.
namespace entries {

inline Discrepancy onRow(std::int64_t id, std::string_view type, std::int64_t delta) {
  return {.TxID = id, .Type = std::string(type), .DeltaKurus = delta};
}

inline Discrepancy timingWith(std::int64_t id, std::int64_t partner) {
  return {.TxID = id, .Type = std::string(Timing), .DeltaKurus = 0, .PartnerID = partner};
}

inline Discrepancy onMatch(std::size_t k, std::string_view type, std::int64_t delta) {
  return {.MatchIdx = k, .Type = std::string(type), .DeltaKurus = delta};
}

}  // namespace entries
}  // namespace classification
