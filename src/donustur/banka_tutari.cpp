#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "donustur/banka_ic.h"
#include "temel/metin.h"

namespace donustur {

std::string bankaDosyasi::tutarMetni(std::size_t satir) const {
  if (tutarVar) return std::string(temel::Kirp(dosya.metin(satir, "tutar")));
  std::string metin(temel::Kirp(dosya.metin(satir, "borc")));
  metin += temel::Kirp(dosya.metin(satir, "alacak"));
  return metin;
}

bool bankaDosyasi::hareketSatiri(std::size_t satir) const {
  return !temel::Kirp(dosya.metin(satir, "tarih")).empty() || !tutarMetni(satir).empty();
}

std::expected<std::int64_t, TutarHatasi> bankaTutari(Dosya& dosya, std::size_t satir,
                                                     bool tutarVar) {
  if (tutarVar) return dosya.yonluTutar(satir);
  constexpr std::string_view kTavsiye = "Ondalık işaretini kontrol edin";
  const auto alacak = dosya.para(satir, "alacak");
  if (!alacak) return std::unexpected(TutarHatasi{alacak.error(), kTavsiye});
  const auto borc = dosya.para(satir, "borc");
  if (!borc) return std::unexpected(TutarHatasi{borc.error(), kTavsiye});
  // A debit column holds outgoing money whichever sign it is written with; the credit
  // keeps its sign. Cells are at most 10^14 kuruş, so nothing here overflows.
  return *alacak - (*borc < 0 ? -*borc : *borc);
}

}  // namespace donustur
