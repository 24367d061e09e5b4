#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "domain/domain.h"
#include "matching/match.h"
#include "matching/pool.h"
#include "temel/zaman.h"

namespace matching {
inline void PrintTo(const Match& m, std::ostream* os) {
  *os << m.Kind << " " << m.ScoreBP << " " << ::testing::PrintToString(m.TxIDs);
}
}  // namespace matching

// Rows for the matching tests: one currency, dates counted in days from 1 October 2026.
namespace matching::testrows {

inline temel::Zaman at(int day, int hour = 0, int minute = 0) {
  return temel::Zaman::Tarih(2026, 10, 1 + day, hour, minute, 0, 0, temel::UTC);
}

inline domain::Transaction row(std::int64_t id, const domain::SourceType& source, std::string ref,
                               std::int64_t amount, temel::Zaman when,
                               const domain::Direction& direction = domain::Credit,
                               std::string counterparty = "trendyol") {
  domain::Transaction t;
  t.ID = id;
  t.Source = source;
  t.ExternalRef = std::move(ref);
  t.CounterpartyRef = std::move(counterparty);
  t.AmountKurus = amount;
  t.Currency = "TRY";
  t.OccurredAt = when;
  t.Direction = direction;
  t.Status = domain::Unmatched;
  return t;
}

inline domain::Transaction described(domain::Transaction t, std::string narrative) {
  t.Narrative = std::move(narrative);
  return t;
}

// A marketplace payout credit: its gross amount, the commission withheld, the rest paid.
inline domain::Transaction payoutRow(std::int64_t id, std::string ref, std::int64_t gross,
                                     std::int64_t commission, temel::Zaman when) {
  domain::Transaction t = row(id, domain::Marketplace, std::move(ref), gross - commission, when);
  t.GrossKurus = gross;
  t.CommissionKurus = commission;
  return t;
}

// Matches as the stages make them.
inline Match exact(std::int64_t e, std::int64_t o) {
  return {.Kind = "exact", .ScoreBP = 10000, .TxIDs = {e, o}};
}

inline Match tolerant(std::int64_t e, std::int64_t o, std::int64_t score) {
  return {.Kind = "tolerant", .ScoreBP = score, .TxIDs = {e, o}};
}

inline Match reversal(std::int64_t credit, std::int64_t debit, std::int64_t score) {
  return {.Kind = "reversal", .ScoreBP = score, .TxIDs = {credit, debit}};
}

inline Match manual(std::vector<std::int64_t> ids) {
  return {.Kind = "manual", .ScoreBP = 10000, .TxIDs = std::move(ids)};
}

inline PoolRows pointers(std::span<const domain::Transaction> rows) {
  PoolRows out;
  for (const domain::Transaction& t : rows) out.push_back(&t);
  return out;
}

inline std::vector<std::int64_t> ids(const PoolRows& rows) {
  std::vector<std::int64_t> out;
  for (const domain::Transaction* t : rows) out.push_back(t->ID);
  return out;
}

// One stage run on a pool built directly from the book under the default policy: the
// matches it returns and the IDs it leaves in the pool, in pool order.
struct StageCase {
  const char* name;
  std::vector<domain::Transaction> book;
  std::vector<Match> want;
  std::vector<std::int64_t> expectedLeft;
  std::vector<std::int64_t> othersLeft;
};

template <class Stage>
void runStageCases(Stage stage, std::span<const StageCase> cases) {
  for (const StageCase& c : cases) {
    Pool pool = NewPool(c.book, {}, domain::DefaultPolicy());
    EXPECT_EQ(stage(pool), c.want) << c.name;
    EXPECT_EQ(ids(pool.expected), c.expectedLeft) << c.name;
    EXPECT_EQ(ids(pool.others), c.othersLeft) << c.name;
  }
}

}  // namespace matching::testrows
