#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "stopaj/kdv.h"
#include "stopaj/oran.h"

// The withholding schedule: the withholding of a run's statement rows by deduction
// month as the statements give it, and split over the sale months of each payment
// order's own sales and returns.
namespace stopaj {

// Sales minus returns of one sale month, VAT included.
struct AyTutari {
  std::string Ay;
  std::int64_t Tutar = 0;
  friend bool operator==(const AyTutari&, const AyTutari&) = default;
};

// One share of a payment order's withholding, by sale and deduction month.
struct Pay {
  std::string SatisAy;
  std::string KesintiAy;
  std::int64_t Stopaj = 0;  // negative for a share of cancelled withholding
  std::int64_t Matrah = 0;  // 0 when OranYok
  bool OranYok = false;     // no withholding rate applies on the group's date
  friend bool operator==(const Pay&, const Pay&) = default;
};

// One payment order that has withholding rows.
struct Emir {
  std::string Kanal;
  std::string No;
  bool Iceride = false;  // nothing cancelled: returns are already netted inside the withholding
  std::int64_t Kesilen = 0;
  std::int64_t Iptal = 0;
  std::int64_t StopajSatiri = 0;
  std::int64_t SatisDahil = 0;
  std::int64_t IadeDahil = 0;
  std::int64_t Matrah = 0;
  bool KDVHaric = false;  // the split used VAT-exclusive amounts
  std::int64_t TekOran = 0;
  bool TekOranVar = false;  // one VAT rate explains the order's base
  bool Kesin = false;       // the split over sale months is exact, not estimated
  std::vector<AyTutari> AyNet;
  std::vector<stopaj::Pay> Paylar;
  std::string Dosya;  // file and place of the first withholding row
  std::string Yer;
  friend bool operator==(const Emir&, const Emir&) = default;
};

// An amount that no sale month takes; it stays in its deduction month.
struct Dagitilamayan {
  std::string Kanal;
  std::string Emir;       // empty for rows without a payment order
  std::string KesintiAy;  // empty for an undated withholding row
  std::int64_t Stopaj = 0;
  std::int64_t Matrah = 0;
  bool OranYok = false;
  std::string Neden;
  std::string Dosya;
  std::string Yer;
  friend bool operator==(const Dagitilamayan&, const Dagitilamayan&) = default;
};

// A payment order whose net withholding differs from the rate on its VAT-exclusive sales.
struct OranFarki {
  std::string Kanal;
  std::string Emir;
  std::string KesintiAy;
  std::int64_t Kesilen = 0;
  std::int64_t Beklenen = 0;
  std::string Oran;
  friend bool operator==(const OranFarki&, const OranFarki&) = default;
};

// The withholding rows of one channel and deduction month, as they are.
struct KesintiAyi {
  std::string Kanal;
  std::string Ay;  // empty for undated rows
  std::int64_t Kesilen = 0;
  std::int64_t Iptal = 0;
  std::int64_t Net = 0;
  std::int64_t Matrah = 0;
  std::int64_t Satir = 0;
  bool OranYok = false;
  friend bool operator==(const KesintiAyi&, const KesintiAyi&) = default;
};

// The shares of one channel and sale month.
struct SatisAyi {
  std::string Kanal;
  std::string Ay;
  std::int64_t Stopaj = 0;
  std::int64_t Matrah = 0;
  std::int64_t Tahmini = 0;  // the part from orders whose split is estimated
  friend bool operator==(const SatisAyi&, const SatisAyi&) = default;
};

// The shares of one channel, sale month and deduction month.
struct Hucre {
  std::string Kanal;
  std::string SatisAy;
  std::string KesintiAy;
  std::int64_t Stopaj = 0;
  std::int64_t Matrah = 0;
  std::int64_t Tahmini = 0;
  bool OranYok = false;
  friend bool operator==(const Hucre&, const Hucre&) = default;
};

// A year (Ceyrek 0) or quarter total of one channel, or of all channels (empty Kanal).
struct Donem {
  std::string Kanal;
  int Yil = 0;
  int Ceyrek = 0;
  std::int64_t Kesinti = 0;        // by deduction month
  std::int64_t Satis = 0;          // by sale month
  std::int64_t Dagitilamayan = 0;  // by deduction month
  friend bool operator==(const Donem&, const Donem&) = default;
};

struct Cizelge {
  std::vector<std::string> Kanallar;
  std::vector<KesintiAyi> Kesinti;
  std::vector<SatisAyi> Satis;
  std::vector<Hucre> Hucreler;
  std::vector<stopaj::Donem> Donemler;
  std::vector<Hucre> YilDevri;  // cells whose sale year is not their deduction year
  std::vector<stopaj::Dagitilamayan> Dagitilamayan;
  std::vector<stopaj::OranFarki> OranFarklari;
  std::vector<stopaj::Emir> Emirler;
  bool KDVVerildi = false;
  // Orders with dated sales or returns split with VAT-included amounts although VAT
  // rates were given.
  std::int64_t KDVsizEmir = 0;
  bool Tasma = false;  // some sum overflowed; the totals are not to be trusted
  friend bool operator==(const Cizelge&, const Cizelge&) = default;
};

// The schedule of a run's marketplace rows. No table means the built-in rates; an empty
// table means that no rate is in force. It keeps no state and only reads the built-in
// table, so calls on several tasks need no locks.
Cizelge Hazirla(std::span<const donustur::Satir> satirlar, const KDVOranlari& kdv,
                std::optional<std::span<const Oran>> oranlar = std::nullopt);

}  // namespace stopaj
