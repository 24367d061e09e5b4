/*
 * Writes table pieces into an HtmlYazici: a header row that leaves the body open, text cells
 * passed through Metin, and number and money cells marked with the sayi class.
 */
#include <string>

#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"

namespace arayuz::sablon {

void basliklar(HtmlYazici& w, std::initializer_list<Guvenli> adlar) {
  w << "<thead><tr>";
  // Header names are written with << as Guvenli, without going through Metin as cell text does.
  for (Guvenli ad : adlar) w << "<th scope=\"col\">" << ad << "</th>";
  w << "</tr></thead><tbody>";
}

void hucre(HtmlYazici& w, std::string_view metin) {
  w << "<td>";
  w.Metin(metin) << "</td>";
}

void sayiYaz(HtmlYazici& w, std::int64_t n) { w.Metin(std::to_string(n)); }

void sayiHucresi(HtmlYazici& w, std::int64_t n) {
  w << "<td class=\"sayi\">";
  w.Metin(std::to_string(n)) << "</td>";
}

void tlHucresi(HtmlYazici& w, std::int64_t kurus) {
  // When isaretli(kurus) holds, the cell also gets the eksi class.
  w << (isaretli(kurus) ? Guvenli("<td class=\"sayi eksi\">") : Guvenli("<td class=\"sayi\">"));
  w.Metin(ekranTL(kurus)) << "</td>";
}

}  // namespace arayuz::sablon
