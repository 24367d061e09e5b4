#include <cstddef>
#include <cstdint>
#include <expected>
#include <string_view>

#include "donustur/banka_ic.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// The field's cell of the row is not blank.
bool dolu(const Dosya& dosya, std::size_t satir, std::string_view alan) {
  return !temel::Kirp(dosya.metin(satir, alan)).empty();
}

}  // namespace

bool bankaDosyasi::tutarYazili(std::size_t satir) const {
  if (tutarVar) return dolu(dosya, satir, "tutar");
  return dolu(dosya, satir, "borc") || dolu(dosya, satir, "alacak");
}

bool bankaDosyasi::hareketSatiri(std::size_t satir) const {
  return dolu(dosya, satir, "tarih") || tutarYazili(satir);
}

std::expected<std::int64_t, TutarHatasi> bankaTutari(Dosya& dosya, std::size_t satir,
                                                     bool tutarVar) {
  if (tutarVar) return dosya.yonluTutar(satir);
  const auto alacak = dosya.para(satir, "alacak");
  if (!alacak) return std::unexpected(TutarHatasi{alacak.error(), kOndalikTavsiyesi});
  const auto borc = dosya.para(satir, "borc");
  if (!borc) return std::unexpected(TutarHatasi{borc.error(), kOndalikTavsiyesi});
  // A debit column holds outgoing money whichever sign it is written with; the credit
  // keeps its sign. Cells are at most 10^14 kuruş, so nothing here overflows.
  return *alacak - (*borc < 0 ? -*borc : *borc);
}

}  // namespace donustur
