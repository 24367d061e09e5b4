/*
 * Splits a marketplace row's net amount into the payout read from the hakedis column and a
 * commission for the rest. The row's credit, debit and commission are rewritten in place; a blank
 * hakedis cell leaves the row untouched.
 */
#include <cstddef>
#include <cstdint>
#include <expected>

#include "donustur/pazar_dosyasi_ic.h"
#include "donustur/tl.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

temel::Durum hakedisUygula(Dosya& dosya, std::size_t no, satirOku& okuma, bool isaretli) {
  if (temel::Kirp(dosya.metin(no, "hakedis")).empty()) return {};
  const temel::HataVeya<std::int64_t> okunan = dosya.para(no, "hakedis");
  if (!okunan) return std::unexpected(okunan.error());
  std::int64_t h = *okunan;
  const std::int64_t n = okuma.alacak - okuma.borc;
  if (isaretli && h != 0 && (h < 0) != (n < 0))
    return std::unexpected(temel::Hataf("hakediş %s satırın yönüyle uyuşmuyor", TL(h)));
  if (h < 0) h = -h;
  if (h == 0) return {};
  if (h > (n < 0 ? -n : n))
    return std::unexpected(temel::Hataf("hakediş %s satırın tutarından büyük", TL(h)));
  // Example: a net of 10000 kuruş with a payout of 9200 gives alacak 9200 and komisyon 800. A net
  // of -10000 with the same payout gives borc 9200 and komisyon -800.
  if (n >= 0) {
    okuma.komisyon = n - h;
    okuma.alacak = h;
    okuma.borc = 0;
  } else {
    okuma.komisyon = n + h;
    okuma.alacak = 0;
    okuma.borc = h;
  }
  okuma.komisyonVar = true;
  return {};
}

}  // namespace donustur
