#pragma once

#include <vector>

#include "donustur/dosya.h"
#include "donustur/sonuc.h"
#include "donustur/taraf.h"

namespace donustur {

// Reads one bank statement into the result: the movements of the known counterparties
// with their payout references, the incoming TL movements of no known party, the
// counts, the file's date scope and every problem as a message. Called once for each
// bank file of a run, after the payment-institution and marketplace files.
void Banka(Sonuc& sonuc, const std::vector<Taraf>& taraflar, Dosya& dosya);

}  // namespace donustur
