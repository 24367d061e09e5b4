#pragma once

// The foundation: errors, message texts, Unicode text, checked integers, floats,
// hashing, time, the clock and JSON files.
#include "temel/bicim.h"
#include "temel/duzen.h"
#include "temel/hata.h"
#include "temel/json.h"
#include "temel/kelime.h"
#include "temel/metin.h"
#include "temel/ondalik.h"
#include "temel/ozet.h"
#include "temel/saat.h"
#include "temel/sayi.h"
#include "temel/zaman.h"
