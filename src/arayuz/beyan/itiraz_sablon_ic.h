#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arayuz/beyan/itiraz_ic.h"
#include "arayuz/ortak/sablon_ic.h"

namespace arayuz::sablon {

// The keys of the dispute file page besides the frame's.
struct ItirazVerisi {
  bool Ornek = false;
  std::string Klasor;  // the report's working folder; empty for an upload
  std::string Id;
  std::vector<itirazGrubu> Gruplar;
  std::vector<eksikYatan> EksikYatan;
  std::vector<gorunmeyenOdeme> Gorunmeyen;
  std::int64_t Ayri = 0;  // findings the audit keeps apart
  bool EnSik = false;     // some group's check is the one against the most frequent rate
  std::string Musteri;
  std::string Ay;  // the month's name
  std::string Bugun;
  std::int64_t KalemSayisi = 0;
  std::string GrupToplami;  // money text
};

// The keys of a group's page besides the frame's.
struct ItirazGrubuVerisi {
  std::string Id;
  itirazGrubu G;
  std::string Musteri;
  std::string Ay;  // the month's name
  std::string Bugun;
};

void itirazDosyasi(HtmlYazici& w, const Cerceve& c, const ItirazVerisi& v);
void itirazGrubuSayfasi(HtmlYazici& w, const Cerceve& c, const ItirazGrubuVerisi& v);

}  // namespace arayuz::sablon
