#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace matching {

// Numbers keys 0, 1, 2… in the order they are first added. Open addressing over a
// power-of-two table of numbers, the keys kept once in order of their numbers: a
// standard hash map's node per key would cost a book's worth of allocations and
// cache misses, and its slots would hold every key a second time.
template <class Key, class Hash>
class keyTable {
 public:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  std::size_t size() const { return keys_.size(); }
  const Key& key(std::uint32_t id) const { return keys_[id]; }

  // Room for `keys` keys without growing.
  void reserve(std::size_t keys) {
    keys_.reserve(keys);
    // At most half full, so that a probe meets a free slot within a few steps.
    const std::size_t wanted = std::bit_ceil(2 * keys + 2);
    if (wanted <= slots_.size()) return;
    slots_.assign(wanted, kNone);
    for (std::size_t id = 0; id < keys_.size(); ++id)
      slots_[freeSlot(keys_[id])] = static_cast<std::uint32_t>(id);
  }

  // The number of the key, numbering it next if it is new.
  std::uint32_t add(const Key& key) { return add(key, Hash{}(key)); }

  // What add(key) does for keyOf(0), keyOf(1) … keyOf(n − 1) in that order, skipping
  // those that are nothing, handing each number to take(i, number).
  template <class KeyOf, class Take>
  void addEach(std::size_t n, KeyOf&& keyOf, Take&& take) {
    ahead(n, keyOf,
          [&](std::size_t i, const Key& key, std::size_t hash) { take(i, add(key, hash)); });
  }
  // The same for find(key).
  template <class KeyOf, class Take>
  void findEach(std::size_t n, KeyOf&& keyOf, Take&& take) const {
    ahead(n, keyOf,
          [&](std::size_t i, const Key& key, std::size_t hash) { take(i, find(key, hash)); });
  }

  // The number of the key, or kNone.
  std::uint32_t find(const Key& key) const { return find(key, Hash{}(key)); }

 private:
  // Hands keyOf(i) with its hash to visit(i, key, hash) for each i below n in order,
  // skipping keys that are nothing. A large book's keys land on slots all over a table
  // far larger than the caches: one by one, each look-up would wait for its slot, then
  // for the key the slot names, then for that key's text. Here the slots of the keys
  // some places ahead are on their way meanwhile, and the nearer ones' slots are read
  // to fetch the keys (and texts) they name.
  template <class KeyOf, class Visit>
  void ahead(std::size_t n, KeyOf& keyOf, Visit&& visit) const {
    // A table that stays in the caches is probed as quickly in turn, with less work.
    constexpr std::size_t kFetchFrom = std::size_t{1} << 15;  // slots
    if (slots_.size() < kFetchFrom) {
      for (std::size_t i = 0; i < n; ++i)
        if (const std::optional<Key> key = keyOf(i)) visit(i, *key, Hash{}(*key));
      return;
    }
    constexpr std::size_t kAhead = 16;  // a power of two
    struct pending {
      std::optional<Key> key;
      std::size_t hash = 0;
    };
    std::array<pending, kAhead> ring;
    const auto homeSlot = [&](const pending& p) { return p.hash & (slots_.size() - 1); };
    const auto fetch = [&](std::size_t i) {
      pending& p = ring[i % kAhead];
      p.key = i < n ? keyOf(i) : std::nullopt;
      if (!p.key) return;
      p.hash = Hash{}(*p.key);
      if (!slots_.empty()) __builtin_prefetch(&slots_[homeSlot(p)]);
    };
    // The key that a slot soon to be read names, or for texts the text itself.
    const auto fetchKey = [&](const pending& p, bool text) {
      if (!p.key || slots_.empty()) return;
      const std::uint32_t id = slots_[homeSlot(p)];
      if (id == kNone) return;
      if (!text) {
        __builtin_prefetch(&keys_[id]);
      } else if constexpr (std::is_same_v<Key, std::string_view>) {
        __builtin_prefetch(keys_[id].data());
      }
    };
    for (std::size_t i = 0; i < kAhead; ++i) fetch(i);
    for (std::size_t i = 0; i < n; ++i) {
      fetchKey(ring[(i + kAhead / 2) % kAhead], false);
      fetchKey(ring[(i + kAhead / 4) % kAhead], true);
      if (const pending& now = ring[i % kAhead]; now.key) visit(i, *now.key, now.hash);
      fetch(i + kAhead);
    }
  }

  std::uint32_t find(const Key& key, std::size_t hash) const {
    if (slots_.empty()) return kNone;
    for (std::size_t at = hash & (slots_.size() - 1); slots_[at] != kNone; at = next(at))
      if (keys_[slots_[at]] == key) return slots_[at];
    return kNone;
  }
  std::uint32_t add(const Key& key, std::size_t hash) {
    if (2 * (keys_.size() + 1) > slots_.size()) reserve(2 * keys_.size() + 8);
    std::size_t at = hash & (slots_.size() - 1);
    for (; slots_[at] != kNone; at = next(at))
      if (keys_[slots_[at]] == key) return slots_[at];
    slots_[at] = static_cast<std::uint32_t>(keys_.size());
    keys_.push_back(key);
    return slots_[at];
  }
  std::size_t home(const Key& key) const { return Hash{}(key) & (slots_.size() - 1); }
  std::size_t next(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }
  std::size_t freeSlot(const Key& key) const {
    std::size_t at = home(key);
    while (slots_[at] != kNone) at = next(at);
    return at;
  }

  std::vector<std::uint32_t> slots_;
  std::vector<Key> keys_;
};

// Spreads the bits of a number over the low bits that pick a slot, which an identity
// hash of packed numbers would leave mostly alike.
inline std::size_t scrambled(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return static_cast<std::size_t>(x);
}

// Two 32-bit numbers as one key.
inline std::uint64_t packed(std::uint32_t a, std::uint32_t b) {
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

struct packedHash {
  std::size_t operator()(std::uint64_t key) const { return scrambled(key); }
};

}  // namespace matching
