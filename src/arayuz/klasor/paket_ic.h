#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "arayuz/ay/csv_ic.h"
#include "arayuz/ortak/gezinti_ic.h"
#include "beyan/beyan.h"
#include "calisma/calisma.h"
#include "fatura/fatura.h"
#include "stopaj/stopaj.h"
#include "temel/zaman.h"

// The accountant package of a customer month: what goes into it and what writing it into
// the month's folder reported.
namespace arayuz {

// One row of the explanation page's file list.
struct paketDosyasi {
  std::string Ad;
  std::string Aciklama;
};

// What a package is made of besides the report.
struct musavirGirdisi {
  bool Kayitli = false;  // the declared figures are the customer's saved ones
  std::string Uyari;     // on the saved record's channels against the statements
  bool OrnekAjans = false;
  std::string Etiket;  // customer and month, for the page titles
  stopaj::KDVOranlari KDV;
  beyan::Kayit Kayit;
};

// The result of writing a package into the month's folder, as its page shows it: the
// error alone, or what was written.
struct paketKlasoreVerisi {
  std::string Id;
  std::string Musteri;
  std::string Ay;  // the month's name
  std::string SayfaAdi;
  std::optional<yolIzi> Iz;
  std::string Hata;
  std::size_t Rakam = 0;  // declared figures in the record used
  std::string Uyari;
  std::vector<std::string> Dosyalar;  // sorted by byte order
  calisma::PaketSonucu Yazim;
  temel::Zaman Zaman;  // of the writing, by the server's clock
};

// The deduction invoices of the statements, year by year and month by month.
void faturaCSV(csvYazici& w, const fatura::Dokum& d);

}  // namespace arayuz
