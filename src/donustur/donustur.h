#pragma once

// Statement conversion: reads the amounts, dates and row types of marketplace,
// payment-institution and bank statements.
#include "donustur/katla.h"
#include "donustur/taraf.h"
#include "donustur/tarih.h"
#include "donustur/tl.h"
#include "donustur/tur.h"
#include "donustur/tutar.h"
