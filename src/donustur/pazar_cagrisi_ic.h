#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/kopya_ic.h"
#include "donustur/satir_oku_ic.h"
#include "donustur/sonuc.h"

namespace donustur {

// A kept marketplace row waiting for the steps that look across all files of the call;
// it is converted only if another file's copy does not replace it.
struct pazarSatiri {
  satirOku so;
  kopyaAdayi aday;
  bool idli = false;
  std::size_t no = 0;  // the row in its file
};

// What one marketplace conversion call keeps over all of its files.
struct pazarCagrisi {
  pazarCagrisi(Sonuc& s, std::string_view k) : sonuc(s), kanal(k) {}
  Sonuc& sonuc;
  std::string kanal;
  bool kimlikli = false;  // row ids are unique in every file and tell duplicates
  bool isaretli = false;  // some hakediş is written negative: its sign must fit the row
  kopyaSayaci kopyalar;
  std::int64_t atlanan = 0;
  std::int64_t hakedisHatasi = 0;
  std::string ilkHakedisHatasi;
  bool odemeVar = false;
  std::vector<pazarSatiri> satirlar;
};

// Reads the rows of one file into the call, then gives the file's own notes.
void pazarDosyasiOku(pazarCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo);

}  // namespace donustur
