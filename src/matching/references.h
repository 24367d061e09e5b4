#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "domain/domain.h"
#include "matching/pool.h"

namespace matching {

// A reference that a row without one takes from the text it shares with exactly one
// partner row: the row's position in the book and its new reference.
struct DerivedReference {
  std::size_t row = 0;
  std::string ref;

  friend bool operator==(const DerivedReference&, const DerivedReference&) = default;
};

// The references the book's rows take, in ascending order of position, at most one per
// row. Rows whose IDs are excluded never change. A large book is read, not copied.
std::vector<DerivedReference> DerivedReferences(std::span<const domain::Transaction> book,
                                                const IDSet& excluded);

// A copy of the book with the derived references filled in.
std::vector<domain::Transaction> DeriveReferences(std::span<const domain::Transaction> book,
                                                  const IDSet& excluded);

}  // namespace matching
