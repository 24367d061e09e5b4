#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "matching/hash_ic.h"

// The keys of the indexes that one tolerant call builds over its rows.
namespace matching {

// Bank rows that an expected row may meet: same counterparty, same direction. Views of
// the rows' own texts, which outlive the call.
struct bankKey {
  std::string_view cp;
  std::string_view dir;

  friend bool operator==(const bankKey&, const bankKey&) = default;
};

struct bankKeyHash {
  std::size_t operator()(const bankKey& k) const {
    const std::hash<std::string_view> hash;
    return hashMix(hash(k.cp), hash(k.dir));
  }
};

}  // namespace matching
