#include <algorithm>

#include "classification/classifier_ic.h"

namespace classification {

// Of a pool over the whole book only the reference sets are needed, and the pool the
// run made from the book has the very same ones: a pool builds them from every row,
// matched or fixed. The rows are ordered as a pool's lists would hold them: expected
// rows, then the others.
Classifier::Classifier(const matching::Pool& pool, std::span<const std::int64_t> ambiguous,
                       std::span<const domain::Transaction> book)
    : refs_(pool), ambiguous_(ambiguous.begin(), ambiguous.end()) {
  rows_.reserve(book.size());
  position_.reserve(book.size());
  byRef_.reserve(book.size());
  remaining_.reserve(pool.expected.size() + pool.others.size());
  byAmount_.reserve(pool.expected.size() + pool.others.size());
  for (const domain::Transaction& t : book) rows_.push_back(&t);
  matching::SortInPoolOrder(rows_);
  std::ranges::stable_partition(
      rows_, [](const domain::Transaction* t) { return t->Source.IsExpected(); });
  for (const domain::Transaction* t : pool.expected) remaining_.insert(t->ID);
  for (const domain::Transaction* t : pool.others) remaining_.insert(t->ID);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const domain::Transaction& t = *rows_[i];
    position_.emplace(t.ID, i);
    if (!t.ExternalRef.empty()) byRef_[matching::RefKeyOf(t)].push_back(i);
    if (!remaining(t)) continue;
    Sides& sides = byAmount_[{t.CounterpartyRef, t.Direction, t.AmountKurus}];
    (t.Source.IsExpected() ? sides.expected : sides.others).push_back(i);
  }
}

const domain::Transaction* Classifier::row(std::int64_t id) const {
  const auto it = position_.find(id);
  return it == position_.end() ? nullptr : rows_[it->second];
}

const Classifier::Bucket& Classifier::byRef(const domain::Transaction& t) const {
  static const Bucket none;
  if (t.ExternalRef.empty()) return none;
  const auto it = byRef_.find(matching::RefKeyOf(t));
  return it == byRef_.end() ? none : it->second;
}

const Classifier::Bucket& Classifier::opposite(const domain::Transaction& t) const {
  static const Bucket none;
  const auto it = byAmount_.find({t.CounterpartyRef, t.Direction, t.AmountKurus});
  if (it == byAmount_.end()) return none;
  return t.Source.IsExpected() ? it->second.others : it->second.expected;
}

std::span<const std::size_t> Classifier::since(const Bucket& bucket, const temel::Zaman& at) const {
  return {std::ranges::partition_point(bucket,
                                       [&](std::size_t i) { return rows_[i]->OccurredAt < at; }),
          bucket.end()};
}

}  // namespace classification
