#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "temel/hata.h"

// The running program among the others, the programs it starts, and the temporary folder
// they all share.
namespace sistem {

// The running program's process id.
std::int64_t SurecNo();

// Whether a process of that id exists; one the user may not signal exists too. An id
// below 1 names no single process and gives false.
bool SurecVar(std::int64_t no);

// The program's arguments after its own name, in UTF-8. Windows hands main() its
// arguments in a code page that may lack the letters of a file's name: there they are read
// again from the wide command line, by the rules every Windows program reads it with.
std::vector<std::string> Argumanlar(int argc, char** argv);

// Where a console decodes a program's bytes in a code page of its own (Windows), tells it
// that the program writes and reads UTF-8; elsewhere nothing.
void KonsoluUtf8Yap();

// Starts the program that the first argument names, found the way the system finds
// commands, with the arguments exactly as given: no shell reads them, so no character
// of theirs means anything. Does not wait for the program; it is reaped when it ends.
temel::Durum Baslat(std::span<const std::string> argumanlar);

// Opens the address in the user's browser, not waiting for it. On Windows through the
// system folder's own rundll32, named by its full path as Windows gives that folder: a
// program of that name lying in the program's folder or the current one, which Windows
// would search first for a bare name, is never started. Elsewhere through xdg-open, found
// on the PATH.
temel::Durum TarayicidaAc(std::string_view adres);

// The system's temporary folder: TMPDIR when it is set and not empty, else "/tmp".
std::string GeciciKlasor();

// Makes a folder directly inside the temporary folder whose name is the prefix followed
// by a unique random suffix, open to its owner alone, and returns its path.
temel::HataVeya<std::string> GeciciKlasorYap(std::string_view onek);

}  // namespace sistem
