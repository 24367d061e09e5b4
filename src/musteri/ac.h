#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "tablo/tablo.h"
#include "temel/zaman.h"
#include "uygula/uygula.h"

namespace musteri {

// One file being opened.
struct Acilis {
  uygula::Tur Tur;
  tablo::Tablo Tablo;  // as read; Ad is the file name
  // The raw bytes, needed to read another sheet of a workbook.
  std::optional<std::string> Veri;
  std::string Taraf;            // the side before any saved decision
  bool TarafKlasorden = false;  // the side is the party folder the file lies in
  std::optional<std::vector<donustur::Taraf>> Taraflar;  // none: the built-in ones
};

// One applied saved choice of a field.
struct KayitliSecim {
  std::string Deger;
  temel::Zaman Zaman;
  friend bool operator==(const KayitliSecim&, const KayitliSecim&) = default;
};

// What to use for an opened file.
struct Acilan {
  tablo::Tablo Tablo;
  donustur::Esleme Esleme;
  std::vector<std::string> Uygulanan;            // one line per applied choice
  std::vector<std::string> Notlar;               // one note per choice not applied
  std::map<std::string, KayitliSecim> Secimler;  // applied choices by field key
  std::string Taraf;
  std::vector<std::string> Uygulanmayan;  // decision keys not applied, each once
};

}  // namespace musteri
