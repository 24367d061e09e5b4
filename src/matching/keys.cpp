/*
 * Gives every row of a book dense numbers for its keys, and looks the same keys up for any row by
 * its values. The constructor fills the tables in a fixed order. One shared text table numbers
 * each row's counterparty, direction, source and reference. Pairs of those numbers, packed into 64
 * bits, are then numbered in the party, amount, reference and party-reference tables, and each
 * row's mirror is looked up last among the amounts. KeyBuckets turns one column of such numbers
 * into per-key lists of positions by counting sort.
 */
#include "matching/keys.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "matching/hash_ic.h"

namespace matching {
std::size_t RowKeys::textHash::operator()(std::string_view text) const {
  return std::hash<std::string_view>{}(text);
}

std::size_t RowKeys::amountHash::operator()(const amountKey& key) const {
  return hashMix(scrambled(key.cpDir), scrambled(static_cast<std::uint64_t>(key.amount)));
}

RowKeys::RowKeys(std::span<const domain::Transaction* const> rows) {
  const std::size_t n = rows.size();
  texts_.reserve(n + 16);
  for (auto* keys : {&refs_, &partyRefs_}) keys->reserve(n);
  amounts_.reserve(n);
  // Every field starts at kNone, which a row keeps for each key it lacks, such as a reference.
  ids_.assign(n, Ids{});
  // Table by table, each numbering its keys in row order, as one pass over the rows
  // would: a table that sees only its own keys can fetch their slots ahead.
  std::vector<std::uint32_t> cps(n);
  // Filled with cps in the text pass's callback, so the later tables build their keys from these
  // vectors.
  std::vector<std::int64_t> amounts(n);
  kinds_.assign(n, Kind{});
  // The rows lie all over the caller's book, in no order of their addresses: each is
  // read once, the fields wanted fetched some rows ahead, and its amount kept for the
  // tables after the texts.
  constexpr std::size_t kRowsAhead = 8;
  const auto fetchRow = [&](std::size_t i) {
    if (i >= n) return;
    const domain::Transaction& row = *rows[i];
    __builtin_prefetch(&row.Source);
    __builtin_prefetch(&row.ExternalRef);
    __builtin_prefetch(&row.CounterpartyRef);
    __builtin_prefetch(&row.AmountKurus);
    __builtin_prefetch(&row.Direction);
  };
  // The counterparty, the direction, the source and the reference of each row, in that
  // order.
  texts_.addEach(
      4 * n,
      [&](std::size_t k) -> std::optional<std::string_view> {
        // Position k is field k % 4 of row k / 4; a row is prefetched once, when its counterparty
        // is asked for.
        const domain::Transaction& row = *rows[k / 4];
        if (k % 4 == 0) {
          fetchRow(k / 4 + kRowsAhead);
          return row.CounterpartyRef;
        }
        if (k % 4 == 1) return row.Direction.value;
        if (k % 4 == 2) return row.Source.value;
        // A row without a reference hands over nothing, so its refText, and with it ref and
        // partyRef, stay kNone.
        if (row.ExternalRef.empty()) return std::nullopt;
        return row.ExternalRef;
      },
      [&](std::size_t k, std::uint32_t id) {
        const std::size_t i = k / 4;
        if (k % 4 == 0) {
          cps[i] = id;
          amounts[i] = rows[i]->AmountKurus;
        } else if (k % 4 == 1) {
          kinds_[i].direction = id;
        } else if (k % 4 == 2) {
          kinds_[i].source = id;
        } else {
          ids_[i].refText = id;
        }
      });
  // Counterparty in the high 32 bits and direction in the low ones: mirrorKey relies on this
  // layout to swap the direction.
  const auto party = [&](std::size_t i) { return packed(cps[i], kinds_[i].direction); };
  parties_.addEach(
      n, [&](std::size_t i) -> std::optional<std::uint64_t> { return party(i); },
      [&](std::size_t i, std::uint32_t id) { ids_[i].party = id; });
  amounts_.addEach(
      n,
      [&](std::size_t i) -> std::optional<amountKey> {
        return amountKey{party(i), amounts[i]};
      },
      [&](std::size_t i, std::uint32_t id) { ids_[i].amount = id; });
  // Runs after the text pass, which sets refText, and before partyRefs_, which is keyed by the
  // numbers given here.
  refs_.addEach(
      n,
      [&](std::size_t i) -> std::optional<std::uint64_t> {
        if (ids_[i].refText == kNone) return std::nullopt;
        return packed(cps[i], ids_[i].refText);
      },
      [&](std::size_t i, std::uint32_t id) { ids_[i].ref = id; });
  partyRefs_.addEach(
      n,
      [&](std::size_t i) -> std::optional<std::uint64_t> {
        if (ids_[i].ref == kNone) return std::nullopt;
        return packed(ids_[i].ref, kinds_[i].direction);
      },
      [&](std::size_t i, std::uint32_t id) { ids_[i].partyRef = id; });
  const std::uint32_t credit = texts_.find(domain::Credit.value);
  const std::uint32_t debit = texts_.find(domain::Debit.value);
  // Uses find, not add, so a mirror that no row has stays kNone and the amount table does not
  // grow. A credit of 100 and a debit of 100 with one counterparty are each other's mirror.
  amounts_.findEach(
      n, [&](std::size_t i) { return mirrorKey(party(i), amounts[i], credit, debit); },
      [&](std::size_t i, std::uint32_t id) { ids_[i].mirror = id; });
}

std::optional<RowKeys::amountKey> RowKeys::mirrorKey(std::uint64_t party, std::int64_t amount,
                                                     std::uint32_t credit, std::uint32_t debit) {
  const auto dir = static_cast<std::uint32_t>(party);
  // When credit or debit is kNone, a kNone direction would equal it; the check below turns that
  // case into nothing.
  const std::uint32_t other = dir == credit ? debit : dir == debit ? credit : kNone;
  if (other == kNone || dir == kNone) return std::nullopt;
  return amountKey{packed(static_cast<std::uint32_t>(party >> 32), other), amount};
}

RowKeys::Ids RowKeys::find(const domain::Transaction& row) const {
  const std::uint32_t cp = texts_.find(row.CounterpartyRef);
  const std::uint32_t dir = texts_.find(row.Direction.value);
  Ids ids;
  if (cp == kNone || dir == kNone) return ids;
  const std::uint64_t party = packed(cp, dir);
  ids.party = parties_.find(party);
  ids.amount = amounts_.find({party, row.AmountKurus});
  if (const auto mirror = mirrorKey(party, row.AmountKurus, texts_.find(domain::Credit.value),
                                    texts_.find(domain::Debit.value)))
    ids.mirror = amounts_.find(*mirror);
  if (row.ExternalRef.empty()) return ids;
  ids.refText = texts_.find(row.ExternalRef);
  if (ids.refText == kNone) return ids;
  // ref needs only the counterparty and the text; partyRef is keyed by ref's number, so it is
  // looked up only when ref exists.
  ids.ref = refs_.find(packed(cp, ids.refText));
  if (ids.ref != kNone) ids.partyRef = partyRefs_.find(packed(ids.ref, dir));
  return ids;
}

RowKeys::Kind RowKeys::findKind(const domain::Transaction& row) const {
  return {.source = texts_.find(row.Source.value), .direction = texts_.find(row.Direction.value)};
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
  // Counts each key's positions one slot to the right, so the running sum turns starts_[k] into
  // where group k begins and starts_[count] into the total. With keys {2, none, 0, 2, 2, 0} and
  // count 4, starts_ becomes 0, 2, 2, 5, 5: group 0 is {2, 5} and group 2 is {0, 3, 4}.
  for (std::uint32_t key : keys)
    if (key != RowKeys::kNone) ++starts_[key + 1];
  for (std::size_t k = 0; k < count; ++k) starts_[k + 1] += starts_[k];
  positions_.resize(starts_[count]);
  std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
  for (std::size_t p = 0; p < keys.size(); ++p)
    if (keys[p] != RowKeys::kNone) positions_[next[keys[p]]++] = p;
}

}  // namespace matching
