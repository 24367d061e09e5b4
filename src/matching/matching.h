#pragma once

// Matching of expected payouts against bank movements, one currency's pool at a time,
// stage by stage.
#include "matching/contest.h"
#include "matching/exact.h"
#include "matching/groups.h"
#include "matching/join.h"
#include "matching/keys.h"
#include "matching/match.h"
#include "matching/pool.h"
#include "matching/references.h"
#include "matching/split.h"
#include "matching/tolerant.h"

// The keys and orders that the classification of unmatched rows looks rows up by, so
// that it groups them exactly as the stages did.
#include "matching/days.h"
#include "matching/order.h"
#include "matching/position_index.h"
#include "matching/refs.h"
