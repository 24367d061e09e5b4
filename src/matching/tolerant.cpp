#include "matching/tolerant.h"

namespace matching {

// Not built yet: the pass matches nothing and leaves the pool as it is.
TolerantResult MatchTolerant(Pool&) { return {}; }

}  // namespace matching
