/*
 * Exercises Pool as NewPool builds it from test rows, excluded IDs and a policy. It covers how
 * rows split into expected and other lists with excluded IDs dropped, and which marketplace rows
 * get payout slots and how settlePayout marks them. It also checks how a pool finds its rows by
 * address when a copy with a derived reference replaces a book row, and how RefConflict and
 * payoutConflict decide from reference sets built over the whole book, excluded rows included.
 */
#include "matching/pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "matching/rows_test.h"

namespace matching {
namespace {

using namespace testrows;
using domain::Transaction;

// Reads the transaction ID behind each payout slot in the order pool.payouts() gives them, so slot
// order compares as a plain list.
std::vector<std::int64_t> slotIDs(const Pool& pool) {
  std::vector<std::int64_t> out;
  for (const payoutSlot& slot : pool.payouts()) out.push_back(slot.tx->ID);
  return out;
}

// Rows 5 (bank) and 6 (psp) are excluded, so neither list holds them, while row 7, neither psp,
// bank nor marketplace, still lands among the others.
TEST(NewPool, SplitsExpectedFromOtherRowsInPoolOrderWithoutTheExcluded) {
  const std::vector<Transaction> rows{
      row(1, domain::Bank, "B", 100, at(2)),
      row(2, domain::Psp, "A", 100, at(1)),
      row(3, domain::Marketplace, "M", 50, at(0)),
      row(4, domain::Psp, "A", 100, at(0)),
      row(5, domain::Bank, "B", 100, at(1)),
      row(6, domain::Psp, "C", 100, at(0)),
      row(7, domain::SourceType{"other"}, "", 1, at(0)),
  };
  const Pool pool = NewPool(rows, IDSet{5, 6}, domain::DefaultPolicy());
  // Only psp rows are expected, and row 4 (at 0) comes before row 2 (at 1), the reverse of input
  // order.
  EXPECT_EQ(ids(pool.expected), (std::vector<std::int64_t>{4, 2}));
  // 7, 3, 1 is neither input nor ID order, so this pins the pool's exact order.
  EXPECT_EQ(ids(pool.others), (std::vector<std::int64_t>{7, 3, 1}));
  EXPECT_EQ(pool.policy(), domain::DefaultPolicy());
}

// Only rows 1 and 4 are marketplace credits above zero and not excluded: row 2 is zero, row 3 a
// debit, row 5 a bank row, row 6 excluded.
TEST(NewPool, PayoutSlotsOnlyForMarketplaceCreditsAboveZero) {
  const std::vector<Transaction> rows{
      row(1, domain::Marketplace, "", 500, at(3)),
      row(2, domain::Marketplace, "", 0, at(0)),
      row(3, domain::Marketplace, "", 500, at(0), domain::Debit),
      row(4, domain::Marketplace, "", 700, at(1)),
      row(5, domain::Bank, "", 500, at(0)),
      row(6, domain::Marketplace, "", 900, at(0)),
  };
  Pool pool = NewPool(rows, IDSet{6}, domain::DefaultPolicy());
  // Slot order follows time: row 4 (at 1) before row 1 (at 3).
  EXPECT_EQ(slotIDs(pool), (std::vector<std::int64_t>{4, 1}));

  // Settling IDs that own no slot, the debit 3 and the excluded 6, must leave every slot neither
  // pairable nor joined.
  pool.settlePayout(3);
  pool.settlePayout(6);
  for (const payoutSlot& slot : pool.payouts()) EXPECT_FALSE(slot.pairable || slot.joined);
  // Settling row 1 marks only its own slot, the second, pairable.
  pool.settlePayout(1);
  EXPECT_FALSE(pool.payouts()[0].pairable);
  EXPECT_TRUE(pool.payouts()[1].pairable);
}

// The pool holds three addresses. The copy replaces book[1]. book[2] is left out. elsewhere equals
// book[0] by value but lives at another address.
TEST(NewPool, FindsItsRowsInTheBookAndAmongTheCopiesByTheirAddress) {
  std::vector<Transaction> book{
      row(1, domain::Psp, "A", 100, at(0)),
      row(2, domain::Bank, "", 100, at(1)),
      row(3, domain::Bank, "A", 100, at(2)),
      row(4, domain::Marketplace, "M", 70, at(3)),
  };
  book[2].Currency = "USD";
  // Row 2 takes a derived reference: its copy stands in for it.
  std::vector<Transaction> copies{book[1]};
  copies[0].ExternalRef = "A";
  const Transaction elsewhere = book[0];
  Pool pool = NewPool(BookRows{.book = book, .copies = copies},
                      PoolRows{&book[0], &copies[0], &book[3]}, {}, domain::DefaultPolicy());
  struct Case {
    const char* name;
    const Transaction* row;
    std::size_t want;
  };
  // rows().size(), one past the last position, is the answer for a row the pool does not hold.
  const std::size_t outside = pool.rows().size();
  const Case cases[] = {
      {"the first row of the book", &book[0], 0},
      {"a copy", &copies[0], 1},
      {"a later row of the book", &book[3], 2},
      {"the row a copy stands in for", &book[1], outside},
      {"a row of another currency", &book[2], outside},
      {"an equal row elsewhere", &elsewhere, outside},
  };
  for (const Case& c : cases) {
    // Positions follow the address: an equal value elsewhere, or the book row its copy replaced,
    // is outside.
    EXPECT_EQ(pool.positionOf(*c.row), c.want) << c.name;
    // Keys read by position and keys found by value agree.
    const RowKeys::Ids got = pool.keysOf(*c.row);
    const RowKeys::Ids want = pool.keys().find(*c.row);
    EXPECT_EQ(got.ref, want.ref) << c.name;
    EXPECT_EQ(got.amount, want.amount) << c.name;
  }
  // The copy's derived reference is the one the pool knows: the expected row's
  // reference is carried by another row, the original without it is not.
  EXPECT_TRUE(pool.RefConflict(book[0], book[1]));
  EXPECT_NE(pool.keysOf(copies[0]).ref, RowKeys::kNone);
  EXPECT_EQ(pool.keysOf(book[1]).ref, RowKeys::kNone);
  // book[3], a marketplace credit of 70, is the only slot, and settlePayout finds it by its ID, 4.
  ASSERT_EQ(pool.payouts().size(), 1U);
  EXPECT_EQ(pool.payouts()[0].tx, &book[3]);
  pool.settlePayout(4);
  EXPECT_TRUE(pool.payouts()[0].pairable);
}

// Each case builds a pool over its book plus the two rows asked about, nothing excluded. Every
// true case has a further book row carrying one side's reference under the same counterparty while
// the other side has none.
TEST(RefConflict, ReferencesContradictOnlyThroughTheSets) {
  const Transaction e = row(1, domain::Psp, "R1", 100, at(0));
  const Transaction eNoRef = row(2, domain::Psp, "", 100, at(0));
  struct Case {
    const char* name;
    std::vector<Transaction> book;  // besides the two rows asked about
    Transaction expected;
    Transaction other;
    bool want;
  };
  const Case cases[] = {
      {"no references anywhere", {}, eNoRef, row(9, domain::Bank, "", 100, at(0)), false},
      {"agreeing references",
       {row(8, domain::Bank, "R1", 1, at(5))},
       e,
       row(9, domain::Bank, "R1", 100, at(0)),
       false},
      {"another row carries e's reference",
       {row(8, domain::Bank, "R1", 1, at(5))},
       e,
       row(9, domain::Bank, "", 100, at(0)),
       true},
      {"e's reference under another counterparty",
       {row(8, domain::Bank, "R1", 1, at(5), domain::Credit, "iyzico")},
       e,
       row(9, domain::Bank, "", 100, at(0)),
       false},
      {"an expected row carries o's reference",
       {row(8, domain::Psp, "R2", 1, at(5))},
       eNoRef,
       row(9, domain::Bank, "R2", 100, at(0)),
       true},
      {"the same reference of two counterparties",
       {},
       e,
       row(9, domain::Bank, "R1", 100, at(0), domain::Credit, "hepsiburada"),
       false},
      {"a marketplace row carries the bank row's reference",
       {row(8, domain::Marketplace, "R3", 1, at(5), domain::Credit, "hepsiburada")},
       eNoRef,
       row(9, domain::Bank, "R3", 100, at(0)),
       true},
      {"a marketplace row does not contradict another marketplace row",
       {row(8, domain::Marketplace, "R3", 1, at(5), domain::Credit, "hepsiburada")},
       eNoRef,
       row(9, domain::Marketplace, "R3", 100, at(0)),
       false},
  };
  for (const Case& c : cases) {
    std::vector<Transaction> book = c.book;
    book.push_back(c.expected);
    book.push_back(c.other);
    const Pool pool = NewPool(book, {}, domain::DefaultPolicy());
    EXPECT_EQ(pool.RefConflict(c.expected, c.other), c.want) << c.name;
  }
}

// Row 10 is excluded and missing from others, yet its R1 under the default counterparty still
// drives the conflicts below.
TEST(RefConflict, AFixedRowKeepsItsReferenceInTheSets) {
  const Transaction fixed = row(10, domain::Bank, "R1", 100, at(0));
  const Transaction e = row(1, domain::Psp, "R1", 100, at(0));
  const Transaction other = row(2, domain::Bank, "R2", 100, at(0));
  const Transaction agreeing = row(3, domain::Bank, "R1", 100, at(1));
  const Transaction noRef = row(4, domain::Bank, "", 100, at(1));
  // The agreeing row is asked about but kept out of the book: only the fixed row can
  // put (trendyol, R1) into the sets.
  const std::vector<Transaction> book = {fixed, e, other, noRef};
  const Pool pool = NewPool(book, IDSet{10}, domain::DefaultPolicy());
  EXPECT_EQ(ids(pool.others), (std::vector<std::int64_t>{2, 4}));
  // The fixed row holds R1, so e's R1 against other's R2 conflicts.
  EXPECT_TRUE(pool.RefConflict(e, other));
  // noRef lacks the R1 the fixed row carries, so this conflicts too.
  EXPECT_TRUE(pool.RefConflict(e, noRef));
  // Same reference, same counterparty: the references agree.
  EXPECT_FALSE(pool.RefConflict(e, agreeing));
}

// Payout agreement ignores the counterparty. A bank row carrying the payout's reference conflicts
// under any counterparty, but an expected row carrying the bank row's reference conflicts only
// under the same counterparty.
TEST(PayoutConflict, ReferencesContradictOnlyThroughTheSets) {
  const Transaction x = row(1, domain::Marketplace, "P1", 500, at(0));
  const Transaction xNoRef = row(2, domain::Marketplace, "", 500, at(0));
  struct Case {
    const char* name;
    std::vector<Transaction> book;
    Transaction payout;
    Transaction bank;
    bool want;
  };
  const Case cases[] = {
      {"no references anywhere", {}, xNoRef, row(9, domain::Bank, "", 500, at(1)), false},
      {"agreeing references across counterparties",
       {},
       x,
       row(9, domain::Bank, "P1", 500, at(1), domain::Credit, "bank-side"),
       false},
      {"another bank row carries the payout's reference",
       {row(8, domain::Bank, "P1", 1, at(5), domain::Credit, "iyzico")},
       x,
       row(9, domain::Bank, "", 500, at(1)),
       true},
      {"a marketplace row carries the bank row's reference",
       {row(8, domain::Marketplace, "P2", 1, at(5))},
       xNoRef,
       row(9, domain::Bank, "P2", 500, at(1)),
       true},
      {"an expected row carries the bank row's key",
       {row(8, domain::Psp, "E1", 1, at(5))},
       xNoRef,
       row(9, domain::Bank, "E1", 500, at(1)),
       true},
      {"an expected row carries the reference of another counterparty",
       {row(8, domain::Psp, "E1", 1, at(5), domain::Credit, "iyzico")},
       xNoRef,
       row(9, domain::Bank, "E1", 500, at(1)),
       false},
  };
  for (const Case& c : cases) {
    std::vector<Transaction> book = c.book;
    book.push_back(c.payout);
    book.push_back(c.bank);
    const Pool pool = NewPool(book, {}, domain::DefaultPolicy());
    EXPECT_EQ(pool.payoutConflict(c.payout, c.bank), c.want) << c.name;
  }
}

}  // namespace
}  // namespace matching
