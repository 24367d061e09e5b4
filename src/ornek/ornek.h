#pragma once

#include <string>
#include <vector>

#include "uygula/uygula.h"

// Sample data: one complete month of one seller built into the program, for a user who
// wants to try it without statements of their own.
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
