#pragma once

#include <span>

#include "domain/domain.h"

namespace matching {

// Pool order: time first, then reference, counterparty, amount, direction, source,
// gross amount and ID. IDs are unique within a book, so the order is total and every
// stage that walks rows in it sees the same sequence whatever sort produced it.
bool PoolLess(const domain::Transaction& a, const domain::Transaction& b);

// Sorts the rows in pool order.
void SortInPoolOrder(std::span<const domain::Transaction*> rows);

}  // namespace matching
