#pragma once

// Statement conversion: finds the columns of marketplace, payment-institution and bank
// statements, reads their amounts, dates, directions, row types and counterparties,
// converts marketplace, payment-institution and bank statements, gathers what the
// converters find in one result, and turns that result into the matching engine's rows.
#include "donustur/alan.h"
#include "donustur/banka.h"
#include "donustur/dosya.h"
#include "donustur/islemler.h"
#include "donustur/katla.h"
#include "donustur/komisyon.h"
#include "donustur/odeme.h"
#include "donustur/odeme_turu.h"
#include "donustur/pazaryeri.h"
#include "donustur/satis_kapsami.h"
#include "donustur/sonuc.h"
#include "donustur/tahmin.h"
#include "donustur/taraf.h"
#include "donustur/tarih.h"
#include "donustur/tl.h"
#include "donustur/tur.h"
#include "donustur/tutar.h"
#include "donustur/yon.h"
