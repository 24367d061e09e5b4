#pragma once

// The working folder: its layout and names, opening it, and scanning its customers,
// months and statement files.
#include "calisma/adlar.h"
#include "calisma/klasor.h"
#include "calisma/tarama.h"
