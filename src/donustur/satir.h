#pragma once

#include <cstdint>
#include <string>

#include "donustur/tur.h"
#include "temel/zaman.h"

namespace donustur {

// Whether the commission column of a payment order's sale and return rows was deducted
// from the payment on top of the rows.
enum class SutunOkumasi : std::uint8_t {
  Belirsiz = 0,  // undetermined
  Sayilir = 1,   // deducted on top: the column amount counts
  Sayilmaz = 2,  // the payment equals what the rows leave: it does not count
};

// One converted marketplace row.
struct Satir {
  std::string Kanal;
  std::string Dosya;
  std::string Yer;
  std::string SatirNo;
  std::string Tur;
  TurSinifi Sinif;  // empty when the type is not in the row-type table
  bool Bilinen = false;
  std::int64_t Alacak = 0;  // kuruş, as read
  std::int64_t Borc = 0;    // kuruş, as read
  temel::Zaman Tarih;       // zero when the date did not read
  std::string OdemeEmri;
  std::string SiparisNo;
  std::string Barkod;
  std::string FaturaNo;
  std::string KomisyonFaturaNo;
  std::string PaketNo;
  std::string CezaTipi;
  std::int64_t KomisyonOrani = 0;  // hundredths of a percent
  bool OranVar = false;
  std::int64_t KomisyonTutari = 0;  // kuruş
  bool KomisyonTutariVar = false;
  bool KomisyonKopyasi = false;
  std::int64_t SatirIci = 0;  // kuruş
  bool SatirIciVar = false;
  bool Odeme = false;
  SutunOkumasi Sutun = SutunOkumasi::Belirsiz;
  friend bool operator==(const Satir&, const Satir&) = default;
};

}  // namespace donustur
