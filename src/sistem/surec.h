#pragma once

#include <span>
#include <string>

#include "temel/hata.h"

namespace sistem {

// Starts the program that the first argument names, found the way the system finds
// commands, with the arguments exactly as given: no shell reads them, so no character
// of theirs means anything. Does not wait for the program; it is reaped when it ends.
temel::Durum Baslat(std::span<const std::string> argumanlar);

}  // namespace sistem
