/*
 * Reads one marketplace row's credit and debit in kuruş. A cell that does not read becomes a row
 * error naming the file and the row's place, and no value is returned, so the caller drops the
 * row.
 */
#include <cstddef>
#include <cstdint>
#include <optional>

#include "donustur/pazar_tutari_ic.h"

namespace donustur {

std::optional<pazarTutari> pazarTutariOku(Sonuc& sonuc, Dosya& dosya, std::size_t no) {
  const auto& tablo = dosya.Tablo;
  if (dosya.eslendi("tutar")) {
    const auto tutar = dosya.yonluTutar(no);
    if (!tutar) {
      sonuc.hata("%s %s: %v (%s)", tablo.Ad, tablo.Yer(no), tutar.error().hata,
                 tutar.error().tavsiye);
      return std::nullopt;
    }
    // A signed amount splits by its sign: -250 gives credit 0 and debit 250, while 400 gives
    // credit 400 and debit 0. The raw pair is the same as the kept pair.
    const std::int64_t alacak = *tutar < 0 ? 0 : *tutar;
    const std::int64_t borc = *tutar < 0 ? -*tutar : 0;
    return pazarTutari{alacak, borc, alacak, borc};
  }
  const auto alacak = dosya.para(no, "alacak");
  if (!alacak) {
    sonuc.hata("%s %s, alacak: %v", tablo.Ad, tablo.Yer(no), alacak.error());
    return std::nullopt;
  }
  const auto borc = dosya.para(no, "borc");
  if (!borc) {
    sonuc.hata("%s %s, borç: %v", tablo.Ad, tablo.Yer(no), borc.error());
    return std::nullopt;
  }
  return pazarTutari{*alacak, dusulenBorc(*borc), *alacak, *borc};
}

}  // namespace donustur
