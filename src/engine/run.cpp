#include <iterator>
#include <map>
#include <ranges>
#include <string>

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

  // Ordered by code, byte for byte.
  std::map<std::string, std::vector<domain::Transaction>> byCurrency;
  for (domain::Transaction& t : matching::DeriveReferences(book, fixed))
    byCurrency[t.Currency].push_back(std::move(t));

  Result result;
  result.Matches = options.Confirmed;
  matching::Contest rivals;
  for (const std::vector<domain::Transaction>& currency : std::views::values(byCurrency))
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
