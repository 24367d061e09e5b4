#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ay/csv_ic.h"
#include "itiraz/itiraz.h"
#include "rapor/rapor.h"

// The dispute file of a report as its pages show it: the audit's groups with their
// letters and the days left to dispute each item, the payouts that reached the bank short
// and those not seen in it. Nothing of it is kept; every request rebuilds it from the
// stored report and the server's clock.
namespace arayuz {

struct itirazKalemi {
  std::string SiparisNo;
  std::string Urun;
  std::string Tarih;  // "02.01.2006"; empty when the finding has no date
  std::string Tutar;  // money text
  std::string Olcu;
  std::string Dosya;
  std::string Yer;
  std::int64_t Gecen = 0;  // days since the date
  std::int64_t Kalan = 0;  // days left
  bool KalanVar = false;   // a period is set and the item has a date
  bool Gecti = false;      // KalanVar and Kalan below 0
};

struct itirazGrubu {
  std::size_t No = 0;  // the index in the group list, the number in the group's address
  std::string Kanal;   // display name
  std::string Kontrol;
  std::int64_t Adet = 0;
  std::string Toplam;     // money text
  std::int64_t Sure = 0;  // days allowed to dispute; 0 when none is set
  std::vector<itirazKalemi> Kalemler;
  std::string Metin;       // the letter
  std::int64_t Gecen = 0;  // items past their period
};

// A payout of which part did not reach the bank.
struct eksikYatan {
  std::string Kanal;
  std::string Ref;
  std::string Tarih;
  std::string Beklenen;
  std::string Gelen;
  std::string Eksik;
  std::string Metin;
};

// A payout not seen in the bank; only a positive amount gets a letter.
struct gorunmeyenOdeme {
  std::string Kanal;
  std::string Ref;
  std::string Tarih;
  std::string Tutar;
  std::string Not;
  std::string Metin;
  bool Eksi = false;
  bool Sifir = false;
};

// `donem` names the period ("Ekim 2026") or is empty.
itirazGrubu itirazGrubuOf(std::size_t no, std::string_view donem, const itiraz::Grup& grup);
std::vector<eksikYatan> eksikYatanlar(std::string_view donem, const rapor::Rapor& r);
std::vector<gorunmeyenOdeme> gorunmeyenOdemeler(std::string_view donem, const rapor::Rapor& r);

// The items of a group, one line each under an 11-column header; no total line.
void itirazCSV(csvYazici& w, const itirazGrubu& g);

// The group number an address gives: exactly the decimal form of an index below
// `sayi`, without sign, leading zero or blank.
std::optional<std::size_t> grupNumarasi(std::string_view metin, std::size_t sayi);

// The wording of an audit check as the customer reads it; an unknown check unchanged.
std::string_view musteriKontrolu(std::string_view kontrol);

// The text lower-cased, keeping only "-", digits and the letters a to z.
std::string dosyaAdiParcasi(std::string_view metin);

}  // namespace arayuz
