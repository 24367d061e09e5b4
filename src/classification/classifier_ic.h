#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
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
  Classifier(const matching::Pool& pool, std::span<const std::int64_t> ambiguous,
             std::span<const domain::Transaction> book);
  Classifier(const Classifier&) = delete;
  Classifier& operator=(const Classifier&) = delete;

  const domain::Transaction* row(std::int64_t id) const;

  // Records every late pair of a remaining expected row and a remaining other row.
  void pairLate(std::span<const domain::Transaction> expected);

  // The one entry of a row still in the pool.
  Discrepancy decide(const domain::Transaction& t) const;

 private:
  using Bucket = std::vector<std::size_t>;  // positions in pool order

  const Bucket& byRef(const domain::Transaction& t) const;
  const Bucket& byAmount(const domain::Transaction& t) const;
  bool remaining(const domain::Transaction& t) const { return remaining_.contains(t.ID); }
  bool ambiguous(std::int64_t id) const { return ambiguous_.contains(id); }

  // Each of these takes an expected row e and another row o.
  bool couldPair(const domain::Transaction& e, const domain::Transaction& o) const;
  bool tooEarly(const domain::Transaction& e, const domain::Transaction& o) const;
  bool latePair(const domain::Transaction& e, const domain::Transaction& o) const;

  bool inLateSplit(const domain::Transaction& t) const;
  bool repeats(const domain::Transaction& t) const;
  std::optional<Discrepancy> shortArrival(const domain::Transaction& t) const;
  std::optional<Discrepancy> shortfall(const domain::Transaction& t) const;
  std::optional<Discrepancy> partnerDecision(const domain::Transaction& t) const;
  bool hasRival(const domain::Transaction& r, std::int64_t excluded) const;
  bool plausible(const domain::Transaction& t) const;

  matching::Pool refs_;                           // RefConflict over the whole book
  std::vector<const domain::Transaction*> rows_;  // the book in pool order, expected rows first
  std::unordered_map<std::int64_t, std::size_t> position_;
  std::unordered_map<matching::RefKey, Bucket, matching::RefKeyHash> byRef_;
  std::unordered_map<matching::AmountKey, Bucket, matching::AmountKeyHash> byAmount_;
  std::unordered_set<std::int64_t> remaining_;
  std::unordered_set<std::int64_t> ambiguous_;
  std::unordered_map<std::int64_t, std::vector<std::int64_t>> partners_;
};

}  // namespace classification
