#pragma once

#include <span>

#include "classification/classification.h"
#include "domain/domain.h"
#include "matching/matching.h"
#include "temel/hata.h"

namespace invariants {

// Verifies, in this order, that no row is in more than one match (invariant 2), that
// every row of the book is matched or classified (1), and that the amount of every
// classification of an unmatched row fits its type (3). The first violation is the
// error.
temel::Durum Check(std::span<const domain::Transaction> book,
                   std::span<const matching::Match> matches,
                   std::span<const classification::Discrepancy> discrepancies);

}  // namespace invariants
