#pragma once

// The deduction audit: the seller's agreed commission rates, and the checks that look
// through a run's marketplace rows for deductions to ask the platform about.
#include "denetim/anlasma.h"
#include "denetim/denetle.h"
