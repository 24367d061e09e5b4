#pragma once

// The declaration check: the withholding bases that a seller declared, set beside what
// the marketplace statements of a run show, period by period.
#include "beyan/donem.h"
#include "beyan/kayit.h"
