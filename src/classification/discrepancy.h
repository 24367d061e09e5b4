#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace classification {

// Why a row stayed unmatched, or a difference found inside a match.
struct Discrepancy {
  std::optional<std::int64_t> TxID{};     // the row; absent when the entry is about a match
  std::optional<std::size_t> MatchIdx{};  // the match the entry is about, when it is about one
  std::string Type;
  std::int64_t DeltaKurus = 0;
  std::optional<std::int64_t> PartnerID{};  // the other side of a late pair

  friend bool operator==(const Discrepancy&, const Discrepancy&) = default;
};

// The type words.
inline constexpr std::string_view Timing = "timing";
inline constexpr std::string_view Duplicate = "duplicate";
inline constexpr std::string_view Ambiguous = "ambiguous";
inline constexpr std::string_view Refund = "refund";
inline constexpr std::string_view Commission = "commission";
inline constexpr std::string_view Partial = "partial";
inline constexpr std::string_view Missing = "missing";
inline constexpr std::string_view Unknown = "unknown";

}  // namespace classification
