#pragma once

#include <span>
#include <vector>

#include "domain/domain.h"
#include "matching/pool.h"

namespace matching {

// A copy of the book in which rows without a reference may take one from the text
// they share with exactly one partner row. Rows whose IDs are excluded never change.
std::vector<domain::Transaction> DeriveReferences(std::span<const domain::Transaction> book,
                                                  const IDSet& excluded);

}  // namespace matching
