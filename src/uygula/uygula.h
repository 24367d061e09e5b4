#pragma once

// Running one seller's statements: the kind, side, date coverage and column guess of
// every file a user brings before a run, and the run itself.
#include "uygula/calistir.h"
#include "uygula/kapsam.h"
#include "uygula/tahmin.h"
#include "uygula/tur.h"
