#include "matching/references.h"

namespace matching {

// Not built yet: the copy keeps every reference as it is.
std::vector<domain::Transaction> DeriveReferences(std::span<const domain::Transaction> book,
                                                  const IDSet&) {
  return {book.begin(), book.end()};
}

}  // namespace matching
