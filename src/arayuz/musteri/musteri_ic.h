#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ay/rapor_sablon_ic.h"
#include "calisma/calisma.h"
#include "donustur/donustur.h"
#include "itiraz/itiraz.h"
#include "rapor/rapor.h"
#include "temel/sayi.h"
#include "urun/urun.h"

// One month in the seller's words: the customer totals, the money not received, the
// statement types by channel, the product totals and the wording table. The customer
// report page and the customer panel both read a month through these.
namespace arayuz {

// The customer totals of one report (kuruş).
struct musteriOzeti {
  std::int64_t Beklenen = 0;  // what should have been paid
  std::int64_t Gelen = 0;     // what reached the bank, late and short payments included
  std::int64_t GecGelen = 0;
  std::int64_t Sorulacak = 0;
  rapor::Sinif BankaSonrasi;  // payments dated after the bank statement ends

  std::int64_t Yatmayan() const { return temel::SarmalCikar(Beklenen, Gelen); }
};

musteriOzeti musteriOzetiOf(const rapor::Rapor& r);

struct gelmeyenSatiri {
  std::string Ad;
  std::int64_t Adet = 0;
  std::int64_t Tutar = 0;
};

// The money not received, by kind; its rows always add up to its amount.
struct gelmeyenTablosu {
  std::vector<gelmeyenSatiri> Satirlar;
  std::int64_t Adet = 0;
  std::int64_t Tutar = 0;
};

gelmeyenTablosu gelmeyenOf(const rapor::Rapor& r);

// The type check rows of one source and channel.
struct turGrubu {
  std::string Taraf;
  std::string Kaynak;
  std::vector<donustur::TurSaglama> Satirlar;
  std::int64_t Adet = 0;
  std::int64_t Alacak = 0;
  std::int64_t Borc = 0;
};

// One group per (source, channel) pair, in the order the pairs first occur.
std::vector<turGrubu> turGruplari(std::span<const donustur::TurSaglama> satirlar);
// Whether some row is of a withholding type.
bool stopajSatiriVar(std::span<const donustur::TurSaglama> satirlar);

// Totals over a list of products (kuruş).
struct urunOzeti {
  std::int64_t Adet = 0;  // products
  std::int64_t SatisAdet = 0;
  std::int64_t IadeAdet = 0;
  std::int64_t Satis = 0;
  std::int64_t Komisyon = 0;
  std::int64_t Net = 0;
  std::int64_t Kalan = 0;
  bool MaliyetVar = false;  // the list is not empty and every product has a cost
};

urunOzeti urunOzetiOf(std::span<const urun::Urun> urunler);
// The first n products, all when there are fewer.
std::span<const urun::Urun> ilkUrun(std::size_t n, std::span<const urun::Urun> urunler);
// The totals of the products after the first n; zero totals without cost when none follow.
urunOzeti sonrakiUrun(std::size_t n, std::span<const urun::Urun> urunler);

// The seller's wording of an agency label; a label not in the table unchanged.
std::string_view musteriAdiOf(std::string_view etiket);

// The argument of the block on payments dated after the bank statement.
struct bankaSonrasi {
  std::int64_t Adet = 0;
  std::string Tutar;  // money text
};

inline bankaSonrasi bankaSonrasiOf(std::int64_t adet, std::string tutar) {
  return {adet, std::move(tutar)};
}

// The brand's logo as a data address, for the two image types a brand can carry; empty
// without a logo.
std::string logoAdresi(const calisma::Marka& marka);

// What the blocks of one customer month read, filled alike by the customer report and
// by a month of the customer panel.
struct musteriAyi {
  const rapor::Rapor* R = nullptr;
  musteriOzeti Ozet;
  sorulacakGorunum Sorulacak;
  std::vector<itiraz::Grup> Gruplar;
  std::map<std::string, std::string> Anlasilan;  // barcode → agreed rate text
};

// The month's blocks of a report: its customer totals, the amount to ask with its parts
// and the audit findings grouped without objection periods.
musteriAyi musteriAyiOf(const rapor::Rapor& r, std::map<std::string, std::string> anlasilan);

}  // namespace arayuz
