#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "domain/domain.h"
#include "temel/zaman.h"

namespace matching {

// The positions whose rows may lie within `days` of `at`: the contiguous run that
// starts at the first row not earlier than `at` minus days + 1 days and goes on while
// a row is at most days + 1 days away. The positions must be in time order. The extra
// day keeps every row that the callers' own exact day test could accept.
std::span<const std::size_t> near(std::span<const domain::Transaction* const> rows,
                                  std::span<const std::size_t> positions, const temel::Zaman& at,
                                  std::int64_t days);

}  // namespace matching
