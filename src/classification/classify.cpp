/*
 * Produces the entries in a fixed order. First comes the commission of each marketplace row in a
 * group match, then one unknown entry per unsettled payout, then one decision per pool row with
 * the expected side first. All three passes read rows through one Classifier built over the pool.
 */
#include "classification/classify.h"

#include "classification/classifier_ic.h"

namespace classification {

std::vector<Discrepancy> Classify(std::span<const matching::Match> matches,
                                  std::span<const std::int64_t> unsettled,
                                  std::span<const std::int64_t> ambiguous,
                                  const matching::Pool& pool) {
  Classifier classifier(pool, ambiguous);
  std::vector<Discrepancy> entries;

  for (std::size_t k = 0; k < matches.size(); ++k) {
    if (matches[k].Kind != "group") continue;
    for (std::int64_t id : matches[k].TxIDs) {
      const domain::Transaction* x = classifier.row(id);
      if (x != nullptr && x->Source == domain::Marketplace && x->CommissionKurus > 0)
        entries.push_back(
            {.MatchIdx = k, .Type = std::string(Commission), .DeltaKurus = x->CommissionKurus});
    }
  }

  for (std::int64_t id : unsettled) {
    const domain::Transaction* x = classifier.row(id);
    // An unsettled ID that no book row has still gets its entry, with delta 0.
    entries.push_back({.TxID = id,
                       .Type = std::string(Unknown),
                       .DeltaKurus = x != nullptr ? x->AmountKurus : 0});
  }

  // Partners must be recorded before any decide call, because decide reads them.
  classifier.pairLate(pool.expected, pool.others);
  for (const domain::Transaction* t : pool.expected) entries.push_back(classifier.decide(*t));
  for (const domain::Transaction* t : pool.others) entries.push_back(classifier.decide(*t));
  return entries;
}

}  // namespace classification
