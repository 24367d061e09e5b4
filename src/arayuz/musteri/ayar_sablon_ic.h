#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "arayuz/beyan/beyan_ic.h"
#include "arayuz/musteri/ayar_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "urun/urun.h"

namespace arayuz::sablon {

// The keys of the customer settings page besides the frame's.
struct AyarVerisi {
  std::string Musteri;
  std::string Klasor;
  std::string Hata;
  std::string Mesaj;
  std::string Kart;  // the card the message belongs to; empty: the top of the page
  bool Okunamadi = false;
  std::vector<oranSatiri> Oranlar;
  std::size_t BosSatir = 0;  // rows before the blank ones
  std::vector<std::string> Barkodlar;
  std::size_t MaliyetSayisi = 0;
  std::vector<urun::Maliyet> Maliyetler;  // the first ones
  std::string KDVTek;
  bool KDVKayitli = false;
  std::size_t KDVUrunSayisi = 0;
  std::vector<kdvUrunu> KDVUrunler;
  beyanFormu Beyan;
  std::vector<donemSecenegi> BeyanSecenekler;
  bool BeyanKayitli = false;
  esikFormu Esik;
  std::vector<std::string> EskiAylar;
};

void musteriAyar(HtmlYazici& w, const Cerceve& c, const AyarVerisi& v);

}  // namespace arayuz::sablon
