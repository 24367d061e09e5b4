/*
 * Builds the user-facing errors for the reading limits, and metinSay, which charges each cell's
 * text against a sheet's text budget.
 */
#include <cstdint>
#include <string_view>

#include "tablo/okuyucu_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace tablo {

temel::Hata hucreSiniri() {
  return temel::Hataf(
      "dosya bu araç için çok büyük (bir sayfada %d milyondan fazla hücre); yalnız ilgili "
      "dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin",
      kHucreSiniri / 1'000'000);
}

temel::Hata metinSiniri() {
  return temel::Hataf(
      "dosya bu araç için çok büyük (bir sayfanın hücrelerindeki metin %d MB'ı aşıyor); yalnız "
      "ilgili dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin",
      kMetinSiniri >> 20);
}

temel::Hata hucreMetniSiniri() {
  return temel::Hata(
      "bir hücredeki metin, Excel'in bir hücreye alabildiği en uzun metinden (32.767 karakter) "
      "daha uzun. Dosya bozuk olabilir, indirdiğiniz yerden yeniden indirin");
}

temel::Hata sagdaDoluHucre(std::string_view hucreAdi) {
  return temel::Hataf(
      "%s hücresi tablonun okunabileceğinden sağda ve dolu; hücreyi boşaltın ya da sayfayı CSV "
      "olarak kaydedin",
      hucreAdi);
}

temel::Hata satirSiniri(std::int64_t satir) {
  return temel::Hataf("dosyada %d satır var; bu araç en çok %d satır okur", satir, kSatirSiniri);
}

// Refuses a cell longer than kHucreMetniSiniri code points, counting code points only when the
// byte length passes that figure and refusing above kHucreBaytSiniri without counting. The counter
// rises only for an accepted cell, and stays raised when that rise passes kMetinSiniri.
temel::Durum metinSay(std::int64_t& sayac, std::string_view metin) {
  const auto n = static_cast<std::int64_t>(metin.size());
  if (n > kHucreMetniSiniri &&
      (n > kHucreBaytSiniri ||
       static_cast<std::int64_t>(temel::KodNoktasiSay(metin)) > kHucreMetniSiniri))
    return std::unexpected(hucreMetniSiniri());
  sayac += n;
  if (sayac > kMetinSiniri) return std::unexpected(metinSiniri());
  return {};
}

}  // namespace tablo
