#include "matching/keys.h"

#include <functional>

#include "matching/hash_ic.h"

namespace matching {
std::size_t RowKeys::textHash::operator()(std::string_view text) const {
  return std::hash<std::string_view>{}(text);
}

std::size_t RowKeys::amountHash::operator()(const amountKey& key) const {
  return hashMix(scrambled(key.cpDir), scrambled(static_cast<std::uint64_t>(key.amount)));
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
    parties.push_back(packed(cp, dir));
    Ids ids;
    ids.amount = amounts_.add({packed(cp, dir), row.AmountKurus});
    if (!row.ExternalRef.empty()) {
      ids.refText = texts_.add(row.ExternalRef);
      ids.ref = refs_.add(packed(cp, ids.refText));
      ids.partyRef = partyRefs_.add(packed(ids.ref, dir));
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
  return amounts_.find({packed(static_cast<std::uint32_t>(party >> 32), other), amount});
}

RowKeys::Ids RowKeys::find(const domain::Transaction& row) const {
  const std::uint32_t cp = texts_.find(row.CounterpartyRef);
  const std::uint32_t dir = texts_.find(row.Direction.value);
  Ids ids;
  if (cp == kNone || dir == kNone) return ids;
  ids.amount = amounts_.find({packed(cp, dir), row.AmountKurus});
  ids.mirror = mirrorOf(packed(cp, dir), row.AmountKurus, texts_.find(domain::Credit.value),
                        texts_.find(domain::Debit.value));
  if (row.ExternalRef.empty()) return ids;
  ids.refText = texts_.find(row.ExternalRef);
  if (ids.refText == kNone) return ids;
  ids.ref = refs_.find(packed(cp, ids.refText));
  if (ids.ref != kNone) ids.partyRef = partyRefs_.find(packed(ids.ref, dir));
  return ids;
}

std::uint32_t RowKeys::findAmount(std::string_view cp, const domain::Direction& dir,
                                  std::int64_t amount) const {
  const std::uint32_t cpText = texts_.find(cp);
  const std::uint32_t dirText = texts_.find(dir.value);
  if (cpText == kNone || dirText == kNone) return kNone;
  return amounts_.find({packed(cpText, dirText), amount});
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
