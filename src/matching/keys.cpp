#include "matching/keys.h"

#include <bit>
#include <functional>

#include "matching/hash_ic.h"

namespace matching {
namespace {

// Spreads the bits of a number over the table's low bits, which a plain identity hash
// of packed numbers would leave mostly alike.
std::size_t scramble(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return static_cast<std::size_t>(x);
}

}  // namespace

std::size_t RowKeys::textHash::operator()(std::string_view text) const {
  return std::hash<std::string_view>{}(text);
}

std::size_t RowKeys::pairHash::operator()(std::uint64_t pair) const { return scramble(pair); }

std::size_t RowKeys::amountHash::operator()(const amountKey& key) const {
  return hashMix(scramble(key.cpDir), scramble(static_cast<std::uint64_t>(key.amount)));
}

template <class Key, class Hash>
void RowKeys::table<Key, Hash>::reserve(std::size_t keys) {
  // At most half full, so that a probe meets a free slot within a few steps.
  const std::size_t wanted = std::bit_ceil(2 * keys + 2);
  if (wanted <= slots_.size()) return;
  std::vector<slot> old = std::move(slots_);
  slots_.assign(wanted, slot{});
  for (const slot& s : old) {
    if (s.id == kNone) continue;
    std::size_t at = home(s.key);
    while (slots_[at].id != kNone) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = s;
  }
}

template <class Key, class Hash>
std::uint32_t RowKeys::table<Key, Hash>::add(const Key& key) {
  if (2 * (size_ + 1) > slots_.size()) reserve(2 * size_ + 8);
  std::size_t at = home(key);
  while (slots_[at].id != kNone) {
    if (slots_[at].key == key) return slots_[at].id;
    at = (at + 1) & (slots_.size() - 1);
  }
  slots_[at] = {key, static_cast<std::uint32_t>(size_)};
  ++size_;
  return slots_[at].id;
}

template <class Key, class Hash>
std::uint32_t RowKeys::table<Key, Hash>::find(const Key& key) const {
  if (slots_.empty()) return kNone;
  std::size_t at = home(key);
  while (slots_[at].id != kNone) {
    if (slots_[at].key == key) return slots_[at].id;
    at = (at + 1) & (slots_.size() - 1);
  }
  return kNone;
}

RowKeys::RowKeys(std::span<const domain::Transaction> rows) {
  texts_.reserve(rows.size() + 16);
  for (auto* keys : {&refs_, &partyRefs_}) keys->reserve(rows.size());
  amounts_.reserve(rows.size());
  ids_.reserve(rows.size());
  std::vector<std::uint64_t> parties;  // (counterparty, direction) texts of each row
  parties.reserve(rows.size());
  for (const domain::Transaction& row : rows) {
    const std::uint32_t cp = texts_.add(row.CounterpartyRef);
    const std::uint32_t dir = texts_.add(row.Direction.value);
    parties.push_back(pair(cp, dir));
    Ids ids;
    ids.amount = amounts_.add({pair(cp, dir), row.AmountKurus});
    if (!row.ExternalRef.empty()) {
      ids.refText = texts_.add(row.ExternalRef);
      ids.ref = refs_.add(pair(cp, ids.refText));
      ids.partyRef = partyRefs_.add(pair(ids.ref, dir));
    }
    ids_.push_back(ids);
  }
  const std::uint32_t credit = texts_.find(domain::Credit.value);
  const std::uint32_t debit = texts_.find(domain::Debit.value);
  for (std::size_t i = 0; i < rows.size(); ++i)
    ids_[i].mirror = mirrorOf(parties[i], rows[i].AmountKurus, credit, debit);
}

std::uint32_t RowKeys::mirrorOf(std::uint64_t party, std::int64_t amount, std::uint32_t credit,
                                std::uint32_t debit) const {
  const auto dir = static_cast<std::uint32_t>(party);
  const std::uint32_t other = dir == credit ? debit : dir == debit ? credit : kNone;
  if (other == kNone || dir == kNone) return kNone;
  return amounts_.find({pair(static_cast<std::uint32_t>(party >> 32), other), amount});
}

RowKeys::Ids RowKeys::find(const domain::Transaction& row) const {
  const std::uint32_t cp = texts_.find(row.CounterpartyRef);
  const std::uint32_t dir = texts_.find(row.Direction.value);
  Ids ids;
  if (cp == kNone || dir == kNone) return ids;
  ids.amount = amounts_.find({pair(cp, dir), row.AmountKurus});
  ids.mirror = mirrorOf(pair(cp, dir), row.AmountKurus, texts_.find(domain::Credit.value),
                        texts_.find(domain::Debit.value));
  if (row.ExternalRef.empty()) return ids;
  ids.refText = texts_.find(row.ExternalRef);
  if (ids.refText == kNone) return ids;
  ids.ref = refs_.find(pair(cp, ids.refText));
  if (ids.ref != kNone) ids.partyRef = partyRefs_.find(pair(ids.ref, dir));
  return ids;
}

std::uint32_t RowKeys::findAmount(std::string_view cp, const domain::Direction& dir,
                                  std::int64_t amount) const {
  const std::uint32_t cpText = texts_.find(cp);
  const std::uint32_t dirText = texts_.find(dir.value);
  if (cpText == kNone || dirText == kNone) return kNone;
  return amounts_.find({pair(cpText, dirText), amount});
}

KeyBuckets::KeyBuckets(std::span<const std::uint32_t> keys, std::size_t count)
    : starts_(count + 1, 0) {
  for (std::uint32_t key : keys)
    if (key != RowKeys::kNone) ++starts_[key + 1];
  for (std::size_t k = 0; k < count; ++k) starts_[k + 1] += starts_[k];
  positions_.resize(starts_[count]);
  std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
  for (std::size_t p = 0; p < keys.size(); ++p)
    if (keys[p] != RowKeys::kNone) positions_[next[keys[p]]++] = p;
}

}  // namespace matching
