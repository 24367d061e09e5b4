#include "matching/references.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "matching/key_table.h"
#include "matching/tokens_ic.h"

namespace matching {
namespace {

// Rows of one counterparty carrying a token: expected ones and the others.
struct tally {
  int expected = 0;
  int actual = 0;
  std::size_t expectedAt = 0;
  std::size_t actualAt = 0;
};

// Rows of the whole book carrying a token: all of them, marketplace and bank ones.
struct bookTally {
  int rows = 0;
  int payouts = 0;
  int banks = 0;
  std::size_t payoutAt = 0;
  std::size_t bankAt = 0;
  std::size_t lastRow = 0;  // 1 + the last row counted: a row counts a token once
};

struct tie {
  std::size_t x = 0;
  std::size_t y = 0;
  std::string_view token;
};

struct textHash {
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

// The tokens of the book numbered in the order they first appear, and the tallies by
// those numbers: each text is hashed once per row, and the ties come out in an order
// of the book rather than of a hash map.
class tallies {
 public:
  explicit tallies(std::span<const domain::Transaction> book) {
    // Room for a book's worth of keys up front: tables rebuilt again and again as they
    // grow would cost more than the tallying.
    tokens_.reserve(book.size());
    partyTokens_.reserve(book.size());
    std::vector<std::string> found;
    for (std::size_t i = 0; i < book.size(); ++i) {
      const domain::Transaction& row = book[i];
      const std::uint32_t party = parties_.add(row.CounterpartyRef);
      // The reference's tokens, then the description's, each once.
      for (const std::string_view field : {row.ExternalRef, row.Narrative}) {
        tokens(field, found);
        for (const std::string& text : found) {
          const std::uint32_t token = tokens_.add(text);
          if (token == byBook_.size()) byBook_.push_back({});
          if (byBook_[token].lastRow == i + 1) continue;
          byBook_[token].lastRow = i + 1;
          const std::uint32_t pt = partyTokens_.add(packed(party, token));
          if (pt == byParty_.size()) byParty_.push_back({});
          count(byParty_[pt], byBook_[token], row, i);
        }
      }
    }
  }

  std::vector<tie> ties() const {
    std::vector<tie> out;
    for (std::uint32_t k = 0; k < byParty_.size(); ++k) {
      const tally& t = byParty_[k];
      const auto token = static_cast<std::uint32_t>(partyTokens_.key(k));
      if (t.expected == 1 && t.actual == 1) out.push_back({t.expectedAt, t.actualAt, text(token)});
    }
    for (std::uint32_t token = 0; token < byBook_.size(); ++token) {
      const bookTally& t = byBook_[token];
      if (t.rows == 2 && t.payouts == 1 && t.banks == 1)
        out.push_back({t.payoutAt, t.bankAt, text(token)});
    }
    return out;
  }

 private:
  static void count(tally& party, bookTally& all, const domain::Transaction& row, std::size_t i) {
    if (row.Source.IsExpected()) {
      ++party.expected;
      party.expectedAt = i;
    } else {
      ++party.actual;
      party.actualAt = i;
    }
    ++all.rows;
    if (row.Source == domain::Marketplace) {
      ++all.payouts;
      all.payoutAt = i;
    } else if (row.Source == domain::Bank) {
      ++all.banks;
      all.bankAt = i;
    }
  }
  std::string_view text(std::uint32_t token) const { return tokens_.key(token); }

  keyTable<std::string_view, textHash> parties_;  // views of the book's counterparties
  keyTable<std::string, textHash> tokens_;
  keyTable<std::uint64_t, packedHash> partyTokens_;  // (party, token)
  std::vector<tally> byParty_;                       // by (party, token) number
  std::vector<bookTally> byBook_;                    // by token number
};

struct proposal {
  std::size_t row = 0;
  std::string ref;
};

// The book's references as the ties change them, without a copy of the book: the rows
// given a reference so far, by position.
class references {
 public:
  explicit references(std::span<const domain::Transaction> book) : book_(book) {}

  const std::string& of(std::size_t row) const {
    const auto it = given_.find(row);
    return it == given_.end() ? book_[row].ExternalRef : it->second;
  }
  void give(std::size_t row, std::string ref) { given_[row] = std::move(ref); }

  std::vector<DerivedReference> given() && {
    std::vector<DerivedReference> out;
    out.reserve(given_.size());
    for (auto& [row, ref] : given_) out.push_back({row, std::move(ref)});
    std::ranges::sort(out, {}, &DerivedReference::row);
    return out;
  }

 private:
  std::span<const domain::Transaction> book_;
  std::unordered_map<std::size_t, std::string> given_;
};

// What the tie would give its rows on the book as it stands: a row without a
// reference takes its partner's, or both take the token when neither has one.
std::vector<proposal> proposals(std::span<const domain::Transaction> book,
                                const references& current, const tie& t, const IDSet& excluded) {
  const domain::Transaction& x = book[t.x];
  const domain::Transaction& y = book[t.y];
  if (excluded.contains(x.ID) || excluded.contains(y.ID) || x.Currency != y.Currency) return {};
  const std::string& xRef = current.of(t.x);
  const std::string& yRef = current.of(t.y);
  if (!xRef.empty() && !yRef.empty()) return {};
  if (!xRef.empty()) return {{t.y, xRef}};
  if (!yRef.empty()) return {{t.x, yRef}};
  return {{t.x, std::string(t.token)}, {t.y, std::string(t.token)}};
}

}  // namespace

std::vector<DerivedReference> DerivedReferences(std::span<const domain::Transaction> book,
                                                const IDSet& excluded) {
  const tallies counted(book);  // the ties' tokens point into it
  const std::vector<tie> ties = counted.ties();
  const references unchanged(book);

  // A row that two ties would give different references keeps none, whatever order the
  // ties are applied in.
  std::unordered_map<std::size_t, std::string> proposed;
  std::unordered_set<std::size_t> conflicting;
  for (const tie& t : ties) {
    for (proposal& p : proposals(book, unchanged, t, excluded)) {
      const auto [earlier, first] = proposed.try_emplace(p.row, p.ref);
      if (!first && earlier->second != p.ref) conflicting.insert(p.row);
      earlier->second = std::move(p.ref);
    }
  }
  references current(book);
  for (const tie& t : ties) {
    if (conflicting.contains(t.x) || conflicting.contains(t.y)) continue;
    for (proposal& p : proposals(book, current, t, excluded)) current.give(p.row, std::move(p.ref));
  }
  return std::move(current).given();
}

std::vector<domain::Transaction> DeriveReferences(std::span<const domain::Transaction> book,
                                                  const IDSet& excluded) {
  std::vector<domain::Transaction> out(book.begin(), book.end());
  for (DerivedReference& d : DerivedReferences(book, excluded))
    out[d.row].ExternalRef = std::move(d.ref);
  return out;
}

}  // namespace matching
