#pragma once

#include <vector>

#include "domain/domain.h"
#include "donustur/sonuc.h"

namespace donustur {

// The matching engine's book of a conversion result: its expected payouts as "psp" rows,
// then its movements of known counterparties as "bank" rows, each in the order of the
// result and numbered from 1. Movements of no known party and descriptions stay out: the
// engine reads references only from `ExternalRef` of these rows.
std::vector<domain::Transaction> Islemler(const Sonuc& sonuc);

}  // namespace donustur
