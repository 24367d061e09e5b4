#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "classification/discrepancy.h"
#include "domain/domain.h"
#include "matching/matching.h"

namespace classification {

// An entry about the row t.
Discrepancy rowEntry(const domain::Transaction& t, std::string_view type, std::int64_t delta);

// The working indexes of one classification, over the whole book of the currency, and
// the decision for each row still unmatched.
class Classifier {
 public:
  Classifier(const matching::Pool& pool, std::span<const std::int64_t> ambiguous);
  Classifier(const Classifier&) = delete;
  Classifier& operator=(const Classifier&) = delete;

  // The row of the book with that ID, or nullptr.
  const domain::Transaction* row(std::int64_t id) const;

  // Records the late partners of every remaining row, at most two each: a row's
  // decision only asks whether it has none, one or more.
  void pairLate(std::span<const domain::Transaction* const> expected,
                std::span<const domain::Transaction* const> others);

  // The one entry of a row still in the pool.
  Discrepancy decide(const domain::Transaction& t) const;

 private:
  using Bucket = std::span<const std::size_t>;  // positions in pool order, so in time order

  Bucket byRef(const domain::Transaction& t) const;
  // The remaining rows of t's counterparty, direction and amount on the other side.
  Bucket opposite(const domain::Transaction& t) const;
  // The rows of the bucket from the first one not earlier than `at` on.
  Bucket since(Bucket bucket, const temel::Zaman& at) const;
  // The place in rows_ of a row of the book, found by its address; a row from elsewhere
  // by its ID, rows_.size() when no row of the book has it.
  std::size_t place(const domain::Transaction& t) const;
  // The place of the first row with that ID, rows_.size() when no row of the book has it.
  std::size_t placeByID(std::int64_t id) const;
  bool remaining(std::size_t i) const { return i < remaining_.size() && remaining_[i]; }
  bool remaining(const domain::Transaction& t) const { return remaining(place(t)); }
  bool ambiguous(std::int64_t id) const { return ambiguous_.contains(id); }
  using Kind = matching::RowKeys::Kind;
  Kind kindOf(const domain::Transaction& t) const { return refs_.kindOf(t); }
  // Whether a row's number is that one; a row from elsewhere may have a text no row of
  // the book has, and the book may lack the one asked about: both are then kNone.
  static bool is(std::uint32_t number, std::uint32_t wanted) {
    return wanted != matching::RowKeys::kNone && number == wanted;
  }
  bool expectedKind(const Kind& k) const { return is(k.source, psp_); }
  bool expectedAt(std::size_t i) const { return i < expectedEnd_; }

  // The places of up to two rows on the other side that form a late pair with a row, in
  // no set order: a row's decision only asks whether it has none, one or more.
  struct latePartners {
    std::array<std::uint32_t, 2> at{};
    std::uint8_t count = 0;
  };
  latePartners findLatePartners(const domain::Transaction& t) const;

  bool inLateSplit(const domain::Transaction& t) const;
  bool repeats(const domain::Transaction& t) const;
  std::optional<Discrepancy> shortArrival(const domain::Transaction& t) const;
  std::optional<Discrepancy> shortfall(const domain::Transaction& t) const;
  std::optional<Discrepancy> partnerDecision(const domain::Transaction& t) const;
  bool hasRival(const domain::Transaction& r, std::int64_t excluded) const;
  bool plausible(const domain::Transaction& t) const;

  const matching::Pool& refs_;                    // RefConflict over the whole book
  std::vector<const domain::Transaction*> rows_;  // the book in pool order, expected rows first
  std::vector<std::uint32_t> placeOf_;            // by position in the pool
  std::vector<Kind> kinds_;                       // by place
  std::size_t expectedEnd_ = 0;                   // the places of expected rows come first
  // The numbers of the sources and directions the decisions ask about.
  std::uint32_t psp_ = matching::RowKeys::kNone;
  std::uint32_t bank_ = matching::RowKeys::kNone;
  std::uint32_t credit_ = matching::RowKeys::kNone;
  std::uint32_t debit_ = matching::RowKeys::kNone;
  // (ID, place) in ascending order, made on the first look-up by ID: the decisions find
  // their rows by address, and only group members and unsettled payouts are asked by ID.
  mutable std::optional<matching::PositionIndex> byID_;
  // By the pool's numbered keys of the rows.
  matching::KeyBuckets byRef_;
  // Remaining rows only, by side: every look-up by amount wants rows still unmatched.
  matching::KeyBuckets expectedByAmount_;
  matching::KeyBuckets othersByAmount_;
  std::vector<bool> remaining_;  // by position
  std::unordered_set<std::int64_t> ambiguous_;
  std::vector<latePartners> partners_;  // by place
};

}  // namespace classification
