#pragma once

#include <span>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/sonuc.h"

namespace donustur {

// Converts the settlement reports of one payment institution (side key such as "iyzico")
// into settlements, appended to `sonuc`: one expected payout and one summary each, check
// totals per row type, every file's date scope and the messages. Rows are grouped by
// their settlement reference when the files have that column, otherwise by their day.
void Odeme(Sonuc& sonuc, std::span<Dosya> dosyalar, std::string_view taraf);

}  // namespace donustur
