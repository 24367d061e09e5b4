#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "beyan/donem.h"
#include "beyan/kayit.h"
#include "donustur/donustur.h"
#include "stopaj/stopaj.h"
#include "temel/zaman.h"

// The declaration check table: the withholding schedule and the statement rows of one
// run laid out by declaration period, beside the declared figures.
namespace beyan {

// Days without statement rows at the start and at the end of a month, for one channel.
struct Kenar {
  std::string Kanal;
  std::string Ay;
  int Bas = 0;
  int Son = 0;
  friend bool operator==(const Kenar&, const Kenar&) = default;
};

// The days of a month that one channel's statement files cover; both dates zero when
// they cover none.
struct Aralik {
  std::string Kanal;
  std::string Ay;
  temel::Zaman Ilk;
  temel::Zaman Son;
  friend bool operator==(const Aralik&, const Aralik&) = default;
};

// One statement row behind an explanation item.
struct Kaynak {
  std::string Kanal;
  std::string Siparis;
  std::string Emir;
  temel::Zaman Tarih;
  std::int64_t Tutar = 0;  // VAT included, as it entered the item
  std::string Dosya;
  std::string Yer;
  friend bool operator==(const Kaynak&, const Kaynak&) = default;
};

inline constexpr std::size_t kEnCokKaynak = 200;

// One part of the difference between a declared figure and the base that the statements
// explain.
struct Kalem {
  std::string Ad;
  std::int64_t Tutar = 0;       // in the terms of the declared figure
  std::int64_t Cevrilmedi = 0;  // VAT-inclusive part left out of Tutar for want of a rate
  std::int64_t Dahil = 0;       // VAT-inclusive total of the item's rows
  std::string Not;
  std::vector<beyan::Kaynak> Kaynaklar;  // the first 200, in statement-row order
  std::int64_t Fazlasi = 0;              // further source rows
  friend bool operator==(const Kalem&, const Kalem&) = default;
};

// The check of a total read off a tax-office screen.
struct Kontrol {
  std::int64_t Dagitilamayan = 0;  // offset check only
  beyan::Donem Donem;
  std::int64_t Yazilan = 0;
  std::int64_t Kesinti = 0;  // withholding by deduction month, net of cancellations
  std::int64_t Satis = 0;    // withholding by sale month
  std::int64_t Fark = 0;     // 0 while a month of the check is incomplete
  std::vector<std::string> EksikAylar;
  std::vector<std::string> Notlar;  // deductions check only
  friend bool operator==(const Kontrol&, const Kontrol&) = default;
};

// One period of the table, over the table's channels or over one channel.
struct Satir {
  beyan::Donem Donem;
  std::string Kanal;  // per-channel rows only
  std::int64_t KesintiMatrah = 0;
  std::int64_t Dagitilamayan = 0;
  std::int64_t Kayma = 0;  // SatisMatrah − (KesintiMatrah − Dagitilamayan)
  std::int64_t SatisMatrah = 0;
  std::int64_t Tahmini = 0;
  std::int64_t Yayilan = 0;
  std::int64_t Tolerans = 0;
  std::int64_t StopajSatiri = 0;
  std::string YayilanPay;
  bool ToleransAsildi = false;
  std::vector<beyan::Kenar> Kenarlar;   // month rows only
  std::vector<beyan::Aralik> Kapsanan;  // month rows of an incomplete month only
  bool OranYok = false;
  std::int64_t SatisDahil = 0;
  std::int64_t IadeDahil = 0;
  std::vector<std::string> EksikAylar;
  std::optional<Rakam> Beyan;  // never on per-channel rows
  bool FarkVar = false;
  std::int64_t Fark = 0;
  std::vector<Kalem> Kalemler;
  std::int64_t Kalan = 0;
  std::int64_t Cevrilmedi = 0;
  std::vector<std::string> Notlar;
  friend bool operator==(const Satir&, const Satir&) = default;
};

struct Tablo {
  beyan::Tanim Tanim;
  std::vector<std::string> Kanallar;
  std::vector<Satir> Satirlar;
  std::vector<Satir> KanalSatirlari;  // only when more than one channel was found
  std::vector<stopaj::Hucre> Kayma;   // cells whose sale month is not their deduction month
  std::vector<stopaj::Emir> Karisik;  // orders whose split is an estimate
  std::optional<Kontrol> Kesintiler;
  std::optional<Kontrol> Mahsup;
  int BeyanGunu = 0;
  std::int64_t NetEsik = 0;
  int KenarGun = 0;
  stopaj::Cizelge Cizelge;
  friend bool operator==(const Tablo&, const Tablo&) = default;
};

// The table of one run's marketplace rows, the coverage of its statement files, the
// customer's VAT rates, a withholding rate table (none: the built-in one) and a
// declaration record that passes Denetle. It keeps no state between calls and changes
// none of its inputs.
Tablo Hazirla(std::span<const donustur::Satir> satirlar,
              std::span<const donustur::DosyaKapsami> kapsam, const stopaj::KDVOranlari& kdv,
              std::optional<std::span<const stopaj::Oran>> oranlar, const Kayit& kayit);

}  // namespace beyan
