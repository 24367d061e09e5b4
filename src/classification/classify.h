#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "classification/discrepancy.h"
#include "domain/domain.h"
#include "matching/matching.h"

namespace classification {

// One entry for every row still in the pool after all matching passes, saying why it
// stayed unmatched, preceded by the commission of each group match (read from the
// matches) and an "unknown" entry for each payout the group search left unsettled.
// Ambiguous rows are those a rival map names. The pool is that of every row of the
// currency, and its rows are the book the decisions look rows up in.
std::vector<Discrepancy> Classify(std::span<const matching::Match> matches,
                                  std::span<const std::int64_t> unsettled,
                                  std::span<const std::int64_t> ambiguous,
                                  const matching::Pool& pool);

}  // namespace classification
