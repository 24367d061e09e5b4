/*
 * Reads a marketplace row's credit and debit in kuruş, either from one signed amount column or
 * from separate credit and debit columns. A cell that does not read becomes a row error in the
 * result. pazarTutariOku is what the row reader calls, and pazarTutarlari does the reading.
 */
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>

#include "donustur/pazar/pazar_ic.h"

namespace donustur {

namespace {

// Some statements write their debits with a minus sign: the same deduction either way.
// Amounts stay within 10^14 kuruş, so the negation cannot overflow.
std::int64_t dusulenBorc(std::int64_t borc) { return borc < 0 ? -borc : borc; }

}  // namespace

std::expected<pazarTutari, pazarTutariHatasi> pazarTutarlari(Dosya& dosya, std::size_t no) {
  if (dosya.eslendi("tutar")) {
    const auto tutar = dosya.yonluTutar(no);
    if (!tutar)
      return std::unexpected(pazarTutariHatasi{{}, tutar.error().hata, tutar.error().tavsiye});
    // A signed amount splits by its sign. For example, -1500 gives credit 0 and debit 1500, and
    // the raw pair gets the same split.
    const std::int64_t alacak = *tutar < 0 ? 0 : *tutar;
    const std::int64_t borc = *tutar < 0 ? -*tutar : 0;
    return pazarTutari{alacak, borc, alacak, borc};
  }
  const auto alacak = dosya.para(no, "alacak");
  // Credit is read first, so when both cells are bad only the credit is named.
  if (!alacak) return std::unexpected(pazarTutariHatasi{"alacak", alacak.error(), {}});
  const auto borc = dosya.para(no, "borc");
  if (!borc) return std::unexpected(pazarTutariHatasi{"borç", borc.error(), {}});
  return pazarTutari{*alacak, dusulenBorc(*borc), *alacak, *borc};
}

std::optional<pazarTutari> pazarTutariOku(Sonuc& sonuc, Dosya& dosya, std::size_t no) {
  const auto tutar = pazarTutarlari(dosya, no);
  if (tutar) return *tutar;
  const pazarTutariHatasi& h = tutar.error();
  const auto& tablo = dosya.Tablo;
  // An empty field name marks a signed-amount error, which carries advice instead.
  if (h.alan.empty())
    sonuc.hata("%s %s: %v (%s)", tablo.Ad, tablo.Yer(no), h.hata, h.tavsiye);
  else
    sonuc.hata("%s %s, %s: %v", tablo.Ad, tablo.Yer(no), h.alan, h.hata);
  return std::nullopt;
}

}  // namespace donustur
