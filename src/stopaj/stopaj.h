#pragma once

// Withholding (stopaj) of marketplace sales: the withholding rates and their exact
// arithmetic, a customer's VAT rates, and the month keys and Turkish month names that
// every tax schedule of the program shares.
#include "stopaj/ay.h"
#include "stopaj/cizelge.h"
#include "stopaj/kdv.h"
#include "stopaj/oran.h"
