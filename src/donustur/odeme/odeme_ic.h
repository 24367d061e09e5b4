#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya.h"
#include "donustur/kopya_ic.h"
#include "donustur/sonuc.h"
#include "temel/hata.h"
#include "temel/zaman.h"

namespace donustur {

// A transaction type that names a refund or a cancel by its first word.
bool iadeMi(std::string_view tur);

// A row of a payment report waiting for the steps that look across all files of the call.
struct hakedisSatiri {
  std::size_t no = 0;  // the data row in its file
  std::int64_t tutar = 0;
  temel::HataVeya<std::int64_t> kom;
  temel::HataVeya<temel::Zaman> t;
  kopyaAdayi aday;
  bool idli = false;
};

// What one payment-institution conversion call keeps over all of its files.
struct odemeCagrisi {
  odemeCagrisi(Sonuc& s, std::string_view t) : sonuc(s), taraf(t) {}
  Sonuc& sonuc;
  std::string taraf;
  bool kimlikli = false;  // transaction ids are unique in every file and tell duplicates
  kopyaSayaci kopyalar;
  std::int64_t atlanan = 0;
  std::vector<hakedisSatiri> satirlar;
};

// Reads the rows of one file into the call, then gives the file's own notes.
void odemeDosyasiOku(odemeCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo);

// The file name and the row's place, as row messages and sum labels name a row.
std::string dosyaYeri(const Dosya& dosya, std::size_t satir);

}  // namespace donustur
