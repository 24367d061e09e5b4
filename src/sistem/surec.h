#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "temel/hata.h"

// The running program among the others, the programs it starts, and the temporary folder
// they all share.
namespace sistem {

// The running program's process id.
std::int64_t SurecNo();

// Whether a process of that id exists; one the user may not signal exists too. An id
// below 1 names no single process and gives false.
bool SurecVar(std::int64_t no);

// Starts the program that the first argument names, found the way the system finds
// commands, with the arguments exactly as given: no shell reads them, so no character
// of theirs means anything. Does not wait for the program; it is reaped when it ends.
temel::Durum Baslat(std::span<const std::string> argumanlar);

// The system's temporary folder: TMPDIR when it is set and not empty, else "/tmp".
std::string GeciciKlasor();

// Makes a folder directly inside the temporary folder whose name is the prefix followed
// by a unique random suffix, open to its owner alone, and returns its path.
temel::HataVeya<std::string> GeciciKlasorYap(std::string_view onek);

}  // namespace sistem
