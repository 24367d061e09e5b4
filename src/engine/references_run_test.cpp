#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_test.h"

// References taken from descriptions, seen through what the later stages make of them.
namespace engine {
namespace {

using namespace classification::entries;
using namespace matching::testrows;
using classification::Discrepancy;
using domain::Bank;
using domain::Credit;
using domain::Debit;
using domain::Marketplace;
using domain::Psp;
using domain::Transaction;
using matching::Match;
namespace c = classification;

TEST(RunReferences, ATokenSharedWithOnePartnerMakesAnExactPair) {
  struct Case {
    std::string name;
    std::vector<Transaction> book;
    std::vector<Match> want;
  };
  const Case cases[] = {
      {"the bank row's reference",
       {described(row(1, Psp, "", 1000, at(0)), "ODEME EM778123 SATICI"),
        row(2, Bank, "EM778123", 1000, at(1))},
       {exact(1, 2)}},
      {"the token when neither has a reference",
       {described(row(1, Psp, "", 1000, at(0)), "ODEME EM778123 SATICI"),
        described(row(2, Bank, "", 1000, at(1)), "EFT EM778123")},
       {exact(1, 2)}},
      {"two tokens that disagree leave the rows to tolerant matching",
       {described(row(1, Psp, "", 1000, at(0)), "AB123456 CD654321"),
        described(row(2, Bank, "", 1000, at(1)), "CD654321 AB123456")},
       {tolerant(1, 2, 9900)}},
  };
  for (const Case& c : cases) EXPECT_EQ(ranOK(c.book).Matches, c.want) << c.name;
}

TEST(RunReferences, ASharedReferenceMakesADebitARefund) {
  // A non-expected debit is a refund only when another row carries its reference.
  const Transaction payment = described(row(1, Psp, "", 1000, at(0)), "EM778123");
  const Transaction debit = row(2, Bank, "EM778123", 1000, at(1), Debit);
  EXPECT_EQ(ranOK(std::vector{payment, debit}).Discrepancies,
            (std::vector<Discrepancy>{onRow(1, c::Missing, 1000), onRow(2, c::Refund, -1000)}));

  // A row that a confirmed match fixes keeps its empty reference.
  const Transaction fixedPartner = row(3, Bank, "", 1000, at(0));
  EXPECT_EQ(ranOK(std::vector{payment, debit, fixedPartner}, {.Confirmed = {manual({1, 3})}})
                .Discrepancies,
            (std::vector<Discrepancy>{onRow(2, c::Unknown, 1000)}));

  // A marketplace row and a bank row tied anywhere in the book.
  Transaction payoutDebit =
      described(row(4, Marketplace, "", 500, at(0), Debit), "HAKEDIS 5544332211");
  payoutDebit.GrossKurus = 500;
  const Transaction bankDebit = row(5, Bank, "5544332211", 500, at(1), Debit);
  EXPECT_EQ(ranOK(std::vector{payoutDebit, bankDebit}).Discrepancies,
            (std::vector<Discrepancy>{onRow(4, c::Refund, -500), onRow(5, c::Refund, -500)}));
}

}  // namespace
}  // namespace engine
