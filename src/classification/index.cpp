#include <algorithm>

#include "classification/classifier_ic.h"

namespace classification {

// Of a pool over the whole book only the reference sets and the numbered keys are
// needed, and the pool the run made from the book has the very same ones: a pool builds
// them from every row, matched or fixed. The rows are ordered as a pool's lists would
// hold them: expected rows, then the others.
Classifier::Classifier(const matching::Pool& pool, std::span<const std::int64_t> ambiguous)
    : refs_(pool), ambiguous_(ambiguous.begin(), ambiguous.end()) {
  std::vector<const domain::Transaction*> ordered = pool.rows();
  // The run hands over its rows already in pool order.
  if (!pool.rowsInPoolOrder()) matching::SortInPoolOrder(ordered);
  const matching::RowKeys& keys = pool.keys();
  psp_ = keys.sourceNumber(domain::Psp);
  bank_ = keys.sourceNumber(domain::Bank);
  credit_ = keys.directionNumber(domain::Credit);
  debit_ = keys.directionNumber(domain::Debit);
  rows_.reserve(ordered.size());
  kinds_.reserve(ordered.size());
  // The pool's positions are 32 bits wide, and so are the places of its rows.
  placeOf_.resize(ordered.size());
  std::vector<std::uint32_t> refKeys;
  refKeys.reserve(ordered.size());
  for (const bool expected : {true, false}) {
    for (const domain::Transaction* t : ordered) {
      const std::size_t at = pool.positionOf(*t);
      const Kind kind = keys.kindAt(at);
      if (expectedKind(kind) != expected) continue;
      placeOf_[at] = static_cast<std::uint32_t>(rows_.size());
      rows_.push_back(t);
      kinds_.push_back(kind);
      refKeys.push_back(keys.at(at).ref);
    }
    if (expected) expectedEnd_ = rows_.size();
  }
  remaining_.resize(rows_.size());
  for (const auto* side : {&pool.expected, &pool.others}) {
    for (const domain::Transaction* t : *side)
      if (const std::size_t i = place(*t); i < rows_.size()) remaining_[i] = true;
  }
  std::vector<std::uint32_t> expectedAmounts(rows_.size(), matching::RowKeys::kNone);
  std::vector<std::uint32_t> otherAmounts(rows_.size(), matching::RowKeys::kNone);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (remaining_[i])
      (expectedAt(i) ? expectedAmounts : otherAmounts)[i] = pool.keysOf(*rows_[i]).amount;
  }
  byRef_ = matching::KeyBuckets(refKeys, keys.refCount());
  expectedByAmount_ = matching::KeyBuckets(expectedAmounts, keys.amountCount());
  othersByAmount_ = matching::KeyBuckets(otherAmounts, keys.amountCount());
}

std::size_t Classifier::placeByID(std::int64_t id) const {
  if (!byID_) {
    byID_.emplace();
    byID_->reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) byID_->add(rows_[i]->ID, i);
    byID_->seal();
  }
  // The first of equal IDs by place, as a map keeping the first entry would give.
  const std::span<const std::size_t> at = byID_->at(id);
  return at.empty() ? rows_.size() : at.front();
}

const domain::Transaction* Classifier::row(std::int64_t id) const {
  const std::size_t i = placeByID(id);
  return i < rows_.size() ? rows_[i] : nullptr;
}

std::size_t Classifier::place(const domain::Transaction& t) const {
  const std::size_t at = refs_.positionOf(t);
  return at < placeOf_.size() ? placeOf_[at] : placeByID(t.ID);
}

Classifier::Bucket Classifier::byRef(const domain::Transaction& t) const {
  return byRef_.at(refs_.keysOf(t).ref);
}

Classifier::Bucket Classifier::opposite(const domain::Transaction& t) const {
  const std::uint32_t amount = refs_.keysOf(t).amount;
  return expectedKind(kindOf(t)) ? othersByAmount_.at(amount) : expectedByAmount_.at(amount);
}

Classifier::Bucket Classifier::since(Bucket bucket, const temel::Zaman& at) const {
  return {std::ranges::partition_point(bucket,
                                       [&](std::size_t i) { return rows_[i]->OccurredAt < at; }),
          bucket.end()};
}

}  // namespace classification
