#include <cstddef>
#include <iterator>
#include <map>
#include <ranges>
#include <string_view>
#include <vector>

#include "engine/steps_ic.h"
#include "invariants/invariants.h"
#include "temel/bellek.h"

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

// The book with its derived references, laid out in the order of the currency codes,
// byte for byte, and within a currency in pool order, and each currency's run of it.
// The stages read the rows through pointers in pool order, so rows laid out in that
// order are read one after another rather than all over a large book. The order is
// found on the caller's rows (the few whose reference changes stand in as copies), so
// each row is copied once, straight to its place, and never moved afterwards.
struct derivedBook {
  // As large as the book, and written afresh on every run: on pages of its own.
  std::vector<domain::Transaction, temel::GenisAyirici<domain::Transaction>> rows;
  std::vector<std::span<const domain::Transaction>> currencies;
};

// The row as the stages and the classification read it. The texts none of them reads
// (description, duplicate key, status) stay empty: the copy of a large book would
// otherwise allocate and copy a description for every row.
domain::Transaction workingRow(const domain::Transaction& t) {
  return {.ID = t.ID,
          .BatchID = t.BatchID,
          .Source = t.Source,
          .ExternalRef = t.ExternalRef,
          .CounterpartyRef = t.CounterpartyRef,
          .AmountKurus = t.AmountKurus,
          .Currency = t.Currency,
          .OccurredAt = t.OccurredAt,
          .Direction = t.Direction,
          .DedupKey = {},
          .Status = {},
          .GrossKurus = t.GrossKurus,
          .CommissionKurus = t.CommissionKurus,
          .Narrative = {}};
}

derivedBook inPoolOrder(std::span<const domain::Transaction> book,
                        std::vector<matching::DerivedReference> derived) {
  std::vector<domain::Transaction> changed;
  changed.reserve(derived.size());
  for (matching::DerivedReference& d : derived) {
    changed.push_back(book[d.row]);
    changed.back().ExternalRef = std::move(d.ref);
  }
  std::map<std::string_view, std::vector<const domain::Transaction*>> byCurrency;
  std::size_t next = 0;  // the next derived reference, by position
  for (std::size_t i = 0; i < book.size(); ++i) {
    const bool takes = next < derived.size() && derived[next].row == i;
    const domain::Transaction& row = takes ? changed[next++] : book[i];
    byCurrency[row.Currency].push_back(&row);
  }
  derivedBook out;
  out.rows.reserve(book.size());
  std::vector<std::size_t> sizes;
  for (std::vector<const domain::Transaction*>& currency : std::views::values(byCurrency)) {
    matching::SortInPoolOrder(currency);
    for (const domain::Transaction* row : currency) out.rows.push_back(workingRow(*row));
    sizes.push_back(currency.size());
  }
  std::size_t begin = 0;
  for (std::size_t size : sizes) {
    out.currencies.push_back(std::span<const domain::Transaction>(out.rows).subspan(begin, size));
    begin += size;
  }
  return out;
}

}  // namespace

temel::HataVeya<Result> RunWith(std::span<const domain::Transaction> book, const Options& options) {
  const domain::Policy& policy = options.Policy;
  TEMEL_DENE(policy.Validate());
  TEMEL_ATA(const RowIndex rows, checkRows(book, policy));
  TEMEL_ATA(const matching::IDSet fixed, checkFixed(options.Confirmed, rows));

  const derivedBook derived = inPoolOrder(book, matching::DerivedReferences(book, fixed));
  Result result;
  result.Matches = options.Confirmed;
  matching::Contest rivals;
  for (std::span<const domain::Transaction> currency : derived.currencies)
    appendCurrency(result, rivals, reconcile(currency, fixed, policy));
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
