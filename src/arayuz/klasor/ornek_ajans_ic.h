#pragma once

#include <string>
#include <string_view>

// The sample agency's folders in the system's temporary folder: which of them may be
// removed, and the tool page the sample opens on.
namespace arayuz {

inline constexpr std::string_view kOrnekAjansOneki = "norvak-ornek-ajans-";
// The marker of the process that made a sample folder: its id in decimal, no line end.
inline constexpr std::string_view kSurecIsareti = ".norvak-surec";

// Whether the code is that of a tool of the job cards.
bool ornekHedefi(std::string_view kod);

// The tool's page for the folder, relative to the token root.
std::string aracAdresi(std::string_view kod, std::string_view klasor);

// Removes a sample folder with everything in it: only a folder of the current user's
// directly inside the temporary folder whose name carries the prefix. Anything else,
// and a failure, leaves the disk as it was.
void ornekAjansSil(const std::string& yol);

// Removes the sample folders whose marker names a process that has ended. A folder
// without a readable marker, with a marker that is no positive number, or of a process
// still running (this one included) stays.
void eskiOrnekAjanslariSil();

}  // namespace arayuz
