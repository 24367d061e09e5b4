/*
 * Quotes texts and single characters with C-style escapes. Tirnakla decodes UTF-8 one code point
 * at a time and hands each to KacisliEkle, which escapes the quote and the backslash, keeps
 * printable code points, uses a short escape for the control characters that have one and a hex
 * escape sized to the code point for the rest.
 */
#include "temel/tirnak.h"

#include <fmt/core.h>

#include "temel/bicim.h"
#include "temel/metin.h"

namespace temel {

namespace {

void KacisliEkle(std::string& hedef, char32_t kod, char32_t tirnak) {
  if (kod == tirnak || kod == U'\\') {
    hedef.push_back('\\');
    Utf8Ekle(hedef, kod);
    return;
  }
  if (YazdirilabilirMi(kod)) {
    Utf8Ekle(hedef, kod);
    return;
  }
  switch (kod) {
    case U'\a':
      hedef += "\\a";
      return;
    case U'\b':
      hedef += "\\b";
      return;
    case U'\f':
      hedef += "\\f";
      return;
    case U'\n':
      hedef += "\\n";
      return;
    case U'\r':
      hedef += "\\r";
      return;
    case U'\t':
      hedef += "\\t";
      return;
    case U'\v':
      hedef += "\\v";
      return;
    default:
      break;
  }
  // Width follows the value: below space and DEL take two hex digits, below 0x10000 four, the rest
  // eight, so U+10000 becomes \U00010000.
  if (kod < U' ' || kod == 0x7F)
    hedef += fmt::format("\\x{:02x}", static_cast<unsigned>(kod));
  else if (kod < 0x10000)
    hedef += fmt::format("\\u{:04x}", static_cast<unsigned>(kod));
  else
    hedef += fmt::format("\\U{:08x}", static_cast<unsigned>(kod));
}

}  // namespace

std::string Tirnakla(std::string_view metin) {
  std::string sonuc = "\"";
  sonuc.reserve(metin.size() + 2);
  for (std::size_t i = 0; i < metin.size();) {
    const std::size_t bas = i;
    if (const auto kod = KodNoktasiCoz(metin, i))
      KacisliEkle(sonuc, *kod, U'"');
    else  // an invalid byte shows as itself
      sonuc += fmt::format("\\x{:02x}", static_cast<unsigned char>(metin[bas]));
  }
  sonuc.push_back('"');
  return sonuc;
}

std::string bicim_ic::HarfTirnakla(char32_t kod) {
  if (!KodNoktasiMi(kod)) kod = kDegistirme;
  std::string sonuc = "'";
  KacisliEkle(sonuc, kod, U'\'');
  sonuc.push_back('\'');
  return sonuc;
}

}  // namespace temel
