#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rapor/rapor.h"
#include "temel/hata.h"
#include "temel/zaman.h"

// The candidate run: the last months of a candidate's statements read with guessed
// columns and run without needing a bank statement.
namespace arayuz {

// The most months a pre-review reads.
inline constexpr std::size_t kAdayAySiniri = 3;

struct adayKosusu {
  std::vector<std::string> Aylar;  // the month keys read, oldest first
  rapor::Rapor Rapor;
};

temel::HataVeya<adayKosusu> adayRaporu(const std::string& klasor, std::string_view aday,
                                       const temel::Zaman& an);

}  // namespace arayuz
