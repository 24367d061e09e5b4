#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "domain/domain.h"

namespace matching {

// Pool order: time first, then reference, counterparty, amount, direction, source,
// gross amount and ID. IDs are unique within a book, so the order is total and every
// stage that walks rows in it sees the same sequence whatever sort produced it.
bool poolLess(const domain::Transaction& a, const domain::Transaction& b);

void sortTxs(std::span<domain::Transaction> rows);

// The rows whose positions are not listed, in their order. The positions are
// ascending without repeats. Stages move their own lists in, so the kept rows are
// moved rather than copied; a caller's list passed by copy is left as it is.
std::vector<domain::Transaction> remove(std::vector<domain::Transaction> rows,
                                        std::span<const std::size_t> positions);

}  // namespace matching
