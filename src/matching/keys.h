#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "domain/domain.h"
#include "matching/key_table.h"

namespace matching {

// Dense numbers for the keys that rows are grouped by, given once to every row of a
// book, so that an index over the book is a vector by number rather than a hash map
// keyed by texts: one look-up by two texts in a table the size of a large book costs
// far more than a read.
class RowKeys {
 public:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  // Numbered from 0 in the order the keys first appear; kNone where the row has no
  // such key (no reference) or, for a row looked up by its values, where no row of
  // the book has it.
  struct Ids {
    std::uint32_t ref = kNone;       // (counterparty, reference)
    std::uint32_t refText = kNone;   // the reference alone, numbered among all texts
    std::uint32_t party = kNone;     // (counterparty, direction)
    std::uint32_t partyRef = kNone;  // (counterparty, direction, reference)
    std::uint32_t amount = kNone;    // (counterparty, direction, amount)
    // (counterparty, the other direction, amount) for a credit or a debit: the rows
    // that may reverse it or that it may reverse
    std::uint32_t mirror = kNone;
  };

  // The source and the direction of a row, numbered among the texts: two rows have the
  // same number exactly when they have the same text, and the stages compare them for
  // every row they weigh.
  struct Kind {
    std::uint32_t source = kNone;
    std::uint32_t direction = kNone;
  };

  RowKeys() = default;
  // The rows must outlive the keys: the tables hold views of their texts.
  explicit RowKeys(std::span<const domain::Transaction* const> rows);

  // The keys of the row at position i of the rows given.
  const Ids& at(std::size_t i) const { return ids_[i]; }
  // The keys of any row, by its values.
  Ids find(const domain::Transaction& row) const;

  // The kind of the row at position i, and of any row by its values.
  const Kind& kindAt(std::size_t i) const { return kinds_[i]; }
  Kind findKind(const domain::Transaction& row) const;
  // The numbers of a source and of a direction, kNone where no row has it.
  std::uint32_t sourceNumber(const domain::SourceType& source) const {
    return texts_.find(source.value);
  }
  std::uint32_t directionNumber(const domain::Direction& direction) const {
    return texts_.find(direction.value);
  }
  // The key of that counterparty, direction and amount, by its values.
  std::uint32_t findAmount(std::string_view cp, const domain::Direction& dir,
                           std::int64_t amount) const;

  // How many distinct keys of each kind the rows have.
  std::size_t refCount() const { return refs_.size(); }
  std::size_t refTextCount() const { return texts_.size(); }
  std::size_t partyRefCount() const { return partyRefs_.size(); }
  std::size_t amountCount() const { return amounts_.size(); }

 private:
  struct textHash {
    std::size_t operator()(std::string_view text) const;
  };
  struct amountKey {
    std::uint64_t cpDir = 0;
    std::int64_t amount = 0;
    friend bool operator==(const amountKey&, const amountKey&) = default;
  };
  struct amountHash {
    std::size_t operator()(const amountKey& key) const;
  };

  // The mirror key of a (counterparty, direction) pair of texts and an amount, given
  // the numbers of the two direction texts (kNone where no row has one); nothing for a
  // direction that is neither.
  static std::optional<amountKey> mirrorKey(std::uint64_t party, std::int64_t amount,
                                            std::uint32_t credit, std::uint32_t debit);

  // Counterparties, directions, sources and references share one numbering of texts.
  keyTable<std::string_view, textHash> texts_;
  keyTable<std::uint64_t, packedHash> parties_;
  keyTable<std::uint64_t, packedHash> refs_;
  keyTable<std::uint64_t, packedHash> partyRefs_;
  keyTable<amountKey, amountHash> amounts_;
  std::vector<Ids> ids_;
  std::vector<Kind> kinds_;
};

// Positions grouped by a dense key, each group in the order the positions were given:
// the index of a book's rows by one of their RowKeys, in two flat arrays.
class KeyBuckets {
 public:
  KeyBuckets() = default;
  // keys[p] is the key of position p, kNone for positions in no group; keys are below
  // `count`.
  KeyBuckets(std::span<const std::uint32_t> keys, std::size_t count);

  std::span<const std::size_t> at(std::uint32_t key) const {
    if (starts_.empty() || key >= starts_.size() - 1) return {};
    return std::span<const std::size_t>(positions_)
        .subspan(starts_[key], starts_[key + 1] - starts_[key]);
  }

 private:
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> positions_;
};

}  // namespace matching
