#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/run.h"

namespace engine {

// The caller's rows by ID, for as long as the run lasts.
using RowIndex = std::unordered_map<std::int64_t, const domain::Transaction*>;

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

// Runs the matching stages on the rows of one currency and classifies what is left.
Reconciled reconcile(std::span<const domain::Transaction> rows, const matching::IDSet& fixed,
                     const domain::Policy& policy);

// Appends one currency's outcome to the result, its match indexes moved past the
// matches already there.
void appendCurrency(Result& result, matching::Contest& rivals, Reconciled part);

CandidateMap candidates(std::span<const classification::Discrepancy> discrepancies,
                        const matching::Contest& rivals);

}  // namespace engine
