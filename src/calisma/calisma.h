#pragma once

// The working folder: its layout and names, opening it, and scanning its customers,
// months and statement files, reading a month, the month summary, and the
// customer's and the agency's settings files; and where incoming statement files go.
#include "calisma/adlar.h"
#include "calisma/gelen.h"
#include "calisma/girdi.h"
#include "calisma/klasor.h"
#include "calisma/marka.h"
#include "calisma/okuma.h"
#include "calisma/ozet.h"
#include "calisma/tarama.h"
