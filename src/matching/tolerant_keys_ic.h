#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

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

// Lists of positions in ascending order, so in time order too.
template <class Key, class Hash = std::hash<Key>>
using positionIndex = std::unordered_map<Key, std::vector<std::size_t>, Hash>;

template <class Key, class Hash>
std::span<const std::size_t> positionsAt(const positionIndex<Key, Hash>& index, const Key& key) {
  const auto found = index.find(key);
  if (found == index.end()) return {};
  return found->second;
}

}  // namespace matching
