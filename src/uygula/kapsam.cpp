#include "uygula/kapsam.h"

#include <span>
#include <string>
#include <utility>

#include "donustur/donustur.h"

namespace uygula {

donustur::Sonuc TekDosya(const Tur& tur,
                         const std::optional<std::vector<donustur::Taraf>>& taraflar,
                         donustur::Dosya& dosya) {
  donustur::Sonuc sonuc;
  // The converters take the side as a view while they may change the file.
  const std::string taraf = dosya.Taraf;
  if (tur == TurOdeme)
    donustur::Odeme(sonuc, std::span(&dosya, 1), taraf);
  else if (tur == TurPazaryeri)
    donustur::Pazaryeri(sonuc, std::span(&dosya, 1), taraf);
  else
    donustur::Banka(sonuc, taraflar ? *taraflar : donustur::VarsayilanTaraflar(), dosya);
  return sonuc;
}

std::optional<Gunler> Kapsam(const Tur& tur,
                             const std::optional<std::vector<donustur::Taraf>>& taraflar,
                             donustur::Dosya dosya) {
  // Coverage only guides where a file is placed: a file that breaks the converter has
  // no dates, and the failure is not the caller's to handle.
  try {
    const donustur::Sonuc sonuc = TekDosya(tur, taraflar, dosya);
    if (sonuc.Kapsam.size() != 1 || sonuc.Kapsam.front().Satir == 0) return std::nullopt;
    Gunler gunler;
    gunler.Ilk = sonuc.Kapsam.front().Ilk;
    gunler.Son = sonuc.Kapsam.front().Son;
    if (tur == TurPazaryeri) {
      const donustur::SatisDonemi satis = donustur::SatisKapsami(std::move(dosya));
      gunler.SatisIlk = satis.Ilk;
      gunler.SatisSon = satis.Son;
      gunler.SatisVar = satis.Bulundu;
    }
    return gunler;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace uygula
