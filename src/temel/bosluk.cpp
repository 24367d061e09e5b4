#include <array>

#include "temel/metin.h"

namespace temel {

namespace {

// The byte offset of the first code point from i on whose white-space property is not `bosluk`.
std::size_t Atla(std::string_view metin, std::size_t i, bool bosluk) {
  while (i < metin.size()) {
    std::size_t sonraki = i;
    if (BoslukMu(KodNoktasiOku(metin, sonraki)) != bosluk) break;
    i = sonraki;
  }
  return i;
}

// The UTF-8 forms of the white space beyond ASCII. Trimming matches them at the two ends
// of a text, so that a cell of thousands is trimmed without decoding a character of it.
// A match is always a whole character: its first byte cannot continue another one.
constexpr std::array<std::string_view, 19> kGenisBosluklar = {
    "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a",
    "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

bool AsciiBoslukMu(unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); }

// The bytes of the white-space character the text begins with, 0 when it begins otherwise.
std::size_t BastakiBosluk(std::string_view metin) {
  const auto b = static_cast<unsigned char>(metin.front());
  if (b < 0x80) return AsciiBoslukMu(b) ? 1 : 0;
  if (b != 0xC2 && (b < 0xE1 || b > 0xE3)) return 0;
  for (const std::string_view bosluk : kGenisBosluklar)
    if (metin.starts_with(bosluk)) return bosluk.size();
  return 0;
}

// The bytes of the white-space character the text ends with, 0 when it ends otherwise.
std::size_t SondakiBosluk(std::string_view metin) {
  const auto b = static_cast<unsigned char>(metin.back());
  if (b < 0x80) return AsciiBoslukMu(b) ? 1 : 0;
  // The last bytes of the forms above.
  if (b > 0x8A && b != 0x9F && b != 0xA0 && b != 0xA8 && b != 0xA9 && b != 0xAF) return 0;
  for (const std::string_view bosluk : kGenisBosluklar)
    if (metin.ends_with(bosluk)) return bosluk.size();
  return 0;
}

}  // namespace

std::string_view metin_ic::kirp(std::string_view metin) {
  while (!metin.empty())
    if (const std::size_t n = BastakiBosluk(metin); n > 0)
      metin.remove_prefix(n);
    else
      break;
  while (!metin.empty())
    if (const std::size_t n = SondakiBosluk(metin); n > 0)
      metin.remove_suffix(n);
    else
      break;
  return metin;
}

std::vector<std::string_view> Parcala(std::string_view metin) {
  std::vector<std::string_view> parcalar;
  for (std::size_t i = Atla(metin, 0, true); i < metin.size(); i = Atla(metin, i, true)) {
    const std::size_t bas = i;
    i = Atla(metin, i, false);
    parcalar.push_back(metin.substr(bas, i - bas));
  }
  return parcalar;
}

std::string BoslukDaralt(std::string_view metin) {
  std::string sonuc;
  sonuc.reserve(metin.size());
  for (std::string_view parca : Parcala(metin)) {
    if (!sonuc.empty()) sonuc.push_back(' ');
    sonuc.append(parca);
  }
  return sonuc;
}

}  // namespace temel
