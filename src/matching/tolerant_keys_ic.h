#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/domain.h"
#include "matching/amount_key.h"
#include "matching/hash_ic.h"

// The keys of the indexes that one tolerant call builds over its rows.
namespace matching {

// Bank rows that an expected row may meet: same counterparty, same direction.
struct bankKey {
  std::string cp;
  domain::Direction dir;

  friend bool operator==(const bankKey&, const bankKey&) = default;
};

// Expected debits that may reverse an expected credit.
struct debitKey {
  std::string cp;
  std::int64_t amount = 0;

  friend bool operator==(const debitKey&, const debitKey&) = default;
};

// Rows of a party and direction that name one reference: the only rows whose
// references can agree with a row of that key.
struct partyRefKey {
  std::string cp;
  domain::Direction dir;
  std::string ref;

  friend bool operator==(const partyRefKey&, const partyRefKey&) = default;
};

struct bankKeyHash {
  std::size_t operator()(const bankKey& k) const {
    const std::hash<std::string> hash;
    return hashMix(hash(k.cp), hash(k.dir.value));
  }
};

struct debitKeyHash {
  std::size_t operator()(const debitKey& k) const {
    return hashMix(std::hash<std::string>{}(k.cp), std::hash<std::int64_t>{}(k.amount));
  }
};

struct partyRefKeyHash {
  std::size_t operator()(const partyRefKey& k) const {
    const std::hash<std::string> hash;
    return hashMix(hashMix(hash(k.cp), hash(k.dir.value)), hash(k.ref));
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
