#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "temel/zaman.h"
#include "uygula/uygula.h"

namespace calisma {

// One statement file found in a month.
struct Dosya {
  uygula::Tur Tur;  // the source folder it lies in
  std::string Ad;
  std::string Yol;    // from the working folder's root, "/" between elements
  std::string Taraf;  // the party folder, or empty for a file directly in the source folder
  // From the entry's status; zero when the status could not be taken.
  std::int64_t Boyut = 0;
  temel::Zaman Degisim;
};

// One scanned month folder.
struct Ay {
  std::string Ay;                     // "2026-10"
  std::vector<Dosya> Dosyalar;        // by Yol in byte order
  bool OzetVar = false;               // an entry named "ozet.json" exists
  std::vector<std::string> Sorunlar;  // problems inside the month, counted nowhere

  // The kinds of statement the month lacks to be run, as texts for the user.
  std::vector<std::string> Eksikler() const;
};

// One scanned customer or candidate folder.
struct Musteri {
  std::string Ad;
  std::vector<Ay> Aylar;  // in name order, so in calendar order
  std::vector<std::string> Notlar;
  std::int64_t Okunmayan = 0;  // entries of the folder left unread
  std::int64_t Bekleyen = 0;   // files waiting in "gelen"

  // A note about an entry that was left unread.
  void okunmadi(std::string not_);
};

// The scan of "musteriler" or "adaylar".
struct Tarama {
  std::vector<Musteri> Musteriler;
  std::vector<std::string> Notlar;  // about the entries of "musteriler" or "adaylar" itself
  // The counted notes of this level and the Okunmayan of every scanned customer.
  std::int64_t Okunmayan = 0;

  void okunmadi(std::string not_);
};

}  // namespace calisma
