#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "ag/http.h"

// What a handler writes its answer into, and what the gate told it of the request by the
// kind of writer it handed over.
namespace ag {

// Every non-POST request and POST "kapat": the answer goes straight to the browser.
struct temaliCevap {
  bool koyu = false;   // the theme cookie asks for the dark theme
  std::string burasi;  // the request target as sent, path and query
};

// Every other POST: the answer is collected; an HTML page is stored and redirected to.
struct sayfaTamponu {
  std::string id;     // the stored page's id, should it be stored
  bool koyu = false;  // the theme when the buffer was made
};

struct Yazici {
  Cevap cevap;
  // None for a page rendered for no request, such as a page kept as a file.
  std::variant<std::monostate, temaliCevap, sayfaTamponu> tur;
};

// The first header of that name, compared without regard to ASCII case.
const std::string* baslikBul(const Ciftler& basliklar, std::string_view ad);
// Sets the header, replacing every header of the same name.
void basligiKoy(Ciftler& basliklar, std::string_view ad, std::string deger);

// The plain-text answer of the gate and of a few form and download failures: the
// message and a line break.
void duzMetin(Cevap& cevap, int durum, std::string_view mesaj);

// Whether the request's first "tema" cookie is exactly "koyu".
bool koyuTema(const Istek& istek);
// The page in the dark theme when asked and when it begins as the pages do; any other
// body unchanged.
std::string temaEkle(std::string sayfa, bool koyu);

}  // namespace ag
