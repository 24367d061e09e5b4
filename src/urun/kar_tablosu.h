#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "temel/zaman.h"
#include "urun/maliyet.h"

// The product profit table of a run. Its amounts are plain 64-bit sums and products
// that wrap around.
namespace urun {

// A count of rows with the sums of their credit and debit (kuruş).
struct Toplam {
  std::int64_t Adet = 0;
  std::int64_t Alacak = 0;
  std::int64_t Borc = 0;

  void ekle(const donustur::Satir& s);

  friend bool operator==(const Toplam&, const Toplam&) = default;
};

// One statement row behind a product, copied from the row.
struct Iz {
  std::string Kanal;
  std::string Dosya;
  std::string Yer;
  std::string Tur;
  std::string SiparisNo;
  temel::Zaman Tarih;
  std::int64_t Alacak = 0;
  std::int64_t Borc = 0;
  friend bool operator==(const Iz&, const Iz&) = default;
};

// The figures of one barcode (kuruş).
struct Urun {
  // The rows traced per product; later rows are counted but not traced.
  static constexpr std::size_t kEnCokIz = 200;

  std::string Barkod;
  std::vector<std::string> Kanallar;  // first-seen order, no repeats
  std::int64_t SatisAdet = 0;
  std::int64_t IadeAdet = 0;
  std::int64_t Satis = 0;             // credit minus debit of sale rows
  std::int64_t Komisyon = 0;          // the commission its rows carry
  std::int64_t PlatformIndirimi = 0;  // credit minus debit of platform-funded discounts
  std::int64_t Iade = 0;              // debit minus credit of return rows
  std::int64_t Diger = 0;             // debit minus credit of every other row
  std::int64_t SatirIci = 0;          // in-row commission, also inside Komisyon
  std::int64_t Kopya = 0;             // debit minus credit of commission-copy rows
  std::int64_t Bilinmeyen = 0;        // rows of a type outside the row-type table
  std::int64_t Net = 0;               // Satis + PlatformIndirimi - Komisyon - Iade - Diger
  bool MaliyetVar = false;
  std::int64_t Maliyet = 0;       // cost of the sold units, with their cargo share
  std::int64_t IadeMaliyeti = 0;  // cost of the returned units, without cargo
  std::int64_t Kalan = 0;         // Net + IadeMaliyeti - Maliyet
  Toplam Ham;                     // all its rows
  std::vector<Iz> Satirlar;       // its first rows, in row order

  // One row into the product, with the commission the row carries.
  void ekle(const donustur::Satir& s, std::int64_t komisyon);
  // Computes Net from the sums.
  void bitir();

  friend bool operator==(const Urun&, const Urun&) = default;
};

struct Tablo {
  std::vector<Urun> Urunler;  // by Satis descending, then Barkod ascending
  Urun Baglanmayan;           // the rows without a barcode
  Toplam Reklam;              // advertising rows
  Toplam Vergi;               // withholding rows
  Toplam Odeme;               // transfer and payout rows
  std::int64_t MaliyetsizUrun = 0;
  friend bool operator==(const Tablo&, const Tablo&) = default;
};

// The profit table of a run's marketplace rows with the seller's costs; a later cost of
// the same barcode replaces an earlier one. Never fails.
Tablo Hesapla(std::span<const donustur::Satir> satirlar, std::span<const Maliyet> maliyetler);

}  // namespace urun
