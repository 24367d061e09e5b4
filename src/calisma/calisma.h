#pragma once

// The working folder: its layout and names, opening it, and scanning its customers,
// months and statement files, reading a month, and the month summary.
#include "calisma/adlar.h"
#include "calisma/klasor.h"
#include "calisma/okuma.h"
#include "calisma/ozet.h"
#include "calisma/tarama.h"
