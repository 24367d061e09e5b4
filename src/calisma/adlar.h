#pragma once

#include <string>
#include <string_view>

#include "temel/hata.h"

namespace calisma {

// The customer and candidate name check: the name cleaned of surrounding white space and
// of trailing dots and spaces, or the Turkish reason why no folder may carry it. A
// caller looking at an existing folder compares the result with the folder's name: a
// name that needed cleaning is not usable as it stands.
temel::HataVeya<std::string> KlasorAdi(std::string_view ad);

// Whether Windows reserves the name for a device (CON, NUL, COM1, LPT², ...), whatever
// follows its first dot.
bool aygitAdi(std::string_view ad);

// Whether the name is a month folder's name: a year 0001-9999, "-" and a month 01-12.
bool ayAdi(std::string_view ad);

// Why an incoming statement file's name cannot be used, or nothing.
temel::Durum DosyaAdiUygun(std::string_view ad);

// The form in which file names are compared for a clash: names that look alike
// (`temel::Denk`) in lower case.
std::string adAnahtari(std::string_view ad);

// Whether the name ends in the extension of a format the program reads.
bool okunanUzanti(std::string_view ad);
inline constexpr std::string_view kOkunmayanBicim =
    "bu biçim okunmaz (okunanlar .xlsx, .xls, .csv, .txt, .json)";

// Whether the name is one that office programs and file managers leave behind, or a
// hidden one; such entries are passed over without a word.
bool cop(std::string_view ad);

// The temporary file of one safe write of the target `hedef`: the target's name, the
// write's own tag of 16 lower-case hexadecimal digits and ".yeni", so that writers in
// several processes never share one.
std::string geciciAdi(std::string_view hedef, std::string_view etiket);
// Whether the name is one that geciciAdi gives, whatever the target.
bool geciciAdiMi(std::string_view ad);
// Whether the name is that of a temporary file of the target `hedef`: one that
// geciciAdi gives, or the target's name followed by ".yeni" alone, as earlier versions
// of the program named every write's.
bool geciciMi(std::string_view ad, std::string_view hedef);

}  // namespace calisma
