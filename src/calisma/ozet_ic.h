#pragma once

#include <string>

#include "calisma/ozet.h"
#include "temel/hata.h"
#include "temel/json.h"

namespace calisma {

// The summary's file form, indented or on one line. A member that may be left out is
// left out when empty; an amount that may be absent is written whenever it is present.
std::string ozetJson(const Ozet& ozet, bool tekSatir);

// The members of a summary whose version was found right; a failure is a member of
// another type.
temel::HataVeya<Ozet> ozetCoz(const temel::JsonNesne& nesne);

}  // namespace calisma
