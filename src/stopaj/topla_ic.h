#pragma once

#include "stopaj/cizelge.h"

namespace stopaj {

// Fills the cells, sale months, year-crossing cells and period totals from the orders,
// deduction months and unsplit amounts; an overflowing sum sets the flag.
void topla(Cizelge& cizelge, bool& tasma);

}  // namespace stopaj
