#pragma once

// Matching of expected payouts against bank movements, one currency's pool at a time,
// stage by stage.
#include "matching/days.h"
#include "matching/exact.h"
#include "matching/match.h"
#include "matching/order.h"
#include "matching/pool.h"
#include "matching/refs.h"
#include "matching/split.h"
