#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace matching {

// The rows that competed for a row in one stage: a row's ID to the IDs of its rivals,
// in the order they were recorded. The run reports ambiguous rows from it.
using Contest = std::unordered_map<std::int64_t, std::vector<std::int64_t>>;

// Records a and b as rivals of each other. A list stops growing at 64 IDs, so a row
// that meets thousands of rivals cannot blow up the result; it may hold an ID twice.
void add(Contest& contest, std::int64_t a, std::int64_t b);

}  // namespace matching
