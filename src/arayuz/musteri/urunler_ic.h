#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rapor/rapor.h"
#include "urun/urun.h"

// The product profit page's rows: each product of the report's profit table as display
// texts, the statement rows behind it, and the check that every marketplace row was
// counted once.
namespace arayuz {

// One statement row behind a product.
struct izSatiri {
  std::string Kanal;
  std::string Dosya;
  std::string Yer;
  std::string Tur;
  std::string Siparis;
  std::string Tarih;  // "02.01.2006"; empty for no date
  std::string Alacak;
  std::string Borc;
};

// A product as the page shows it; amounts as screen money texts.
struct urunSatiri {
  std::string Barkod;  // empty for the rows without barcode
  std::string Kanallar;
  std::int64_t SatisAdet = 0;
  std::int64_t IadeAdet = 0;
  std::int64_t Bilinmeyen = 0;
  std::string Satis, Komisyon, Indirim, Iade, Diger, Net;
  std::string KomisyonOrani;                 // empty when sales are below 1 kuruş
  std::string IadeOrani;                     // empty without sale rows
  std::string Maliyet, IadeMaliyeti, Kalan;  // empty without a cost
  bool KalanEksi = false;
  std::string Kopya;      // empty when no commission row repeated in-row commission
  std::string Anlasilan;  // the agreed rate of the month, or empty
  std::vector<izSatiri> Satirlar;
  std::int64_t SatirSayisi = 0;
  std::int64_t GosterilmeyenSatir = 0;
};

urunSatiri urunSatiriOf(const urun::Urun& u);
// One product holding the totals of the list: no barcode, channels, cost or trace.
urun::Urun urunToplami(std::span<const urun::Urun> urunler);

// The rows the profit table counted against the marketplace rows the run checked.
struct saglamaKarsilastirmasi {
  urun::Toplam Tablo;
  urun::Toplam Saglama;

  bool Esit() const { return Tablo == Saglama; }
};

saglamaKarsilastirmasi saglamaKarsilastir(const rapor::Rapor& r);

}  // namespace arayuz
