/*
 * Answers character-class and case questions about single code points by asking ICU, and applies
 * the case mappings to whole UTF-8 texts. Each class test turns the code point's general category
 * into a one-bit mask and tests it against a mask of allowed categories. The text functions decode
 * with KodNoktasiOku and re-encode each result with Utf8Ekle.
 */
#include <unicode/uchar.h>

#include <cstdint>

#include "temel/metin.h"

namespace temel {

namespace {

UChar32 Icu(char32_t kod) { return static_cast<UChar32>(kod); }

// U_MASK sets the bit of the one category a code point has; masks such as U_GC_L_MASK join several
// category bits, so a single test covers all letter kinds.
bool Kategoride(char32_t kod, std::uint32_t maske) {
  return (U_MASK(u_charType(Icu(kod))) & maske) != 0;
}

// These are simple mappings, one code point to one code point, so the result has exactly as many
// code points as the input, though its byte length may differ from the reserved size.
template <char32_t (*Donustur)(char32_t)>
std::string HarfHarfDonustur(std::string_view metin) {
  std::string sonuc;
  sonuc.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size();) Utf8Ekle(sonuc, Donustur(KodNoktasiOku(metin, i)));
  return sonuc;
}

char32_t Katla(char32_t kod) {
  return static_cast<char32_t>(u_foldCase(Icu(kod), U_FOLD_CASE_DEFAULT));
}

}  // namespace

bool BoslukMu(char32_t kod) { return u_hasBinaryProperty(Icu(kod), UCHAR_WHITE_SPACE) != 0; }
bool HarfMi(char32_t kod) { return Kategoride(kod, U_GC_L_MASK); }
bool BuyukHarfMi(char32_t kod) { return Kategoride(kod, U_GC_LU_MASK); }
bool KucukHarfMi(char32_t kod) { return Kategoride(kod, U_GC_LL_MASK); }
bool RakamMi(char32_t kod) { return Kategoride(kod, U_GC_ND_MASK); }
bool SayiMi(char32_t kod) { return Kategoride(kod, U_GC_N_MASK); }
bool IsaretMi(char32_t kod) { return Kategoride(kod, U_GC_M_MASK); }
bool YerKaplamayanIsaretMi(char32_t kod) { return Kategoride(kod, U_GC_MN_MASK); }
bool BicimMi(char32_t kod) { return Kategoride(kod, U_GC_CF_MASK); }
bool NoktalamaMi(char32_t kod) { return Kategoride(kod, U_GC_P_MASK); }
bool SembolMu(char32_t kod) { return Kategoride(kod, U_GC_S_MASK); }

// Of the separators only U+0020 counts, so U+00A0, line breaks, controls and format characters are
// not printable here.
bool YazdirilabilirMi(char32_t kod) {
  return kod == U' ' ||
         Kategoride(kod, U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK);
}

char32_t BuyukHarf(char32_t kod) { return static_cast<char32_t>(u_toupper(Icu(kod))); }
char32_t KucukHarf(char32_t kod) { return static_cast<char32_t>(u_tolower(Icu(kod))); }
std::string Buyut(std::string_view metin) { return HarfHarfDonustur<BuyukHarf>(metin); }
std::string Kucult(std::string_view metin) { return HarfHarfDonustur<KucukHarf>(metin); }

// Compares code point by code point after simple case folding, so "Ab" and "aB" are equal; both
// texts must run out together, so a proper prefix never matches.
bool KatlanmisEsit(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (Katla(KodNoktasiOku(a, i)) != Katla(KodNoktasiOku(b, j))) return false;
  return i == a.size() && j == b.size();
}

}  // namespace temel
