#pragma once

#include <string>
#include <string_view>

#include "temel/zaman.h"

// The diagnostic note a user sends to support instead of a file that would not read: the
// box, the source, the type by ending and the date of the file, never its name or
// content.
namespace arayuz {

// The note of one uploaded file: its kind (the box), the side chosen for that kind, its
// name (only its ending is used), the comma list of days the browser reported for the
// box's files and the file's position among them, and the time of the note.
std::string TaniNotu(std::string_view tur, std::string_view taraf, std::string_view dosyaAdi,
                     std::string_view tarihler, std::size_t sira, const temel::Zaman& zaman);

// The note of a file given on the command line, with the file's modification time.
std::string KomutSatiriTaniNotu(std::string_view tur, std::string_view taraf, std::string_view yol,
                                const temel::Zaman& degisim, const temel::Zaman& zaman);

}  // namespace arayuz
