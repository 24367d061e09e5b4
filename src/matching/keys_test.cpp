/*
 * Checks RowKeys on rows that each differ from another in one field, comparing the constructor's
 * numbers with those from find. It then checks the numbering order over thousands of rows, and how
 * KeyBuckets groups positions.
 */
#include "matching/keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "matching/rows_test.h"

namespace matching {
namespace {

using domain::Bank;
using domain::Credit;
using domain::Debit;
using domain::Psp;
using testrows::at;
using testrows::row;

constexpr std::uint32_t kNone = RowKeys::kNone;

TEST(RowKeys, RowsShareAKeyExactlyWhenTheirFieldsAgree) {
  const std::vector<domain::Transaction> rows = {
      row(1, Psp, "R1", 100, at(0)),
      row(2, Bank, "R1", 100, at(3)),                    // same keys as row 1
      row(3, Bank, "R1", 100, at(0), Debit),             // other direction
      row(4, Bank, "R1", 100, at(0), Credit, "iyzico"),  // other counterparty
      row(5, Bank, "", 100, at(0)),                      // no reference
      row(6, Bank, "trendyol", 7, at(0)),                // a reference that is also a party
  };
  const RowKeys keys(testrows::pointers(rows));
  struct want {
    std::uint32_t ref, refText, party, partyRef, amount, mirror, source, direction;
  };
  // Texts are numbered trendyol, credit, psp, R1, bank, debit, iyzico.
  const std::vector<want> wanted = {
      {0, 3, 0, 0, 0, 1, 2, 1},
      {0, 3, 0, 0, 0, 1, 4, 1},
      {0, 3, 1, 1, 1, 0, 4, 5},
      {1, 3, 2, 2, 2, kNone, 4, 1},
      {kNone, kNone, 0, kNone, 0, 1, 4, 1},
      {2, 0, 0, 3, 3, kNone, 4, 1},
  };
  // Rows 1 and 3, amounts 0 and 1, share counterparty and amount with opposite directions, so each
  // is the other's mirror. Neither row 4 nor row 6 has a debit twin, so their mirrors are kNone.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const RowKeys::Ids& ids = keys.at(i);
    EXPECT_EQ(ids.ref, wanted[i].ref);
    EXPECT_EQ(ids.refText, wanted[i].refText);
    EXPECT_EQ(ids.party, wanted[i].party);
    EXPECT_EQ(ids.partyRef, wanted[i].partyRef);
    EXPECT_EQ(ids.amount, wanted[i].amount);
    EXPECT_EQ(ids.mirror, wanted[i].mirror);
    // find must agree with the constructor for every row of the book.
    const RowKeys::Ids found = keys.find(rows[i]);
    EXPECT_EQ(found.ref, ids.ref);
    EXPECT_EQ(found.refText, ids.refText);
    EXPECT_EQ(found.party, ids.party);
    EXPECT_EQ(found.partyRef, ids.partyRef);
    EXPECT_EQ(found.amount, ids.amount);
    EXPECT_EQ(found.mirror, ids.mirror);
    EXPECT_EQ(keys.kindAt(i).source, wanted[i].source);
    EXPECT_EQ(keys.kindAt(i).direction, wanted[i].direction);
    EXPECT_EQ(keys.findKind(rows[i]).source, wanted[i].source);
    EXPECT_EQ(keys.findKind(rows[i]).direction, wanted[i].direction);
  }
  EXPECT_EQ(keys.sourceNumber(Psp), 2U);
  EXPECT_EQ(keys.sourceNumber(domain::Marketplace), kNone);
  EXPECT_EQ(keys.directionNumber(Debit), 5U);
  // Three references: (trendyol, R1), (iyzico, R1) and (trendyol, trendyol); row 3's debit adds a
  // fourth party reference to the first.
  EXPECT_EQ(keys.refCount(), 3U);
  EXPECT_EQ(keys.partyRefCount(), 4U);
  EXPECT_EQ(keys.amountCount(), 4U);

  // Keys that no row has are not found, even when each of their texts is known.
  const RowKeys::Ids stranger = keys.find(row(9, Bank, "R1", 5, at(0), Debit, "iyzico"));
  // iyzico has only a credit row, so the debit party and the keys built on it are absent, while
  // (iyzico, R1) is reference 1 from row 4.
  EXPECT_EQ(stranger.ref, 1U);
  EXPECT_EQ(stranger.party, kNone);
  EXPECT_EQ(stranger.partyRef, kNone);
  EXPECT_EQ(stranger.amount, kNone);
  EXPECT_EQ(keys.find(row(9, Bank, "", 5, at(0), Debit)).party, 1U);
  EXPECT_EQ(keys.find(row(9, Bank, "R2", 100, at(0))).ref, kNone);
  // An unknown counterparty text ends the look-up before the amount table is asked.
  EXPECT_EQ(keys.findAmount("paytr", Credit, 100), kNone);
  EXPECT_EQ(keys.findAmount("iyzico", Credit, 100), 2U);
}

TEST(RowKeys, ManyKeysKeepTheirNumbersAsTheTablesGrow) {
  std::vector<domain::Transaction> rows;
  // Reference i % 2500 and amount i % 700 first appear at row i, so the numbers must equal those
  // remainders.
  for (std::int64_t i = 0; i < 5000; ++i)
    rows.push_back(row(i, Bank, "REF" + std::to_string(i % 2500), i % 700, at(0)));
  const RowKeys keys(testrows::pointers(rows));
  EXPECT_EQ(keys.refCount(), 2500U);
  EXPECT_EQ(keys.amountCount(), 700U);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(keys.at(i).ref, i % 2500);
    EXPECT_EQ(keys.at(i).amount, i % 700);
    EXPECT_EQ(keys.find(rows[i]).ref, i % 2500);
  }
}

TEST(KeyBuckets, GroupsPositionsInTheirOrder) {
  // Count 4, with no position for keys 1 or 3: empty groups, and keys at or past the count, give
  // empty spans.
  const std::vector<std::uint32_t> keys = {2, kNone, 0, 2, 2, 0};
  const KeyBuckets buckets(keys, 4);
  EXPECT_EQ(std::vector<std::size_t>(buckets.at(0).begin(), buckets.at(0).end()),
            (std::vector<std::size_t>{2, 5}));
  EXPECT_TRUE(buckets.at(1).empty());
  EXPECT_EQ(std::vector<std::size_t>(buckets.at(2).begin(), buckets.at(2).end()),
            (std::vector<std::size_t>{0, 3, 4}));
  EXPECT_TRUE(buckets.at(3).empty());
  EXPECT_TRUE(buckets.at(kNone).empty());
  EXPECT_TRUE(KeyBuckets().at(0).empty());
}

}  // namespace
}  // namespace matching
