/*
 * Reference agreement: RefsAgree needs a non-empty equal reference from the same counterparty,
 * while payoutRefsAgree skips the counterparty check.
 */
#include "matching/refs.h"

#include "matching/stages_ic.h"

namespace matching {

bool RefsAgree(const domain::Transaction& a, const domain::Transaction& b) {
  return !a.ExternalRef.empty() && a.ExternalRef == b.ExternalRef &&
         a.CounterpartyRef == b.CounterpartyRef;
}

bool payoutRefsAgree(const domain::Transaction& x, const domain::Transaction& b) {
  return !x.ExternalRef.empty() && x.ExternalRef == b.ExternalRef;
}

}  // namespace matching
