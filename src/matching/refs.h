#pragma once

#include <cstddef>
#include <string>

#include "domain/domain.h"

namespace matching {

// A reference only means something together with the counterparty that issued it.
struct RefKey {
  std::string cp;
  std::string ref;

  friend bool operator==(const RefKey&, const RefKey&) = default;
};

struct RefKeyHash {
  std::size_t operator()(const RefKey& key) const;
};

// The row's (counterparty, reference).
RefKey RefKeyOf(const domain::Transaction& row);

// a carries a reference, and b carries the same one from the same counterparty.
bool RefsAgree(const domain::Transaction& a, const domain::Transaction& b);

}  // namespace matching
