#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "classification/classification.h"
#include "domain/domain.h"
#include "matching/matching.h"
#include "temel/hata.h"

namespace engine {

struct Options {
  domain::Policy Policy = domain::DefaultPolicy();
  // Matches confirmed by a person, each of kind "manual"; their rows take no part in
  // automatic matching.
  std::vector<matching::Match> Confirmed{};
};

// A row ID to the distinct IDs of the rows competing for it, ascending, at most 64.
using CandidateMap = std::map<std::int64_t, std::vector<std::int64_t>>;

struct Result {
  // The confirmed matches in their order, then each currency's matches in ascending
  // code order.
  std::vector<matching::Match> Matches;
  // Each currency's classification in ascending code order, then the differences found
  // inside each confirmed match. Every MatchIdx points into Matches.
  std::vector<classification::Discrepancy> Discrepancies;
  std::size_t TxCount = 0;
  // For every row classified "ambiguous".
  CandidateMap Candidates;

  friend bool operator==(const Result&, const Result&) = default;
};

// Matches the book under the default policy with no confirmed matches.
temel::HataVeya<Result> Run(std::span<const domain::Transaction> book);

// Checks the policy and every row, matches each currency on its own, classifies what
// stays unmatched and verifies the result. The book is only read.
temel::HataVeya<Result> RunWith(std::span<const domain::Transaction> book, const Options& options);

}  // namespace engine
