/*
 * Walks every row of a marketplace file and skips rows whose date does not read. The date of each
 * row whose type resolves to the sale or return class goes into a kapsamSayaci, and the result is
 * that counter's first and last date and whether it counted any row.
 */
#include "donustur/pazar/satis_kapsami.h"

#include <cstddef>
#include <optional>

#include "donustur/pazar/tur.h"
#include "donustur/pazar/tur_ic.h"
#include "donustur/sayaclar_ic.h"

namespace donustur {

SatisDonemi SatisKapsami(Dosya dosya) {
  kapsamSayaci sayac(dosya.Tablo.Ad, "pazaryeri", dosya.Taraf);
  for (std::size_t i = 0; i < dosya.Tablo.Satirlar.size(); ++i) {
    const auto tarih = dosya.gun(i, "tarih");
    if (!tarih) continue;
    const std::optional<TurBilgisi> tur = turHerhangi(dosya.metin(i, "tur"));
    if (tur && (tur->Sinif == SinifSatis || tur->Sinif == SinifIade)) sayac.gor(*tarih);
  }
  return {sayac.kapsam.Ilk, sayac.kapsam.Son, sayac.kapsam.Satir > 0};
}

}  // namespace donustur
