#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/beyan/beyan_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "temel/zaman.h"

namespace arayuz::sablon {

// A channel box of the declaration form.
struct kanalSecenegi {
  std::string Ad;         // channel key
  bool Okunmadi = false;  // the saved record names it, this month's files have no rows of it
};

// The keys of the declaration check page besides the frame's.
struct BeyanVerisi {
  beyanGorunum B;
  beyanFormu F;
  std::vector<std::string> Hatalar;
  std::vector<donemSecenegi> Secenekler;
  bool Ornek = false;
  std::string Id;
  temel::Zaman Zaman;  // the run's time
  std::vector<kanalSecenegi> Kanallar;
  bool Kayitli = false;       // the form shows the customer's saved record
  bool KayitliSonuc = false;  // the form has errors and the result stands on the saved record
  std::vector<std::string> Uyarilar;
};

// A field's message under it; nothing without one.
void alanHatasi(HtmlYazici& w, std::string_view mesaj);
// A period picker whose first option, of empty value, is `bos`.
void donemSecici(HtmlYazici& w, std::string_view ad, std::string_view bos,
                 std::span<const donemSecenegi> secenekler, std::string_view secili);
// The parts of the declaration form that the page and the customer settings share: the
// returns choice, the twelve figure rows with "Satır ekle", the two screen totals.
void beyanIadeAlani(HtmlYazici& w, const beyanFormu& f);
void beyanRakamlari(HtmlYazici& w, const beyanFormu& f, std::span<const donemSecenegi> secenekler);
void beyanEkranToplamlari(HtmlYazici& w, const beyanFormu& f,
                          std::span<const donemSecenegi> secenekler);

// The declaration check page; with the frame's Dosya set, without links, form and the
// hints that ask to type.
void beyan(HtmlYazici& w, const Cerceve& c, const BeyanVerisi& v);

}  // namespace arayuz::sablon
