/*
 * Reads parts of a parsed HTTP request and builds a Set-Cookie header value. Header names are
 * matched without regard to ASCII case. Form fields, query pairs and cookie names are matched
 * exactly. A form value is looked up in the body's fields first and then in the query string.
 * Cookie headers are walked in their order and split on semicolons into name=value pairs.
 */
#include <algorithm>
#include <cstdint>

#include "ag/http.h"
#include "ag/http_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace ag {

// Only A–Z are folded, so bytes above 0x7f compare as they are; std::ranges::equal is false
// whenever the lengths differ.
bool AsciiEsit(std::string_view a, std::string_view b) {
  auto kucuk = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return kucuk(x) == kucuk(y); });
}

// Linear scan, so with duplicate names the earliest pair wins; the pointer stays valid only while
// the container is unchanged.
const std::string* IlkDeger(const Ciftler& ciftler, std::string_view ad) {
  auto it = std::ranges::find(ciftler, ad, &Ciftler::value_type::first);
  return it == ciftler.end() ? nullptr : &it->second;
}

std::vector<const YuklenenDosya*> Form::Dosyalar(std::string_view alan) const {
  std::vector<const YuklenenDosya*> bulunan;
  for (const auto& [ad, dosya] : dosyalar)
    if (ad == alan) bulunan.push_back(&dosya);
  return bulunan;
}

const std::string* Istek::Baslik(std::string_view ad) const {
  auto it = std::ranges::find_if(basliklar, [&](const auto& b) { return AsciiEsit(b.first, ad); });
  return it == basliklar.end() ? nullptr : &it->second;
}

// Example: "a" in both body and query gives the body's value; a name in neither gives "", the same
// as a present but empty field.
std::string Istek::FormDegeri(std::string_view ad) const {
  if (govde)
    if (const std::string* deger = IlkDeger(govde->alanlar, ad)) return *deger;
  const std::string* deger = IlkDeger(sorgu, ad);
  return deger == nullptr ? std::string() : *deger;
}

std::optional<std::string_view> Istek::Cerez(std::string_view ad) const {
  for (const auto& [baslik, deger] : basliklar) {
    if (!AsciiEsit(baslik, "Cookie")) continue;
    std::string_view kalan = deger;
    while (!kalan.empty()) {
      // find gives npos on the last piece; clamping to the size takes the whole rest.
      const std::size_t son = std::min(kalan.find(';'), kalan.size());
      const std::string_view cift = kalan.substr(0, son);
      // The +1 skips the ';'. Example: "a=1" gives son 3, and the clamp to 3 leaves kalan empty
      // and ends the loop.
      kalan.remove_prefix(std::min(son + 1, kalan.size()));
      // A cookie without "=" is the value of one without a name: it is no one's.
      const std::size_t esit = cift.find('=');
      if (esit == std::string_view::npos) continue;
      const std::string_view bulunan = temel::Kirp(cift.substr(0, esit));
      // Names and values are trimmed and names compared exactly; the first match over all Cookie
      // headers wins, and the view points into the header's string.
      if (!bulunan.empty() && bulunan == ad) return temel::Kirp(cift.substr(esit + 1));
    }
  }
  return std::nullopt;
}

std::string Cerez::SetCookie() const {
  std::string s = ad + "=";
  // The bytes a cookie value may hold unquoted; anything else would end or bend the
  // header.
  for (char c : deger) {
    // The unsigned cast makes UTF-8 bytes compare above 0x7f, so they are dropped.
    const auto b = static_cast<unsigned char>(c);
    if (b > 0x20 && b < 0x7f && c != '"' && c != ',' && c != ';' && c != '\\') s += c;
  }
  if (!yol.empty()) s += "; Path=" + yol;
  // A zero or negative age writes no Max-Age.
  if (maxYas > 0) s += temel::Bicimle("; Max-Age=%d", maxYas);
  if (yalnizHttp) s += "; HttpOnly";
  if (ayniSiteSiki) s += "; SameSite=Strict";
  return s;
}

}  // namespace ag
