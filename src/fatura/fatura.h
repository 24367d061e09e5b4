#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "temel/zaman.h"

// The deduction-invoice list: the invoices that the marketplace issued for its
// deductions, rebuilt from the statement rows (Trendyol's per-order commission invoices
// from the serial number on the order rows), grouped by year and month.
namespace fatura {

struct Fatura {
  std::string Kanal;
  std::string No;
  std::string NoKaynagi;  // where the number came from
  std::string Tur;
  temel::Zaman Tarih;  // the latest date of its rows; zero when none had one
  std::int64_t Tutar = 0;
  std::int64_t Satir = 0;  // rows added into it
  std::string Dosya;       // file and place of the row that first made it
  std::string Yer;
  friend bool operator==(const Fatura&, const Fatura&) = default;
};

struct Ay {
  std::string Ay;                 // month key; empty for undated invoices
  std::string AyAdi;              // "Mart 2025", or "tarihi okunamayan"
  std::vector<Fatura> Faturalar;  // by date, then number
  std::int64_t Toplam = 0;
  friend bool operator==(const fatura::Ay&, const fatura::Ay&) = default;
};

struct Yil {
  int Yil = 0;             // 0 for undated invoices
  bool OncekiYil = false;  // the year before the year of the listing time
  std::vector<fatura::Ay> Aylar;
  std::int64_t Toplam = 0;
  friend bool operator==(const fatura::Yil&, const fatura::Yil&) = default;
};

struct Dokum {
  std::vector<fatura::Yil> Yillar;  // ascending, the undated year last
  std::int64_t Adet = 0;
  std::vector<std::string> Notlar;  // rows left out of the list

  // The first invoice of the list in its order; nullptr for an empty list.
  const Fatura* Ilk() const;

  friend bool operator==(const Dokum&, const Dokum&) = default;
};

// The invoice list of a run's marketplace rows; zaman, the moment of the run, decides
// only which year is the previous one. Amounts are plain sums that wrap around.
Dokum Listele(std::span<const donustur::Satir> satirlar, const temel::Zaman& zaman);

}  // namespace fatura
