#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Unicode text helpers over ICU; nothing here depends on the machine's locale.
// Texts are UTF-8 byte strings; an invalid byte reads as U+FFFD and counts as one
// code point, as a walk over the text's code points sees it.
namespace temel {

inline constexpr char32_t kDegistirme = U'\uFFFD';

// Whether kod is a Unicode scalar value: at most U+10FFFF and no surrogate.
bool KodNoktasiMi(char32_t kod);

// Decodes the code point at byte i (i < metin.size()) and moves i past it; an invalid
// byte gives U+FFFD and moves i by one.
char32_t KodNoktasiOku(std::string_view metin, std::size_t& i);
// The same walk for callers that treat an invalid byte apart: it gives no code point.
std::optional<char32_t> KodNoktasiCoz(std::string_view metin, std::size_t& i);
// Appends the UTF-8 form of kod; a surrogate or a value beyond U+10FFFF appends U+FFFD.
void Utf8Ekle(std::string& hedef, char32_t kod);

bool GecerliUtf8(std::string_view metin);
// Every invalid byte replaced by U+FFFD (one replacement per byte).
std::string Utf8Duzelt(std::string_view metin);
std::size_t KodNoktasiSay(std::string_view metin);
// The text cut after n code points (the whole text when it is shorter).
std::string_view IlkKodNoktalari(std::string_view metin, std::size_t n);

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD and an odd final byte
// is dropped.
std::string Utf16Coz(std::string_view baytlar, bool buyukSonlu);
// The same text appended to `hedef`.
void Utf16Ekle(std::string& hedef, std::string_view baytlar, bool buyukSonlu);

// Unicode White_Space (which includes the no-break space and U+3000).
bool BoslukMu(char32_t kod);
bool HarfMi(char32_t kod);       // L
bool BuyukHarfMi(char32_t kod);  // Lu
bool KucukHarfMi(char32_t kod);  // Ll
bool RakamMi(char32_t kod);      // Nd
bool SayiMi(char32_t kod);       // N
bool IsaretMi(char32_t kod);     // M
// A mark drawn onto the letter before it, such as a separate cedilla.
bool YerKaplamayanIsaretMi(char32_t kod);  // Mn
bool BicimMi(char32_t kod);                // Cf
bool NoktalamaMi(char32_t kod);            // P
bool SembolMu(char32_t kod);               // S
// Letters, marks, numbers, punctuation, symbols and the ASCII space.
bool YazdirilabilirMi(char32_t kod);

// Simple one-to-one case mapping: 'i' becomes 'I' (never 'İ') and 'ß' stays.
char32_t BuyukHarf(char32_t kod);
char32_t KucukHarf(char32_t kod);
std::string Buyut(std::string_view metin);
std::string Kucult(std::string_view metin);
// Whether two texts are equal under Unicode simple case folding (as names in a
// container's directory are compared).
bool KatlanmisEsit(std::string_view a, std::string_view b);

// The one form that names looking alike share, for telling whether two names are the
// same: the full-width forms of ASCII as the ASCII characters, then composed as far as
// Unicode's canonical equivalence allows (NFC), so that "ş" typed as "s" and a separate
// cedilla is the one letter. Letter case is kept.
std::string Denk(std::string_view metin);

namespace metin_ic {
// Trimming that looks at the characters at both ends, called for the texts that may
// begin or end with white space.
std::string_view kirp(std::string_view metin);
}  // namespace metin_ic

// White space removed from both ends.
inline std::string_view Kirp(std::string_view metin) {
  // Most texts begin and end with a visible ASCII character, which is never part of
  // white space: they come back at once, without a call.
  const auto gorunur = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > ' ' && b < 0x7F;
  };
  if (metin.empty() || (gorunur(metin.front()) && gorunur(metin.back()))) return metin;
  return metin_ic::kirp(metin);
}

// The pieces between runs of white space.
std::vector<std::string_view> Parcala(std::string_view metin);
// The pieces between runs of white space joined with one space.
std::string BoslukDaralt(std::string_view metin);

}  // namespace temel
