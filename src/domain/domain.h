#pragma once

// The matching engine's ledger rows, their duplicate keys and money checks, and the
// matching policy.
#include "domain/policy.h"
#include "domain/transaction.h"
