/*
 * For each ambiguous discrepancy on a row, gathers that row's rivals from the contest as sorted,
 * distinct IDs capped at 64. A row without rivals gets an empty list.
 */
#include <algorithm>

#include "engine/steps_ic.h"

namespace engine {

CandidateMap candidates(std::span<const classification::Discrepancy> discrepancies,
                        const matching::Contest& rivals) {
  constexpr std::size_t kMaxCandidates = 64;
  CandidateMap out;
  for (const classification::Discrepancy& d : discrepancies) {
    if (d.Type != classification::Ambiguous || !d.TxID) continue;
    std::vector<std::int64_t> ids;
    if (const auto it = rivals.find(*d.TxID); it != rivals.end()) ids = it->second;
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    // Sorting first makes the cap keep the smallest IDs.
    if (ids.size() > kMaxCandidates) ids.resize(kMaxCandidates);
    out[*d.TxID] = std::move(ids);
  }
  return out;
}

}  // namespace engine
