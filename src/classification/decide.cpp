#include <chrono>

#include "classification/classifier_ic.h"

namespace classification {
namespace {

std::string_view shortType(const domain::Policy& policy, std::int64_t expected,
                           std::int64_t shortfall) {
  return policy.IsCommission(expected, shortfall) ? Commission : Partial;
}

}  // namespace

Discrepancy rowEntry(const domain::Transaction& t, std::string_view type, std::int64_t delta) {
  return {.TxID = t.ID, .Type = std::string(type), .DeltaKurus = delta};
}

bool Classifier::repeats(const domain::Transaction& t) const {
  const std::size_t at = place(t);
  const Kind kind = kindOf(t);
  for (std::size_t i : byRef(t)) {
    if (i >= at) break;
    if (kinds_[i].source == kind.source && kinds_[i].direction == kind.direction &&
        rows_[i]->AmountKurus == t.AmountKurus)
      return true;
  }
  return false;
}

// The other row t came short of: the expected row carries the shortfall.
std::optional<Discrepancy> Classifier::shortArrival(const domain::Transaction& t) const {
  if (t.AmountKurus <= 0) return std::nullopt;
  const std::uint32_t direction = kindOf(t).direction;
  for (std::size_t i : byRef(t)) {
    const domain::Transaction& x = *rows_[i];
    if (remaining(i) && expectedAt(i) && kinds_[i].direction == direction &&
        x.AmountKurus > t.AmountKurus)
      return rowEntry(t, shortType(refs_.policy(), x.AmountKurus, x.AmountKurus - t.AmountKurus),
                      0);
  }
  return std::nullopt;
}

std::optional<Discrepancy> Classifier::shortfall(const domain::Transaction& t) const {
  const std::uint32_t direction = kindOf(t).direction;
  for (std::size_t i : byRef(t)) {
    const domain::Transaction& x = *rows_[i];
    if (remaining(i) && !expectedAt(i) && kinds_[i].direction == direction && x.AmountKurus > 0 &&
        x.AmountKurus < t.AmountKurus) {
      const std::int64_t missing = t.AmountKurus - x.AmountKurus;
      return rowEntry(t, shortType(refs_.policy(), t.AmountKurus, missing), missing);
    }
  }
  return std::nullopt;
}

// Whether the expected row t has some unmatched row that might still turn out to be its
// money, which makes it "unknown" rather than "missing".
bool Classifier::plausible(const domain::Transaction& t) const {
  const std::uint32_t direction = kindOf(t).direction;
  for (std::size_t i : byRef(t)) {
    if (remaining(i) && !expectedAt(i) && kinds_[i].direction == direction) return true;
  }
  // Rows whose references agree have been found above; any other may lie up to the
  // window before t or up to the horizon after it.
  const std::int64_t window = refs_.policy().MatchWindowDays;
  const std::int64_t horizon = refs_.policy().AmountHorizonDays;
  const temel::Zaman from = t.OccurredAt.Ekle(-std::chrono::hours(24 * (window + 1)));
  for (std::size_t i : since(opposite(t), from)) {
    const domain::Transaction& x = *rows_[i];
    const std::int64_t days = matching::DayDiff(x.OccurredAt, t.OccurredAt);
    const bool earlier = x.OccurredAt < t.OccurredAt;
    if (!earlier && days > horizon) break;
    if (days > (earlier ? window : horizon)) continue;
    if (!refs_.RefConflict(t, x)) return true;
  }
  return false;
}

Discrepancy Classifier::decide(const domain::Transaction& t) const {
  const std::int64_t amount = t.AmountKurus;
  if (inLateSplit(t)) return rowEntry(t, Timing, 0);
  if (repeats(t)) return rowEntry(t, Duplicate, amount);
  if (ambiguous(t.ID)) return rowEntry(t, Ambiguous, amount);
  const Kind kind = kindOf(t);
  if (expectedKind(kind)) {
    if (auto entry = shortfall(t)) return *entry;
    if (auto entry = partnerDecision(t)) return *entry;
    return rowEntry(t, plausible(t) ? Unknown : Missing, amount);
  }
  if (is(kind.direction, debit_)) {
    // A debit whose reference other rows share pays back money that came in before.
    if (byRef(t).size() > 1) return rowEntry(t, Refund, -amount);
    return rowEntry(t, Unknown, amount);
  }
  if (is(kind.direction, credit_)) {
    if (auto entry = shortArrival(t)) return *entry;
    if (auto entry = partnerDecision(t)) return *entry;
  }
  return rowEntry(t, Unknown, amount);
}

}  // namespace classification
