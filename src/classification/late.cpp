#include "classification/classifier_ic.h"
#include "temel/sayi.h"

namespace classification {

bool Classifier::couldPair(const domain::Transaction& e, const domain::Transaction& o) const {
  return !refs_.RefConflict(e, o) &&
         (matching::RefsAgree(e, o) ||
          matching::DayDiff(o.OccurredAt, e.OccurredAt) <= refs_.policy().AmountHorizonDays);
}

// A row cannot settle a payout well before it was due, unless both name the same
// reference.
bool Classifier::tooEarly(const domain::Transaction& e, const domain::Transaction& o) const {
  return o.OccurredAt < e.OccurredAt &&
         matching::DayDiff(o.OccurredAt, e.OccurredAt) > refs_.policy().MatchWindowDays &&
         !matching::RefsAgree(e, o);
}

bool Classifier::latePair(const domain::Transaction& e, const domain::Transaction& o) const {
  return couldPair(e, o) && !tooEarly(e, o) &&
         matching::DayDiff(o.OccurredAt, e.OccurredAt) > refs_.policy().MatchWindowDays;
}

void Classifier::pairLate(std::span<const domain::Transaction> expected) {
  for (const domain::Transaction& e : expected) {
    for (std::size_t i : byAmount(e)) {
      const domain::Transaction& o = *rows_[i];
      if (o.Source.IsExpected() || !remaining(o) || !latePair(e, o)) continue;
      partners_[e.ID].push_back(o.ID);
      partners_[o.ID].push_back(e.ID);
    }
  }
}

bool Classifier::inLateSplit(const domain::Transaction& t) const {
  const Bucket& bucket = byRef(t);
  const domain::Transaction* e = nullptr;
  for (std::size_t i : bucket) {
    const domain::Transaction& x = *rows_[i];
    if (!remaining(x) || !x.Source.IsExpected()) continue;
    if (e != nullptr) return false;
    e = &x;
  }
  if (e == nullptr) return false;

  const auto splitRow = [&](const domain::Transaction& x) {
    return remaining(x) && x.Source == domain::Bank && x.Direction == e->Direction &&
           x.CounterpartyRef == e->CounterpartyRef;
  };
  if (t.ID != e->ID && !splitRow(t)) return false;

  std::size_t count = 0;
  std::optional<std::int64_t> sum = 0;
  bool late = false;
  for (std::size_t i : bucket) {
    const domain::Transaction& x = *rows_[i];
    if (!splitRow(x)) continue;
    ++count;
    if (sum) sum = temel::Topla(*sum, x.AmountKurus);
    late = late || matching::DayDiff(x.OccurredAt, e->OccurredAt) > refs_.policy().SplitWindowDays;
  }
  return count >= 2 && sum == e->AmountKurus && late;
}

std::optional<Discrepancy> Classifier::partnerDecision(const domain::Transaction& t) const {
  const auto it = partners_.find(t.ID);
  if (it == partners_.end()) return std::nullopt;
  const std::vector<std::int64_t>& partners = it->second;
  if (partners.size() == 1) {
    const std::int64_t q = partners.front();
    if (partners_.at(q).size() == 1 && !ambiguous(t.ID) && !ambiguous(q) && !hasRival(t, q) &&
        !hasRival(*row(q), t.ID)) {
      Discrepancy timing = rowEntry(t, Timing, 0);
      timing.PartnerID = q;
      return timing;
    }
  }
  return rowEntry(t, Ambiguous, t.AmountKurus);
}

// A rival is any other remaining row on the opposite side that could be the same money,
// at any distance within the horizon.
bool Classifier::hasRival(const domain::Transaction& r, std::int64_t excluded) const {
  for (std::size_t i : byAmount(r)) {
    const domain::Transaction& x = *rows_[i];
    if (x.ID == excluded || !remaining(x) || x.Source.IsExpected() == r.Source.IsExpected())
      continue;
    const bool expected = r.Source.IsExpected();
    if (couldPair(expected ? r : x, expected ? x : r)) return true;
  }
  return false;
}

}  // namespace classification
