#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "domain/domain.h"
#include "matching/hash_ic.h"

namespace matching {

// Rows that may be the same money: same counterparty, direction and amount.
struct AmountKey {
  std::string cp;
  domain::Direction dir;
  std::int64_t amount = 0;

  friend bool operator==(const AmountKey&, const AmountKey&) = default;
};

struct AmountKeyHash {
  std::size_t operator()(const AmountKey& k) const {
    const std::hash<std::string> hash;
    return hashMix(hashMix(hash(k.cp), hash(k.dir.value)), std::hash<std::int64_t>{}(k.amount));
  }
};

}  // namespace matching
