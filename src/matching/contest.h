#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace matching {

// The rows that competed for a row in one stage: a row's ID to the IDs of its rivals,
// in the order they were recorded. The run reports ambiguous rows from it.
using Contest = std::unordered_map<std::int64_t, std::vector<std::int64_t>>;

}  // namespace matching
