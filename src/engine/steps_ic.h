#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/run.h"

namespace engine {

// The caller's rows by ID, for as long as the run lasts: sorted once and looked up by
// bisection, rather than a hash node per row of a large book.
class RowIndex {
 public:
  explicit RowIndex(std::span<const domain::Transaction> book);

  // The first row in the book with that ID, or nullptr.
  const domain::Transaction* find(std::int64_t id) const;
  // The position of the first row whose ID an earlier row already has, or the book's
  // size when the IDs are unique.
  std::size_t firstRepeat() const { return firstRepeat_; }

 private:
  std::span<const domain::Transaction> book_;
  matching::PositionIndex byID_;
  std::size_t firstRepeat_ = 0;
};

// The money check of every row, unique IDs, and a book total that fits in 64 bits.
temel::HataVeya<RowIndex> checkRows(std::span<const domain::Transaction> book,
                                    const domain::Policy& policy);

// The IDs of the rows that confirmed matches fix, once each confirmed match is known
// to be sound.
temel::HataVeya<matching::IDSet> checkFixed(std::span<const matching::Match> confirmed,
                                            const RowIndex& rows);

// The differences between the sides of the confirmed match at position j.
std::vector<classification::Discrepancy> fixedDifferences(std::size_t j,
                                                          const matching::Match& match,
                                                          const RowIndex& rows);

// The outcome of one currency.
struct Reconciled {
  std::vector<matching::Match> matches;
  std::vector<classification::Discrepancy> discrepancies;  // match indexes into `matches`
  matching::Contest rivals;
};

// Runs the matching stages on the rows of one currency, pointers into `from`, and
// classifies what is left.
Reconciled reconcile(const matching::BookRows& from, matching::PoolRows rows,
                     const matching::IDSet& fixed, const domain::Policy& policy);

// Appends one currency's outcome to the result, its match indexes moved past the
// matches already there.
void appendCurrency(Result& result, matching::Contest& rivals, Reconciled part);

CandidateMap candidates(std::span<const classification::Discrepancy> discrepancies,
                        const matching::Contest& rivals);

}  // namespace engine
