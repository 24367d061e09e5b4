#include <algorithm>

#include "classification/classifier_ic.h"

namespace classification {

namespace {

matching::IDSet idsOf(std::span<const domain::Transaction> book) {
  matching::IDSet ids;
  ids.reserve(book.size());
  for (const domain::Transaction& t : book) ids.insert(t.ID);
  return ids;
}

}  // namespace

// Of a pool over the whole book only the reference sets are needed, and those a pool
// builds from excluded rows too; so every row is excluded and none is copied. The rows
// are ordered as that pool's lists would hold them: expected rows, then the others.
Classifier::Classifier(const matching::Pool& pool, std::span<const std::int64_t> ambiguous,
                       std::span<const domain::Transaction> book)
    : refs_(matching::NewPool(book, idsOf(book), pool.policy())),
      ambiguous_(ambiguous.begin(), ambiguous.end()) {
  rows_.reserve(book.size());
  for (const domain::Transaction& t : book) rows_.push_back(&t);
  std::ranges::sort(rows_, [](const domain::Transaction* a, const domain::Transaction* b) {
    if (a->Source.IsExpected() != b->Source.IsExpected()) return a->Source.IsExpected();
    return matching::PoolLess(*a, *b);
  });
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const domain::Transaction& t = *rows_[i];
    position_.emplace(t.ID, i);
    if (!t.ExternalRef.empty()) byRef_[matching::RefKeyOf(t)].push_back(i);
    byAmount_[{t.CounterpartyRef, t.Direction, t.AmountKurus}].push_back(i);
  }
  for (const domain::Transaction& t : pool.expected) remaining_.insert(t.ID);
  for (const domain::Transaction& t : pool.others) remaining_.insert(t.ID);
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

const Classifier::Bucket& Classifier::byAmount(const domain::Transaction& t) const {
  static const Bucket none;
  const auto it = byAmount_.find({t.CounterpartyRef, t.Direction, t.AmountKurus});
  return it == byAmount_.end() ? none : it->second;
}

}  // namespace classification
