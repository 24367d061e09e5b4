#pragma once

// The last gate of a matching run: properties every result must have.
#include "invariants/check.h"
