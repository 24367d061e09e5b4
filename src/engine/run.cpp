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

temel::HataVeya<Result> RunWith(std::span<const domain::Transaction> book, const Options& options) {
  const domain::Policy& policy = options.Policy;
  TEMEL_DENE(policy.Validate());
  TEMEL_ATA(const RowIndex rows, checkRows(book, policy));
  TEMEL_ATA(const matching::IDSet fixed, checkFixed(options.Confirmed, rows));

  std::vector<domain::Transaction> derived = matching::DeriveReferences(book, fixed);
  // Ordered by code, byte for byte.
  std::map<std::string, std::vector<std::size_t>> byCurrency;
  for (std::size_t i = 0; i < derived.size(); ++i) byCurrency[derived[i].Currency].push_back(i);

  Result result;
  result.Matches = options.Confirmed;
  matching::Contest rivals;
  for (const std::vector<std::size_t>& positions : std::views::values(byCurrency)) {
    // Rows are large: a book of one currency, the usual case, is not moved at all.
    if (positions.size() == derived.size()) {
      appendCurrency(result, rivals, reconcile(derived, fixed, policy));
      continue;
    }
    std::vector<domain::Transaction> currency;
    currency.reserve(positions.size());
    for (std::size_t i : positions) currency.push_back(std::move(derived[i]));
    appendCurrency(result, rivals, reconcile(currency, fixed, policy));
  }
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
