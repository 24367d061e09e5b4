#pragma once

// The matching engine's single entry: a book of rows in, matches and the reasons for
// every unmatched row out.
#include "engine/run.h"
