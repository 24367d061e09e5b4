#pragma once

// Why each row of a run stayed unmatched.
#include "classification/classify.h"
#include "classification/discrepancy.h"
