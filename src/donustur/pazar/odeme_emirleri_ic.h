#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/liste_ic.h"
#include "donustur/pazar/pazar_ic.h"
#include "donustur/sonuc.h"

namespace donustur {

// The readings of one marketplace call by reference, each list in kept-row order.
using RefGruplari = std::map<std::string, std::vector<satirOku>, kisaOnce>;

// Closes a marketplace call: the expected payout and summary of every reference, the
// orders whose payment row is missing, the commission-column reading and the totals of the
// rows still waiting for a payment. `bekleyenler` are the rows without reference, `ilk`
// the index in `Satirlar` of the call's first row, `odemeVar` whether the call saw a
// payment row.
void odemeEmirleri(Sonuc& sonuc, const RefGruplari& gruplar, std::vector<satirOku> bekleyenler,
                   std::size_t ilk, bool odemeVar, std::string_view kanal);

}  // namespace donustur
