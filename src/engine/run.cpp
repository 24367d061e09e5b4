#include <cstddef>
#include <iterator>
#include <map>
#include <ranges>
#include <string_view>
#include <vector>

#include "engine/steps_ic.h"
#include "invariants/invariants.h"

namespace engine {

void appendCurrency(Result& result, matching::Contest& rivals, Reconciled part) {
  // Row IDs are unique across currencies, so no entry replaces another.
  if (rivals.empty())
    rivals = std::move(part.rivals);
  else
    for (auto& [id, list] : part.rivals) rivals[id] = std::move(list);
  // The first currency of a run without confirmed matches, the usual book, hands over
  // its lists whole rather than a large month's entries one by one.
  if (result.Matches.empty() && result.Discrepancies.empty()) {
    result.Matches = std::move(part.matches);
    result.Discrepancies = std::move(part.discrepancies);
    return;
  }
  const std::size_t offset = result.Matches.size();
  for (classification::Discrepancy& d : part.discrepancies) {
    if (d.MatchIdx) *d.MatchIdx += offset;
    result.Discrepancies.push_back(std::move(d));
  }
  result.Matches.insert(result.Matches.end(), std::make_move_iterator(part.matches.begin()),
                        std::make_move_iterator(part.matches.end()));
}

namespace {

// The book as the stages read it: the caller's rows, with copies standing in for the
// few whose reference was derived, and each currency's rows in pool order, the
// currencies in the order of their codes, byte for byte. Nothing as large as the book
// is copied: a run reads the caller's rows through pointers.
struct derivedBook {
  std::vector<domain::Transaction> copies;
  std::vector<matching::PoolRows> currencies;

  matching::BookRows rows(std::span<const domain::Transaction> book) const {
    return {.book = book, .copies = copies};
  }
};

derivedBook inPoolOrder(std::span<const domain::Transaction> book,
                        std::vector<matching::DerivedReference> derived) {
  derivedBook out;
  out.copies.reserve(derived.size());
  for (matching::DerivedReference& d : derived) {
    out.copies.push_back(book[d.row]);
    out.copies.back().ExternalRef = std::move(d.ref);
  }
  std::map<std::string_view, matching::PoolRows> byCurrency;
  std::size_t next = 0;  // the next derived reference, by position
  for (std::size_t i = 0; i < book.size(); ++i) {
    const bool takes = next < derived.size() && derived[next].row == i;
    const domain::Transaction& row = takes ? out.copies[next++] : book[i];
    byCurrency[row.Currency].push_back(&row);
  }
  for (matching::PoolRows& currency : std::views::values(byCurrency)) {
    matching::SortInPoolOrder(currency);
    out.currencies.push_back(std::move(currency));
  }
  return out;
}

}  // namespace

temel::HataVeya<Result> RunWith(std::span<const domain::Transaction> book, const Options& options) {
  const domain::Policy& policy = options.Policy;
  TEMEL_DENE(policy.Validate());
  TEMEL_ATA(const RowIndex rows, checkRows(book, policy));
  TEMEL_ATA(const matching::IDSet fixed, checkFixed(options.Confirmed, rows));

  derivedBook derived = inPoolOrder(book, matching::DerivedReferences(book, fixed));
  Result result;
  result.Matches = options.Confirmed;
  matching::Contest rivals;
  for (matching::PoolRows& currency : derived.currencies)
    appendCurrency(result, rivals,
                   reconcile(derived.rows(book), std::move(currency), fixed, policy));
  for (std::size_t j = 0; j < options.Confirmed.size(); ++j) {
    for (classification::Discrepancy& d : fixedDifferences(j, options.Confirmed[j], rows))
      result.Discrepancies.push_back(std::move(d));
  }

  TEMEL_DENE(invariants::Check(book, result.Matches, result.Discrepancies));
  result.Candidates = candidates(result.Discrepancies, rivals);
  result.TxCount = book.size();
  return result;
}

temel::HataVeya<Result> Run(std::span<const domain::Transaction> book) { return RunWith(book, {}); }

}  // namespace engine
