#pragma once

#include <string>
#include <string_view>

#include "donustur/donustur.h"

namespace fatura {

// The type text of an invoice: a code name that the row-type table labels is shown with
// its Turkish label first, "Komisyon Mutabakat Faturası (CommissionAgreementInvoice)".
std::string turAdi(std::string_view tur, const donustur::TurBilgisi& bilgi);

}  // namespace fatura
