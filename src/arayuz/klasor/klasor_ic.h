#pragma once

#include <memory>
#include <string>

#include "arayuz/sunucu.h"
#include "calisma/calisma.h"
#include "temel/hata.h"

// The one way a page reaches a working folder, and the wording of a failure to open one.
namespace arayuz {

inline constexpr std::string_view kVarsayilanKlasorAdi = "Norvak Ajans";
// The answer to a folder form sent without a path.
inline constexpr std::string_view kYolYazin =
    "Çalışma klasörü: klasörün tam yolunu yazın (ör. C:\\Ajans\\Calisma).";

// Opens an existing working folder at the path exactly as given: no trimming, no
// creation. An empty path fails without a look at the disk. The root closes with the
// returned handle, so every way out of the caller closes it.
temel::HataVeya<std::unique_ptr<calisma::Klasor>> klasorAcik(const std::string& yol);

// The message for a failed opening or creation of the folder at the path; `olustur`
// tells whether the user asked for the folder to be made.
std::string klasorHatasiMetni(const std::string& yol, const temel::Hata& hata, bool olustur);

// The suggested working folder under the user's home folder; empty when the home
// folder is unknown.
std::string varsayilanKlasor(const Sunucu::KlasorBul& evKlasoru);

}  // namespace arayuz
