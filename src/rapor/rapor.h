#pragma once

// The report of one run: the matched payouts with their evidence, the open items with a
// note each, their classes and what to ask the platform about, counts and totals, and
// the withholding by payout month.
#include "rapor/adlar.h"
#include "rapor/hazirla.h"
#include "rapor/model.h"
#include "rapor/sinif.h"
