#pragma once

#include <cstddef>
#include <string>

#include "domain/domain.h"

namespace matching {

// A reference only means something together with the counterparty that issued it.
struct refKey {
  std::string cp;
  std::string ref;

  friend bool operator==(const refKey&, const refKey&) = default;
};

struct refKeyHash {
  std::size_t operator()(const refKey& key) const;
};

// The row's (counterparty, reference).
refKey keyOf(const domain::Transaction& row);

// a carries a reference, and b carries the same one from the same counterparty.
bool RefsAgree(const domain::Transaction& a, const domain::Transaction& b);

// The payout x carries a reference and the bank row b carries the same one. A payout's
// bank credit may be booked under any counterparty, so only the references count.
bool payoutRefsAgree(const domain::Transaction& x, const domain::Transaction& b);

}  // namespace matching
