#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tablo/okuyucu_ic.h"

namespace tablo {

// One sheet's rows that hold a stored cell, in row order, with their sheet row numbers.
struct sayfaIzgarasi {
  izgara satirlar;
  std::vector<std::int64_t> kaynak;
};

// The sheet choice of the workbook readers. Every sheet read is offered in workbook
// order; the requested sheet is the one whose name equals the request byte for byte,
// otherwise the sheet with the most non-blank rows (the earliest among equals). The
// other sheets on which header detection finds a table with data rows are listed.
class sayfaSecici {
 public:
  explicit sayfaSecici(std::string_view istenen) : istenen_(istenen) {}

  void ekle(std::string ad, sayfaIzgarasi izgarasi);

  // The reader's results; `yokMesaji` is the reader's own message for a workbook
  // with no sheet to read.
  temel::HataVeya<kitapSonucu> bitir(bool tarih1904, std::string_view yokMesaji) &&;

 private:
  std::string istenen_;
  bool secildi_ = false;
  std::int64_t seciliDolu_ = -1;
  kitapSonucu secilen_;
  std::vector<std::string> tabloSayfalari_;
};

}  // namespace tablo
