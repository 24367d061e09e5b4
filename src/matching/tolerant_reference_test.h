/*
 * Performs the tolerant stage as a plain walk, to check the indexed call against it. Each left row
 * is tested against every right row: the left rows are the pool's expected rows followed by copies
 * of the open payouts. run makes pass 0 and then pass 1. Each pass counts admitted candidates on
 * both ends and pairs only rows whose count is exactly 1. run then records the contest from what
 * is still unused, and only after that removes the taken positions from the pool. Positions
 * therefore stay valid throughout, and the used flags are all the state that the passes share.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "matching/matching.h"
#include "matching/stages_ic.h"

// The tolerant stage as a plain walk: every left row meets every row of the pool and
// keeps those that pass the tests, and the counters count every admitted candidate.
// No index, no cut-off; the tests hold the stage against it on generated months.
namespace matching::reference {

class plainTolerant {
 public:
  explicit plainTolerant(Pool& pool)
      : pool_(pool),
        policy_(pool.policy()),
        n_(pool.expected.size()),
        usedRight_(pool.others.size()) {
    // Joined payouts are settled and take no part. Each open payout's slot is kept beside its copy
    // so that pair can mark it joined.
    for (std::size_t k = 0; k < pool.payouts().size(); ++k) {
      if (pool.payouts()[k].joined) continue;
      open_.push_back(*pool.payouts()[k].tx);
      slots_.push_back(k);
    }
    // Left positions from n_ on are the open payouts, so one set of used flags covers both kinds
    // of left row.
    usedLeft_.assign(n_ + open_.size(), false);
  }

  TolerantResult run() {
    TolerantResult out;
    for (int pass = 0; pass <= 1; ++pass) matchPass(pass, out.matches);
    // The contest is read after both passes. Used rows get empty candidate lists and used partners
    // are skipped, so only unmatched rows appear in it. A kind 2 candidate, which no pass admits,
    // is still recorded.
    for (std::size_t i = 0; i < usedLeft_.size(); ++i) {
      for (const cand& c : candidates(i))
        add(out.contest, leftRow(i).ID, c.left ? pool_.expected[c.j]->ID : pool_.others[c.j]->ID);
    }
    // Positions are gathered in pairing order and sorted before remove gets them. Nothing leaves
    // the pool before this point, so every i and j of the passes keeps naming the same row.
    std::ranges::sort(takenLeft_);
    std::ranges::sort(takenRight_);
    pool_.expected = remove(std::move(pool_.expected), takenLeft_);
    pool_.others = remove(std::move(pool_.others), takenRight_);
    return out;
  }

 private:
  // j is a right position, or an expected position when left is set.
  struct cand {
    std::size_t j;
    bool left;
    int kind;
    bool usable;
    std::int64_t delta;
    std::int64_t days;
  };

  const domain::Transaction& leftRow(std::size_t i) const {
    return i < n_ ? *pool_.expected[i] : open_[i - n_];
  }

  std::vector<cand> candidates(std::size_t i) const {
    std::vector<cand> out;
    if (usedLeft_[i]) return out;
    const std::int64_t window = policy_.MatchWindowDays;
    // An open payout meets bank credits of exactly its amount. Its kind rests on payoutRefsAgree
    // alone, and whether it may pair rests on its slot being pairable.
    if (i >= n_) {
      const domain::Transaction& x = open_[i - n_];
      const bool pairable = pool_.payouts()[slots_[i - n_]].pairable;
      for (std::size_t j = 0; j < pool_.others.size(); ++j) {
        const domain::Transaction& b = *pool_.others[j];
        if (b.Source != domain::Bank || b.Direction != domain::Credit ||
            b.AmountKurus != x.AmountKurus)
          continue;
        const std::int64_t days = DayDiff(b.OccurredAt, x.OccurredAt);
        if (usedRight_[j] || days > window || pool_.payoutConflict(x, b)) continue;
        out.push_back({j, false, payoutRefsAgree(x, b) ? 0 : 1, pairable, 0, days});
      }
      return out;
    }
    const domain::Transaction& t = *pool_.expected[i];
    const std::int64_t limit = policy_.TolerantLimit(t.AmountKurus);
    for (std::size_t j = 0; j < pool_.others.size(); ++j) {
      const domain::Transaction& o = *pool_.others[j];
      if (o.Source != domain::Bank || o.CounterpartyRef != t.CounterpartyRef ||
          o.Direction != t.Direction)
        continue;
      const std::int64_t delta = std::abs(o.AmountKurus - t.AmountKurus);
      const std::int64_t days = DayDiff(o.OccurredAt, t.OccurredAt);
      if (usedRight_[j] || days > window || delta > limit || pool_.RefConflict(t, o)) continue;
      const bool agree = RefsAgree(t, o);
      // Kind 0 when references agree, else 1 for an equal amount and 2 for a difference within the
      // limit; kind 2 is never usable. Example: 1 000 000 against 999 500 with agreeing references
      // gives delta 500, kind 0, usable; without references the same pair is kind 2.
      out.push_back({j, false, agree ? 0 : delta == 0 ? 1 : 2, agree || delta == 0, delta, days});
    }
    // Only a nonzero credit looks for reversing debits. Debits must be positive and of equal
    // amount, so a negative credit finds none.
    if (t.Direction != domain::Credit || t.AmountKurus == 0) return out;
    for (std::size_t j = 0; j < n_; ++j) {
      const domain::Transaction& u = *pool_.expected[j];
      if (u.Direction != domain::Debit || u.AmountKurus <= 0 ||
          u.CounterpartyRef != t.CounterpartyRef || u.AmountKurus != t.AmountKurus)
        continue;
      const std::int64_t days = DayDiff(u.OccurredAt, t.OccurredAt);
      if (usedLeft_[j] || days > window) continue;
      const bool agree = RefsAgree(t, u);
      // Disagreeing references still admit a reversal when both rows carry none, but only as an
      // unusable kind 1.
      if (!agree && !(t.ExternalRef.empty() && u.ExternalRef.empty())) continue;
      out.push_back({j, true, agree ? 0 : 1, agree, 0, days});
    }
    return out;
  }

  // d is the signed offset that dayOffset gives. It may reach the window on the negative side and
  // the horizon on the positive side.
  bool inPayoutWindow(const domain::Transaction& x, const domain::Transaction& b) const {
    const std::int64_t d = dayOffset(x.OccurredAt, b.OccurredAt);
    return -policy_.MatchWindowDays <= d && d <= policy_.AmountHorizonDays;
  }

  // Looks over the horizon, not the window, so a row that is no candidate can still block the
  // pair. A rival is any of these: another unused bank row of left row i's exact amount; another
  // unused expected row of the candidate's party and amount; or, for a credit candidate, another
  // open payout of its amount. Rows that conflict by reference do not count. Reversal candidates
  // never reach here.
  bool hasRival(std::size_t i, const cand& c) const {
    const std::int64_t horizon = policy_.AmountHorizonDays;
    const domain::Transaction& o = *pool_.others[c.j];
    for (std::size_t r = 0; r < pool_.others.size(); ++r) {
      const domain::Transaction& b = *pool_.others[r];
      if (r == c.j || usedRight_[r] || b.Source != domain::Bank) continue;
      if (i < n_) {
        const domain::Transaction& t = *pool_.expected[i];
        if (b.CounterpartyRef == t.CounterpartyRef && b.Direction == t.Direction &&
            b.AmountKurus == t.AmountKurus && DayDiff(b.OccurredAt, t.OccurredAt) <= horizon &&
            !pool_.RefConflict(t, b))
          return true;
      } else {
        const domain::Transaction& x = open_[i - n_];
        if (b.Direction == domain::Credit && b.AmountKurus == x.AmountKurus &&
            inPayoutWindow(x, b) && !pool_.payoutConflict(x, b))
          return true;
      }
    }
    for (std::size_t q = 0; q < n_; ++q) {
      const domain::Transaction& e = *pool_.expected[q];
      if (q != i && !usedLeft_[q] && e.CounterpartyRef == o.CounterpartyRef &&
          e.Direction == o.Direction && e.AmountKurus == o.AmountKurus &&
          DayDiff(e.OccurredAt, o.OccurredAt) <= horizon && !pool_.RefConflict(e, o))
        return true;
    }
    if (o.Direction != domain::Credit) return false;
    for (std::size_t k = 0; k < open_.size(); ++k) {
      const domain::Transaction& x = open_[k];
      if (n_ + k != i && !usedLeft_[n_ + k] && x.AmountKurus == o.AmountKurus &&
          inPayoutWindow(x, o) && !pool_.payoutConflict(x, o))
        return true;
    }
    return false;
  }

  // Example: 2 days apart and 5 bp off scores 10000 - 200 - 5 = 9795. The result never drops below
  // 0.
  static std::int64_t score(std::int64_t days, std::int64_t deltaBP = 0) {
    return std::max<std::int64_t>(0, 10000 - 100 * days - deltaBP);
  }

  void matchPass(int pass, std::vector<Match>& matches) {
    // Degrees are counted once per pass, before any pairing, from every admitted candidate, usable
    // or not, on both ends. A debit's degL adds its own bank candidates to the credits that name
    // it.
    std::vector<int> degL(usedLeft_.size());
    std::vector<int> degR(usedRight_.size());
    for (std::size_t i = 0; i < usedLeft_.size(); ++i) {
      for (const cand& c : candidates(i)) {
        if (c.kind > pass) continue;
        ++degL[i];
        ++(c.left ? degL : degR)[c.j];
      }
    }
    for (std::size_t i = 0; i < usedLeft_.size(); ++i) {
      // With exactly one admitted candidate, the first admitted entry of the list is the one that
      // was counted.
      if (degL[i] != 1) continue;
      for (const cand& c : candidates(i)) {
        if (c.kind > pass) continue;
        // An unusable sole candidate blocks the row rather than being skipped.
        if (!c.usable) break;
        if (c.left) {
          // The debit needs degree 1 too, meaning no bank candidate of its own and no other credit
          // naming it.
          if (degL[c.j] == 1) matches.push_back(reverse(i, c));
          break;
        }
        // Agreeing references pair on uniqueness alone; an equal amount also needs no rival within
        // the horizon.
        if (degR[c.j] != 1 || (c.kind != 0 && hasRival(i, c))) break;
        matches.push_back(pair(i, c));
        break;
      }
    }
  }

  Match pair(std::size_t i, const cand& c) {
    usedLeft_[i] = true;
    usedRight_[c.j] = true;
    takenRight_.push_back(c.j);
    const domain::Transaction& o = *pool_.others[c.j];
    if (i < n_) {
      const domain::Transaction& t = *pool_.expected[i];
      takenLeft_.push_back(i);
      // Amounts of 0 or below skip BasisPoints and lose nothing for the amount, so 0 paired with 0
      // scores on days alone.
      const std::int64_t deltaBP =
          t.AmountKurus > 0 ? domain::BasisPoints(c.delta, t.AmountKurus) : 0;
      return {.Kind = "tolerant", .ScoreBP = score(c.days, deltaBP), .TxIDs = {t.ID, o.ID}};
    }
    const domain::Transaction& x = open_[i - n_];
    // A joined slot is left out of the open payouts of any later call. The payout's marketplace
    // row among the others leaves with the bank row.
    pool_.payouts()[slots_[i - n_]].joined = true;
    for (std::size_t r = 0; r < pool_.others.size(); ++r) {
      if (pool_.others[r]->ID == x.ID && pool_.others[r]->Source == domain::Marketplace)
        takenRight_.push_back(r);
    }
    return {.Kind = "payout", .ScoreBP = score(c.days), .TxIDs = {x.ID, o.ID}};
  }

  // Both rows are expected rows, so both go to takenLeft_; the score counts days only.
  Match reverse(std::size_t i, const cand& c) {
    usedLeft_[i] = true;
    usedLeft_[c.j] = true;
    takenLeft_.push_back(i);
    takenLeft_.push_back(c.j);
    return {.Kind = "reversal",
            .ScoreBP = score(c.days),
            .TxIDs = {pool_.expected[i]->ID, pool_.expected[c.j]->ID}};
  }

  Pool& pool_;
  domain::Policy policy_;
  std::size_t n_;
  std::vector<domain::Transaction> open_;
  std::vector<std::size_t> slots_;
  std::vector<bool> usedLeft_;
  std::vector<bool> usedRight_;
  std::vector<std::size_t> takenLeft_;
  std::vector<std::size_t> takenRight_;
};

// Each call builds a fresh walker, so nothing but the pool carries over between calls.
inline TolerantResult MatchTolerant(Pool& pool) { return plainTolerant(pool).run(); }

}  // namespace matching::reference
