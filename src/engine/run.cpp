#include <cstddef>
#include <iterator>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "engine/steps_ic.h"
#include "invariants/invariants.h"

namespace engine {

void appendCurrency(Result& result, matching::Contest& rivals, Reconciled part) {
  // Row IDs are unique across currencies, so no entry replaces another.
  for (auto& [id, list] : part.rivals) rivals[id] = std::move(list);
  const std::size_t offset = result.Matches.size();
  for (classification::Discrepancy& d : part.discrepancies) {
    if (d.MatchIdx) *d.MatchIdx += offset;
    result.Discrepancies.push_back(std::move(d));
  }
  result.Matches.insert(result.Matches.end(), std::make_move_iterator(part.matches.begin()),
                        std::make_move_iterator(part.matches.end()));
}

namespace {

// Puts the rows in place in the order of their currency codes, byte for byte, and
// within a currency in pool order, and returns each currency's run. The stages read
// the rows through pointers in pool order, so rows laid out in that order are read one
// after another rather than all over a large book; they are moved in place because
// fresh memory the size of a large book costs more than the moves.
std::vector<std::span<const domain::Transaction>> byCurrencyInPoolOrder(
    std::vector<domain::Transaction>& rows) {
  std::map<std::string, std::vector<const domain::Transaction*>> byCurrency;
  for (const domain::Transaction& row : rows) byCurrency[row.Currency].push_back(&row);
  std::vector<std::size_t> from;  // the position each place takes its row from
  from.reserve(rows.size());
  std::vector<std::size_t> sizes;
  for (std::vector<const domain::Transaction*>& currency : std::views::values(byCurrency)) {
    matching::SortInPoolOrder(currency);
    for (const domain::Transaction* row : currency)
      from.push_back(static_cast<std::size_t>(row - rows.data()));
    sizes.push_back(currency.size());
  }
  // Each cycle of the permutation is walked once, its first row held aside.
  std::vector<bool> placed(rows.size());
  for (std::size_t start = 0; start < rows.size(); ++start) {
    if (placed[start]) continue;
    domain::Transaction held = std::move(rows[start]);
    std::size_t at = start;
    for (;;) {
      placed[at] = true;
      if (from[at] == start) break;
      rows[at] = std::move(rows[from[at]]);
      at = from[at];
    }
    rows[at] = std::move(held);
  }
  std::vector<std::span<const domain::Transaction>> out;
  std::size_t begin = 0;
  for (std::size_t size : sizes) {
    out.push_back(std::span<const domain::Transaction>(rows).subspan(begin, size));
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

  std::vector<domain::Transaction> derived = matching::DeriveReferences(book, fixed);
  Result result;
  result.Matches = options.Confirmed;
  matching::Contest rivals;
  for (std::span<const domain::Transaction> currency : byCurrencyInPoolOrder(derived))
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
