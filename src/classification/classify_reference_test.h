/*
 * Builds the reference classification from a pool rebuilt over the whole book with no IDs excluded
 * (full_), which gives both the book order and the reference conflicts. The IDs still in the
 * caller's pool mark which rows remain. Late partners are kept as uncapped lists keyed by ID. run
 * produces entries in the same order as the indexed Classify: group commissions, unsettled
 * payouts, late pairing, then one decision per remaining row.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "classification/classification.h"
#include "matching/matching.h"

// The classification as a plain walk: every look-up reads the whole book in pool order
// and every late pair is recorded in full. The tests hold the indexed classification
// against it on generated months.
namespace classification::reference {

class plainClassifier {
 public:
  // order_ lists every book row with full_'s expected side first, while remaining_ holds only the
  // IDs of the caller's pool.
  plainClassifier(std::span<const std::int64_t> ambiguous, const matching::Pool& pool,
                  std::span<const domain::Transaction> book)
      : full_(matching::NewPool(book, {}, pool.policy())),
        policy_(pool.policy()),
        ambiguous_(ambiguous.begin(), ambiguous.end()) {
    for (const auto* side : {&full_.expected, &full_.others})
      for (const domain::Transaction* t : *side) order_.push_back(t);
    for (const auto* side : {&pool.expected, &pool.others})
      for (const domain::Transaction* t : *side) remaining_.insert(t->ID);
  }

  std::vector<Discrepancy> run(std::span<const matching::Match> matches,
                               std::span<const std::int64_t> unsettled,
                               const matching::Pool& pool) {
    std::vector<Discrepancy> out;
    for (std::size_t k = 0; k < matches.size(); ++k) {
      if (matches[k].Kind != "group") continue;
      for (std::int64_t id : matches[k].TxIDs) {
        const domain::Transaction* x = row(id);
        if (x != nullptr && x->Source == domain::Marketplace && x->CommissionKurus > 0)
          out.push_back(
              {.MatchIdx = k, .Type = std::string(Commission), .DeltaKurus = x->CommissionKurus});
      }
    }
    for (std::int64_t id : unsettled) {
      const domain::Transaction* x = row(id);
      out.push_back(
          {.TxID = id, .Type = std::string(Unknown), .DeltaKurus = x ? x->AmountKurus : 0});
    }
    // Each remaining expected row is paired with every remaining other-side row of its
    // counterparty, amount and direction that forms a late pair. Both rows record each other, so a
    // list's size is the partner count, with no cap at two.
    for (const domain::Transaction* p : pool.expected) {
      const domain::Transaction& e = *p;
      for (const domain::Transaction* o : byAmount(e)) {
        if (!remaining(*o) || o->Source.IsExpected() || !latePair(e, *o)) continue;
        partners_[e.ID].push_back(o->ID);
        partners_[o->ID].push_back(e.ID);
      }
    }
    for (const auto* side : {&pool.expected, &pool.others})
      for (const domain::Transaction* t : *side) out.push_back(decide(*t));
    return out;
  }

 private:
  using Rows = std::vector<const domain::Transaction*>;

  // Returns the first row in book order with that ID, or nullptr.
  const domain::Transaction* row(std::int64_t id) const {
    for (const domain::Transaction* t : order_)
      if (t->ID == id) return t;
    return nullptr;
  }
  bool remaining(const domain::Transaction& t) const { return remaining_.contains(t.ID); }
  // A row with an empty ExternalRef matches nothing, not even itself. Otherwise the result
  // includes t itself when t is in the book.
  Rows byRef(const domain::Transaction& t) const {
    Rows out;
    for (const domain::Transaction* x : order_)
      if (!t.ExternalRef.empty() && x->ExternalRef == t.ExternalRef &&
          x->CounterpartyRef == t.CounterpartyRef)
        out.push_back(x);
    return out;
  }
  // Takes rows of either side with the same counterparty, amount and direction, t included.
  Rows byAmount(const domain::Transaction& t) const {
    Rows out;
    for (const domain::Transaction* x : order_)
      if (x->CounterpartyRef == t.CounterpartyRef && x->AmountKurus == t.AmountKurus &&
          x->Direction == t.Direction)
        out.push_back(x);
    return out;
  }
  std::int64_t days(const domain::Transaction& a, const domain::Transaction& b) const {
    return matching::DayDiff(a.OccurredAt, b.OccurredAt);
  }
  // An other-side row lying before e by more than the match window, with references that do not
  // agree, cannot be e's money.
  bool tooEarly(const domain::Transaction& e, const domain::Transaction& o) const {
    return o.OccurredAt < e.OccurredAt && days(o, e) > policy_.MatchWindowDays &&
           !matching::RefsAgree(e, o);
  }
  // Pairable when the whole book shows no reference conflict, and either the references agree or
  // the rows are within AmountHorizonDays of each other.
  bool couldPair(const domain::Transaction& e, const domain::Transaction& o) const {
    return !full_.RefConflict(e, o) &&
           (matching::RefsAgree(e, o) || days(o, e) <= policy_.AmountHorizonDays);
  }
  // A late pair is pairable, not too early, and farther apart than the match window. With the
  // default policy, a Psp row at day 0 and a Bank row at day 5 of the same amount qualify.
  bool latePair(const domain::Transaction& e, const domain::Transaction& o) const {
    return couldPair(e, o) && !tooEarly(e, o) && days(o, e) > policy_.MatchWindowDays;
  }

  static Discrepancy entry(const domain::Transaction& t, std::string_view type,
                           std::int64_t delta) {
    return {.TxID = t.ID, .Type = std::string(type), .DeltaKurus = delta};
  }
  // Gives commission when the policy counts this shortfall against the expected amount as
  // commission, otherwise partial.
  std::string_view shortType(std::int64_t expected, std::int64_t shortfall) const {
    return policy_.IsCommission(expected, shortfall) ? Commission : Partial;
  }

  // True when t's reference group has exactly one remaining expected row e, t is e or a remaining
  // bank row with e's direction and counterparty, and those bank rows number at least two, sum
  // exactly to e's amount, and include one beyond the split window. For example, expected 1000 at
  // day 0 with bank rows 600 at day 0 and 400 at day 5 makes all three timing.
  bool lateSplit(const domain::Transaction& t) const {
    const domain::Transaction* e = nullptr;
    int expected = 0;
    for (const domain::Transaction* x : byRef(t)) {
      if (!remaining(*x) || !x->Source.IsExpected()) continue;
      e = x;
      ++expected;
    }
    if (expected != 1) return false;
    const auto splitRow = [&](const domain::Transaction& x) {
      return remaining(x) && x.Source == domain::Bank && x.Direction == e->Direction &&
             x.CounterpartyRef == e->CounterpartyRef;
    };
    if (t.ID != e->ID && !splitRow(t)) return false;
    int count = 0;
    // The sum is 128-bit so that adding many amounts cannot overflow before the comparison.
    __extension__ __int128 sum = 0;
    bool late = false;
    for (const domain::Transaction* x : byRef(t)) {
      if (!splitRow(*x)) continue;
      ++count;
      sum += x->AmountKurus;
      late = late || days(*x, *e) > policy_.SplitWindowDays;
    }
    return count >= 2 && sum == e->AmountKurus && late;
  }

  // Counts remaining opposite-side rows of r's counterparty, amount and direction, other than z,
  // that could pair with r. Whichever of the two is on the expected side is passed as e.
  int rivals(const domain::Transaction& r, std::int64_t z) const {
    int count = 0;
    for (const domain::Transaction* x : byAmount(r)) {
      if (x->ID == z || !remaining(*x) || x->Source.IsExpected() == r.Source.IsExpected()) continue;
      const domain::Transaction& e = r.Source.IsExpected() ? r : *x;
      const domain::Transaction& o = r.Source.IsExpected() ? *x : r;
      if (couldPair(e, o)) ++count;
    }
    return count;
  }

  // Gives timing only when t and its single partner q each have exactly one partner, neither is
  // ambiguous, and neither has a rival. Any other partner count gives ambiguous with the full
  // amount, and no partners gives no decision.
  std::optional<Discrepancy> partnerDecision(const domain::Transaction& t) const {
    const auto p = partners_.find(t.ID);
    if (p == partners_.end()) return std::nullopt;
    if (p->second.size() == 1) {
      const std::int64_t q = p->second.front();
      if (partners_.at(q).size() == 1 && !ambiguous_.contains(t.ID) && !ambiguous_.contains(q) &&
          rivals(t, q) == 0 && rivals(*row(q), t.ID) == 0) {
        Discrepancy timing = entry(t, Timing, 0);
        timing.PartnerID = q;
        return timing;
      }
    }
    return entry(t, Ambiguous, t.AmountKurus);
  }

  // Plausible if a remaining other-side row shares t's reference and direction, or if a remaining
  // same-amount row could pair with t without being too early.
  bool plausible(const domain::Transaction& t) const {
    for (const domain::Transaction* x : byRef(t))
      if (remaining(*x) && !x->Source.IsExpected() && x->Direction == t.Direction) return true;
    for (const domain::Transaction* x : byAmount(t))
      if (remaining(*x) && !x->Source.IsExpected() && couldPair(t, *x) && !tooEarly(t, *x))
        return true;
    return false;
  }

  // The order of the checks matters: a late split wins over a duplicate, which wins over the rival
  // map, so an ambiguous row in a split still gets timing. A duplicate is a row preceded in its
  // reference group by one with the same source, direction and amount, so the first such row falls
  // through.
  Discrepancy decide(const domain::Transaction& t) const {
    const std::int64_t a = t.AmountKurus;
    if (lateSplit(t)) return entry(t, Timing, 0);
    for (const domain::Transaction* x : byRef(t)) {
      if (x->ID == t.ID) break;
      if (x->Source == t.Source && x->Direction == t.Direction && x->AmountKurus == a)
        return entry(t, Duplicate, a);
    }
    if (ambiguous_.contains(t.ID)) return entry(t, Ambiguous, a);
    // An other-side debit sharing its reference with another row is a refund with the delta
    // negated, so 500 gives -500.
    if (!t.Source.IsExpected() && t.Direction == domain::Debit)
      return byRef(t).size() > 1 ? entry(t, Refund, -a) : entry(t, Unknown, a);
    // For a credit short of a larger remaining expected row of its reference, the delta here is 0
    // because the expected row carries the gap.
    if (!t.Source.IsExpected() && t.Direction == domain::Credit) {
      for (const domain::Transaction* x : byRef(t)) {
        if (remaining(*x) && x->Source.IsExpected() && x->Direction == t.Direction && a > 0 &&
            x->AmountKurus > a)
          return entry(t, shortType(x->AmountKurus, x->AmountKurus - a), 0);
      }
      if (auto d = partnerDecision(t)) return *d;
      return entry(t, Unknown, a);
    }
    if (!t.Source.IsExpected()) return entry(t, Unknown, a);
    // An expected row with a smaller positive other-side row of its reference carries the gap, so
    // 1000 against 630 gives 370, typed by the policy.
    for (const domain::Transaction* x : byRef(t)) {
      if (remaining(*x) && !x->Source.IsExpected() && x->Direction == t.Direction &&
          x->AmountKurus > 0 && x->AmountKurus < a)
        return entry(t, shortType(a, a - x->AmountKurus), a - x->AmountKurus);
    }
    if (auto d = partnerDecision(t)) return *d;
    return entry(t, plausible(t) ? Unknown : Missing, a);
  }

  matching::Pool full_;
  domain::Policy policy_;
  std::set<std::int64_t> ambiguous_;
  std::set<std::int64_t> remaining_;
  Rows order_;
  std::map<std::int64_t, std::vector<std::int64_t>> partners_;
};

// full_ is rebuilt from book, and pool only tells which rows remain and which ones get decisions.
inline std::vector<Discrepancy> Classify(std::span<const matching::Match> matches,
                                         std::span<const std::int64_t> unsettled,
                                         std::span<const std::int64_t> ambiguous,
                                         const matching::Pool& pool,
                                         std::span<const domain::Transaction> book) {
  return plainClassifier(ambiguous, pool, book).run(matches, unsettled, pool);
}

}  // namespace classification::reference
