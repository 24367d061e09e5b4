#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "domain/domain.h"
#include "matching/hash_ic.h"

// The keys of the indexes that one tolerant call builds over its rows.
namespace matching {

// Bank rows that an expected row may meet: same counterparty, same direction.
struct bankKey {
  std::string cp;
  domain::Direction dir;

  friend bool operator==(const bankKey&, const bankKey&) = default;
};

struct bankKeyHash {
  std::size_t operator()(const bankKey& k) const {
    const std::hash<std::string> hash;
    return hashMix(hash(k.cp), hash(k.dir.value));
  }
};

}  // namespace matching
