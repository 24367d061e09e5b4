#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/satir_oku_ic.h"
#include "temel/hata.h"

// Helpers of the marketplace conversion that look at a whole file or column of a
// marketplace statement.
namespace donustur {

// A row's credit minus debit, and its debit, in kuruş.
struct brutBorc {
  std::int64_t brut = 0;
  std::int64_t borc = 0;
};
// From the signed "tutar" column when chosen, else from "alacak" and "borc".
temel::HataVeya<brutBorc> brutVeBorc(Dosya& dosya, std::size_t no);

// Commission rows that only record again a commission that a sale row's hakediş already
// holds; counting both would deduct that commission twice.
struct komisyonKopyalariSonucu {
  std::set<std::size_t> kopyalar;  // row indexes
  std::int64_t eslesmeyen = 0;     // commission rows that found no such sale row
};
komisyonKopyalariSonucu komisyonKopyalari(Dosya& dosya);

// Replaces the reading's amount by the row's hakediş and keeps the difference as the row's
// commission. `isaretli`: the side writes hakediş with a sign, so a sign against the row's
// direction is an error. On error the reading is unchanged.
temel::Durum hakedisUygula(Dosya& dosya, std::size_t no, satirOku& okuma, bool isaretli);

// The header chosen for the field; empty when none.
std::string_view secilenBaslik(const Dosya& dosya, std::string_view alan);

// The first unchosen header that looks like a payment number; empty when none.
std::string odemeNoBasligi(const Dosya& dosya);

}  // namespace donustur
