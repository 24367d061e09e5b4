#include "matching/refs.h"

#include <functional>

#include "matching/hash_ic.h"
#include "matching/stages_ic.h"

namespace matching {

std::size_t RefKeyHash::operator()(const RefKey& key) const {
  const std::hash<std::string> hash;
  return hashMix(hash(key.cp), hash(key.ref));
}

RefKey RefKeyOf(const domain::Transaction& row) { return {row.CounterpartyRef, row.ExternalRef}; }

bool RefsAgree(const domain::Transaction& a, const domain::Transaction& b) {
  return !a.ExternalRef.empty() && a.ExternalRef == b.ExternalRef &&
         a.CounterpartyRef == b.CounterpartyRef;
}

bool payoutRefsAgree(const domain::Transaction& x, const domain::Transaction& b) {
  return !x.ExternalRef.empty() && x.ExternalRef == b.ExternalRef;
}

}  // namespace matching
