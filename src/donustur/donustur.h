#pragma once

// Statement conversion: finds the columns of marketplace, payment-institution and bank
// statements, reads their amounts, dates, directions, row types and counterparties,
// converts marketplace, payment-institution and bank statements, gathers what the
// converters find in one result, and turns that result into the matching engine's rows.
#include "donustur/alan.h"
#include "donustur/banka/banka.h"
#include "donustur/dosya.h"
#include "donustur/hucre/tarih.h"
#include "donustur/hucre/tl.h"
#include "donustur/hucre/tutar.h"
#include "donustur/hucre/yon.h"
#include "donustur/islemler.h"
#include "donustur/katla.h"
#include "donustur/odeme/odeme.h"
#include "donustur/pazar/komisyon.h"
#include "donustur/pazar/odeme_turu.h"
#include "donustur/pazar/pazaryeri.h"
#include "donustur/pazar/satis_kapsami.h"
#include "donustur/pazar/tur.h"
#include "donustur/sonuc.h"
#include "donustur/tahmin.h"
#include "donustur/taraf.h"
