#include "musteri/dosya_adi.h"

#include <cstddef>

#include "temel/metin.h"

namespace musteri {

namespace {

// The ASCII letter of a lower-case Turkish letter, or 0.
char turkceHarf(char32_t kod) {
  switch (kod) {
    case U'ç':
      return 'c';
    case U'ğ':
      return 'g';
    case U'ı':
    case U'î':
      return 'i';
    case U'ö':
      return 'o';
    case U'ş':
      return 's';
    case U'ü':
    case U'û':
      return 'u';
    case U'â':
      return 'a';
    default:
      return 0;
  }
}

// Lower case by the Turkish rules: the dotless and dotted capitals keep their dot.
char32_t turkceKucuk(char32_t kod) {
  if (kod == U'I') return U'ı';
  if (kod == U'İ') return U'i';
  return temel::KucukHarf(kod);
}

}  // namespace

std::string DosyaAdi(std::string_view ad) {
  // Look-alike names must give one file name: a full-width or decomposed letter would
  // otherwise be dropped, or split the name where the ordinary one is kept.
  const std::string denk = temel::Denk(temel::Kirp(ad));
  const std::string_view metin = denk;
  std::string sonuc;
  for (std::size_t i = 0; i < metin.size();) {
    const char32_t kod = turkceKucuk(temel::KodNoktasiOku(metin, i));
    if ((kod >= U'a' && kod <= U'z') || (kod >= U'0' && kod <= U'9')) {
      sonuc += static_cast<char>(kod);
    } else if (const char harf = turkceHarf(kod); harf != 0) {
      sonuc += harf;
    } else if (!sonuc.empty() && sonuc.back() != '-') {
      sonuc += '-';
    }
  }
  if (!sonuc.empty() && sonuc.back() == '-') sonuc.pop_back();
  return sonuc;
}

}  // namespace musteri
