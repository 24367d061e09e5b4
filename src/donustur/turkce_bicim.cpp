#include <string>
#include <string_view>

#include "donustur/hucre_ic.h"
#include "temel/duzen.h"

namespace donustur {

namespace {

// The token the user types for a date or time field; empty for anything else.
std::string_view turkceOge(temel::DuzenOgesi oge) {
  using enum temel::DuzenOgesi;
  switch (oge) {
    case Yil:
      return "YYYY";
    case YilIkiHane:
      return "YY";
    case Gun:
    case GunIkiHane:
      return "GG";
    case Ay:
    case AyIkiHane:
      return "AA";
    case Saat:
      return "SS";
    case Dakika:
    case DakikaIkiHane:
      return "DK";
    case Saniye:
    case SaniyeIkiHane:
      return "SN";
    default:
      return {};
  }
}

}  // namespace

std::string turkceBicim(std::string_view duzen) {
  std::string sonuc;
  for (const temel::DuzenParcasi& parca : temel::DuzenParcala(duzen)) {
    const std::string_view oge = turkceOge(parca.oge);
    sonuc += oge.empty() ? parca.metin : oge;
  }
  return sonuc;
}

}  // namespace donustur
