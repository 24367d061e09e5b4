#include "matching/references.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "matching/hash_ic.h"
#include "matching/tokens_ic.h"

namespace matching {
namespace {

struct cpToken {
  std::string cp;
  std::string token;

  friend bool operator==(const cpToken&, const cpToken&) = default;
};

struct cpTokenHash {
  std::size_t operator()(const cpToken& k) const {
    const std::hash<std::string> hash;
    return hashMix(hash(k.cp), hash(k.token));
  }
};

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
};

struct tie {
  std::size_t x = 0;
  std::size_t y = 0;
  std::string token;
};

// Tallies kept in the order their keys first appear, so that the ties come out in an
// order of the book rather than of a hash map.
template <class Key, class Tally, class Hash = std::hash<Key>>
class tallies {
 public:
  // Room for `keys` keys up front: a book's worth of keys rehashed again and again as
  // the index grows would cost more than the tallying.
  explicit tallies(std::size_t keys) {
    index_.reserve(keys);
    entries_.reserve(keys);
  }

  Tally& operator[](const Key& key) {
    const auto [at, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, Tally{});
    return entries_[at->second].second;
  }
  const std::vector<std::pair<Key, Tally>>& entries() const { return entries_; }

 private:
  std::unordered_map<Key, std::size_t, Hash> index_;
  std::vector<std::pair<Key, Tally>> entries_;
};

std::vector<tie> findTies(std::span<const domain::Transaction> book) {
  tallies<cpToken, tally, cpTokenHash> byParty(book.size());
  tallies<std::string, bookTally> byBook(book.size());
  for (std::size_t i = 0; i < book.size(); ++i) {
    const domain::Transaction& row = book[i];
    for (const std::string& token : rowTokens(row)) {
      tally& party = byParty[{row.CounterpartyRef, token}];
      if (row.Source.IsExpected()) {
        ++party.expected;
        party.expectedAt = i;
      } else {
        ++party.actual;
        party.actualAt = i;
      }
      bookTally& all = byBook[token];
      ++all.rows;
      if (row.Source == domain::Marketplace) {
        ++all.payouts;
        all.payoutAt = i;
      } else if (row.Source == domain::Bank) {
        ++all.banks;
        all.bankAt = i;
      }
    }
  }

  std::vector<tie> ties;
  for (const auto& [key, t] : byParty.entries()) {
    if (t.expected == 1 && t.actual == 1) ties.push_back({t.expectedAt, t.actualAt, key.token});
  }
  for (const auto& [token, t] : byBook.entries()) {
    if (t.rows == 2 && t.payouts == 1 && t.banks == 1)
      ties.push_back({t.payoutAt, t.bankAt, token});
  }
  return ties;
}

struct proposal {
  std::size_t row = 0;
  std::string ref;
};

// What the tie would give its rows on the book as it stands: a row without a
// reference takes its partner's, or both take the token when neither has one.
std::vector<proposal> proposals(std::span<const domain::Transaction> book, const tie& t,
                                const IDSet& excluded) {
  const domain::Transaction& x = book[t.x];
  const domain::Transaction& y = book[t.y];
  if (excluded.contains(x.ID) || excluded.contains(y.ID) || x.Currency != y.Currency) return {};
  const bool xHas = !x.ExternalRef.empty();
  const bool yHas = !y.ExternalRef.empty();
  if (xHas && yHas) return {};
  if (xHas) return {{t.y, x.ExternalRef}};
  if (yHas) return {{t.x, y.ExternalRef}};
  return {{t.x, t.token}, {t.y, t.token}};
}

}  // namespace

std::vector<domain::Transaction> DeriveReferences(std::span<const domain::Transaction> book,
                                                  const IDSet& excluded) {
  std::vector<domain::Transaction> out(book.begin(), book.end());
  const std::vector<tie> ties = findTies(out);

  // A row that two ties would give different references keeps none, whatever order the
  // ties are applied in.
  std::unordered_map<std::size_t, std::string> proposed;
  std::unordered_set<std::size_t> conflicting;
  for (const tie& t : ties) {
    for (proposal& p : proposals(out, t, excluded)) {
      const auto [earlier, first] = proposed.try_emplace(p.row, p.ref);
      if (!first && earlier->second != p.ref) conflicting.insert(p.row);
      earlier->second = std::move(p.ref);
    }
  }
  for (const tie& t : ties) {
    if (conflicting.contains(t.x) || conflicting.contains(t.y)) continue;
    for (proposal& p : proposals(out, t, excluded)) out[p.row].ExternalRef = std::move(p.ref);
  }
  return out;
}

}  // namespace matching
