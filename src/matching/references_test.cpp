/*
 * Tests DeriveReferences and DerivedReferences on small books. A row without a reference takes its
 * partner's, or both take the shared token, when the token ties exactly one expected and one other
 * row of a counterparty, or exactly one marketplace and one bank row of the whole book. Ties
 * across currencies, with excluded rows, with extra carriers or with disagreeing proposals give
 * nothing. Each case must come out the same with the book reversed.
 */
#include "matching/references.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "matching/rows_test.h"

namespace matching {
namespace {

using namespace testrows;
using domain::Bank;
using domain::Credit;
using domain::Marketplace;
using domain::Psp;
using domain::Transaction;
using Refs = std::vector<std::string>;

// A copy in euros, so a tie between it and an unchanged row is refused for differing currency.
Transaction inEuro(Transaction t) {
  t.Currency = "EUR";
  return t;
}

Refs referencesOf(const std::vector<Transaction>& rows) {
  Refs out;
  for (const Transaction& t : rows) out.push_back(t.ExternalRef);
  return out;
}

TEST(DeriveReferences, GivesARowThePartnerItSharesATokenWith) {
  // EM778123 sits in the psp row's description, and as the bank row's reference or in its
  // description; the cases mix these rows.
  const Transaction payment = described(row(1, Psp, "", 1000, at(0)), "ODEME EM778123 SATICI");
  const Transaction transfer = row(2, Bank, "EM778123", 1000, at(1));
  const Transaction bareTransfer = described(row(2, Bank, "", 1000, at(1)), "EFT EM778123");
  struct Case {
    const char* name;
    std::vector<Transaction> book;
    IDSet excluded;
    Refs want;
  };
  // In the last two cases two tokens tie the same pair: when both proposals name AB123456 the row
  // takes it, when one names AB123456 and the other CD654321 for the same rows, both keep none.
  const Case cases[] = {
      {"the expected row takes the bank row's reference",
       {payment, transfer},
       {},
       {"EM778123", "EM778123"}},
      {"the partner's reference as written, not the token",
       {payment, row(2, Bank, "em778123", 1000, at(1))},
       {},
       {"em778123", "em778123"}},
      {"the bank row takes the expected row's reference",
       {row(1, Psp, "EM778123", 1000, at(0)), bareTransfer},
       {},
       {"EM778123", "EM778123"}},
      {"neither has one: both take the token",
       {payment, bareTransfer},
       {},
       {"EM778123", "EM778123"}},
      {"two bank rows of the counterparty carry the token",
       {payment, transfer, described(row(3, Bank, "", 1000, at(2)), "EM778123")},
       {},
       {"", "EM778123", ""}},
      {"two expected rows carry it",
       {payment, transfer, described(row(3, Psp, "", 1000, at(2)), "EM778123")},
       {},
       {"", "EM778123", ""}},
      {"another counterparty's bank row",
       {payment, row(2, Bank, "EM778123", 1000, at(1), Credit, "hepsiburada")},
       {},
       {"", "EM778123"}},
      {"different currencies", {payment, inEuro(transfer)}, {}, {"", "EM778123"}},
      {"the row is excluded", {payment, transfer}, {1}, {"", "EM778123"}},
      {"its partner is excluded", {payment, bareTransfer}, {2}, {"", ""}},
      {"both already have references",
       {described(row(1, Psp, "A1", 1000, at(0)), "EM778123"), transfer},
       {},
       {"A1", "EM778123"}},
      {"two tokens that propose the same reference",
       {described(row(1, Psp, "", 1000, at(0)), "AB123456 CD654321"),
        described(row(2, Bank, "AB123456", 1000, at(1)), "CD654321")},
       {},
       {"AB123456", "AB123456"}},
      {"a token that a row's texts repeat counts once",
       {described(row(1, Psp, "em778123", 1000, at(0)), "ODEME EM778123 em778123"), bareTransfer},
       {},
       {"em778123", "em778123"}},
      {"two tokens that propose different references",
       {described(row(1, Psp, "", 1000, at(0)), "AB123456 CD654321"),
        described(row(2, Bank, "", 1000, at(1)), "CD654321 AB123456")},
       {},
       {"", ""}},
  };
  // Reversing the book reverses positions and so the order ties are found in; reversing the
  // references back must give the same list.
  for (const Case& c : cases) {
    EXPECT_EQ(referencesOf(DeriveReferences(c.book, c.excluded)), c.want) << c.name;
    // The outcome is the same whatever order the ties are found in.
    std::vector<Transaction> reversed(c.book.rbegin(), c.book.rend());
    Refs got = referencesOf(DeriveReferences(reversed, c.excluded));
    std::ranges::reverse(got);
    EXPECT_EQ(got, c.want) << c.name << ", reversed";
  }
}

// Book-wide ties pair one marketplace row with one bank row even across counterparties, here the
// default one and garanti.
TEST(DeriveReferences, TiesAMarketplaceRowToABankRowAnywhereInTheBook) {
  const Transaction payout = described(row(1, Marketplace, "", 1000, at(0)), "HAKEDIS 5544332211");
  const Transaction credit = row(2, Bank, "5544332211", 1000, at(1), Credit, "garanti");
  const Transaction bareCredit =
      described(row(2, Bank, "", 1000, at(1), Credit, "garanti"), "GELEN 5544332211");
  struct Case {
    const char* name;
    std::vector<Transaction> book;
    Refs want;
  };
  // In the last case row 1 would take R1 through its counterparty tie with the psp row and R2
  // through the book tie with the bank row, so it takes neither.
  const Case cases[] = {
      {"the payout takes the bank row's reference", {payout, credit}, {"5544332211", "5544332211"}},
      {"neither has one", {payout, bareCredit}, {"5544332211", "5544332211"}},
      {"a third row carries the token",
       {payout, credit, described(row(3, Psp, "", 1000, at(0), Credit, "paytr"), "5544332211")},
       {"", "5544332211", ""}},
      {"two bank rows carry it",
       {payout, credit, described(row(3, Bank, "", 5, at(0)), "5544332211")},
       {"", "5544332211", ""}},
      {"a row that a counterparty tie and a book tie would give different references",
       {described(row(1, Marketplace, "", 1000, at(0)), "TOK111111 BOOK222222"),
        described(row(2, Psp, "R1", 1000, at(0)), "TOK111111"),
        described(row(3, Bank, "R2", 1000, at(1), Credit, "garanti"), "BOOK222222")},
       {"", "R1", "R2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(referencesOf(DeriveReferences(c.book, {})), c.want) << c.name;
    std::vector<Transaction> reversed(c.book.rbegin(), c.book.rend());
    Refs got = referencesOf(DeriveReferences(reversed, {}));
    std::ranges::reverse(got);
    EXPECT_EQ(got, c.want) << c.name << ", reversed";
  }
}

// The bank row's 990 differs from the payment's 1000, yet the reference is filled: amounts play no
// part. Row 3 has no token and stays unchanged, and an empty book derives nothing.
TEST(DeriveReferences, ChangesNothingButTheFilledReferences) {
  const std::vector<Transaction> book = {described(row(1, Psp, "", 1000, at(0)), "ODEME EM778123"),
                                         row(2, Bank, "EM778123", 990, at(1)),
                                         row(3, Bank, "", 5, at(2))};
  std::vector<Transaction> want = book;
  want[0].ExternalRef = "EM778123";
  EXPECT_EQ(DeriveReferences(book, {}), want);
  const std::vector<DerivedReference> derived = {{0, "EM778123"}};
  EXPECT_EQ(DerivedReferences(book, {}), derived);
  EXPECT_TRUE(DeriveReferences({}, {}).empty());
}

}  // namespace
}  // namespace matching
