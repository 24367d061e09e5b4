#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calisma/ozet.h"
#include "temel/hata.h"

namespace calisma {

// The texts joined with `ara` between them.
std::string birlesik(const std::vector<std::string>& parcalar, std::string_view ara);

// A stop reason as a summary keeps it: at most 2000 characters, "…" marking a cut.
std::string nedenKes(std::string_view metin);

// Runs a step; an exception that leaves it becomes the error "beklenmeyen bir hata: %v",
// so that no failure of one month reaches past it.
temel::Durum koru(const std::function<temel::Durum()>& adim);

// Runs the steps of a month on its summary; an exception leaving them stops the month,
// keeping what the steps filled before except the figures of a finished run.
void ayiKoru(Ozet& ozet, const std::function<void()>& adimlar);

}  // namespace calisma
