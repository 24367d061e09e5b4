#include "matching/groups.h"

namespace matching {

// Not built yet: the pass settles no payout and leaves the pool as it is.
GroupResult MatchGroups(Pool&) { return {}; }

}  // namespace matching
