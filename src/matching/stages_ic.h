#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "domain/domain.h"
#include "matching/contest.h"
#include "matching/pool.h"
#include "temel/zaman.h"

// What the matching stages share among themselves and no other package needs.
namespace matching {

// A list of rivals stops growing at this many IDs, so a row that meets thousands of
// rivals cannot blow up the result.
inline constexpr std::size_t kMaxRivals = 64;

// Records a and b as rivals of each other; a list may hold an ID twice.
void add(Contest& contest, std::int64_t a, std::int64_t b);

// Whole days from `from` to `to`, truncated toward zero, negative when `to` is the
// earlier: the same count as DayDiff with its sign kept.
std::int64_t dayOffset(const temel::Zaman& from, const temel::Zaman& to);
// The whole days of a duration, truncated toward zero: what dayOffset counts.
std::int64_t wholeDays(temel::Sure apart);

// The rows whose positions are not listed, in their order. The positions are
// ascending without repeats.
PoolRows remove(PoolRows rows, std::span<const std::size_t> positions);

// The payout x carries a reference and the bank row b carries the same one. A payout's
// bank credit may be booked under any counterparty, so only the references count.
bool payoutRefsAgree(const domain::Transaction& x, const domain::Transaction& b);

}  // namespace matching
