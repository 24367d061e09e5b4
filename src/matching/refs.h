#pragma once

#include "domain/domain.h"

namespace matching {

// a carries a reference, and b carries the same one from the same counterparty: a
// reference only means something together with the counterparty that issued it.
bool RefsAgree(const domain::Transaction& a, const domain::Transaction& b);

}  // namespace matching
