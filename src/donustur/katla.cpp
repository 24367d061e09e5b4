/*
 * Folds text for comparison: `Katla` decodes UTF-8, drops a combining dot after i, maps Turkish
 * letters to their ASCII bases and upper-cases; `sade` keeps only the ASCII letters and digits of
 * that result.
 */
#include "donustur/katla.h"

#include <cstddef>

#include "donustur/katla_ic.h"
#include "temel/metin.h"

namespace donustur {

namespace {

constexpr char32_t kUstNokta = U'\u0307';

// The ASCII base of a Turkish letter, or the letter itself.
char32_t turkceTaban(char32_t kod) {
  switch (kod) {
    case U'ç':
      return U'c';
    case U'ğ':
      return U'g';
    case U'ı':
      return U'i';
    case U'ö':
      return U'o';
    case U'ş':
      return U's';
    case U'ü':
      return U'u';
    case U'Ç':
      return U'C';
    case U'Ğ':
      return U'G';
    case U'İ':
      return U'I';
    case U'Ö':
      return U'O';
    case U'Ş':
      return U'S';
    case U'Ü':
      return U'U';
    default:
      return kod;
  }
}

}  // namespace

std::string Katla(std::string_view metin) {
  std::string sonuc;
  sonuc.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size();) {
    char32_t kod = temel::KodNoktasiOku(metin, i);
    // Lower-casing İ elsewhere leaves i with a combining dot above; it is a plain i.
    if (kod == U'i' && i < metin.size()) {
      std::size_t sonraki = i;
      if (temel::KodNoktasiOku(metin, sonraki) == kUstNokta) i = sonraki;
    }
    temel::Utf8Ekle(sonuc, temel::BuyukHarf(turkceTaban(kod)));
  }
  return sonuc;
}

std::string harfVeRakam(std::string_view metin) {
  std::string sonuc;
  // Byte by byte: every byte of a multibyte UTF-8 character is 0x80 or above, so such letters drop
  // whole, and sade("Âli 2") gives "LI2".
  for (char c : metin)
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) sonuc += c;
  return sonuc;
}

std::string sade(std::string_view metin) { return harfVeRakam(Katla(metin)); }

std::optional<std::size_t> KelimeliBaslik(std::span<const std::string> katliBasliklar,
                                          std::span<const std::string_view> kelimeler) {
  // Words in the outer loop give their order priority: words {"BARKOD", "SKU"} over headers
  // {"SKU", "BARKOD NO"} give 1, and a word also matches inside a longer header.
  for (std::string_view kelime : kelimeler)
    for (std::size_t i = 0; i < katliBasliklar.size(); ++i)
      if (katliBasliklar[i].find(kelime) != std::string::npos) return i;
  return std::nullopt;
}

}  // namespace donustur
