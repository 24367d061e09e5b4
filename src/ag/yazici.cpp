/*
 * Finds and replaces headers by ASCII-case-insensitive name, and builds the plain-text answer on
 * top of them.
 */
#include "ag/yazici.h"

#include <algorithm>

#include "ag/http_ic.h"

namespace ag {

const std::string* baslikBul(const Ciftler& basliklar, std::string_view ad) {
  for (const auto& [anahtar, deger] : basliklar)
    if (AsciiEsit(anahtar, ad)) return &deger;
  return nullptr;
}

void basligiKoy(Ciftler& basliklar, std::string_view ad, std::string deger) {
  // Every header of that name is removed and then one is appended at the end, so a later lookup
  // finds only the new value.
  std::erase_if(basliklar, [&](const auto& b) { return AsciiEsit(b.first, ad); });
  basliklar.emplace_back(std::string(ad), std::move(deger));
}

void duzMetin(Cevap& cevap, int durum, std::string_view mesaj) {
  basligiKoy(cevap.basliklar, "Content-Type", "text/plain; charset=utf-8");
  basligiKoy(cevap.basliklar, "X-Content-Type-Options", "nosniff");
  cevap.durum = durum;
  cevap.govde = std::string(mesaj) + "\n";
}

}  // namespace ag
