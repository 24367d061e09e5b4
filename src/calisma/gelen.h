#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "temel/zaman.h"
#include "uygula/uygula.h"

// Statement files brought to a customer or a candidate, as uploads or through its "gelen"
// folder: where each is proposed to go, and the placing once the user has chosen.
namespace calisma {

// The folder inside a customer's or candidate's folder where files wait to be placed.
inline constexpr std::string_view kGelenKlasoru = "gelen";
// What is read from "gelen" in one go, and the largest file compared or removed there.
inline constexpr std::size_t kGelenSiniri = 64u << 20;

// One incoming file.
struct Gelen {
  std::string Ad;  // as uploaded, or its name in "gelen"
  std::string Veri;
  bool Klasorden = false;  // read from the owner's "gelen" folder
};

// What reading "gelen" found: the files, and a note for every entry left there unread.
struct GelenOkunan {
  std::vector<Gelen> Gelenler;
  std::vector<std::string> Notlar;
};

// Where an incoming file is proposed to go.
struct Oneri {
  std::string Ad;
  std::int64_t Boyut = 0;
  std::string SHA256;  // 64 lower-case hexadecimal characters
  bool Klasorden = false;
  uygula::Tur Tur;    // empty when the kind was not recognised
  std::string Taraf;  // the party key, or empty
  std::string Ay;     // empty when the month needs the user
  std::vector<std::string> Sorular;
  // The months the file's dates touch, ascending, at most 24 from one date range.
  std::vector<std::string> Aylar;
  temel::Zaman Ilk;
  temel::Zaman Son;
  std::string Engel;  // why the file cannot be placed at all
  // For a proposed month: "ayni", "adDolu" or "yeni"; empty without a month or with Engel.
  std::string Durum;
};

// A file sought at other customers.
struct Aranan {
  std::string SHA256;
  std::int64_t Boyut = 0;
};

// Where a sought file already lies: the customer, the month and the name its summary keeps.
struct BaskaYer {
  std::string Musteri;
  std::string Ay;
  std::string Ad;
  friend bool operator==(const BaskaYer&, const BaskaYer&) = default;
};

// One confirmed placement.
struct Yerlesim {
  calisma::Gelen Gelen;
  uygula::Tur Tur;
  std::string Taraf;  // empty: directly in the source folder
  std::string Ay;
  // When the month already holds a file of this name, write under a numbered free name
  // instead of refusing.
  bool YeniAdla = false;
};

// What became of one placement.
struct Yerlesen {
  std::string Ad;
  std::string Ay;
  std::string Tur;
  std::string Taraf;
  // From the working folder's root, "/" between elements; empty unless written.
  std::string Yol;
  std::string Durum;  // "yeni", "ayni", "adDolu" or "hata"
  std::string Not;
};

}  // namespace calisma
