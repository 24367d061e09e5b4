#pragma once

#include <string>
#include <vector>

#include "ornek/ajans/ajans.h"
#include "uygula/uygula.h"

// Sample data: one complete month of one seller built into the program, and a whole
// sample working folder written on request (ornek::ajans), for a user who wants to try
// the program without statements of their own.
namespace ornek {

// One built-in sample file.
struct Dosya {
  std::string Ad;  // with its extension: the table reader chooses the format by it
  uygula::Tur Tur;
  std::string Veri;
  friend bool operator==(const Dosya&, const Dosya&) = default;
};

// The September 2026 month of a made-up seller: a Trendyol settlement page and
// other-financials page, an iyzico settlement report and a bank statement workbook, in
// this order. Every call returns its own copies of the bytes.
std::vector<Dosya> Dosyalar();

}  // namespace ornek
