#pragma once

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "temel/hata.h"

namespace tablo {

// The archive library's error in the program's own words (`ZipHataMetni`).
std::string zipHataMetni(zip_error_t* hata);

// The decompressed bytes of one archive entry, read front to back. Closed when it goes.
class zipGirdisi {
 public:
  // Reads the next bytes into the buffer: how many, 0 at the end of the entry.
  temel::HataVeya<std::size_t> Oku(char* tampon, std::size_t boyut);

 private:
  friend class zipArsivi;
  struct kapatici {
    void operator()(zip_file_t* dosya) const { zip_fclose(dosya); }
  };
  zipGirdisi(std::string ad, zip_file_t* dosya) : ad_(std::move(ad)), dosya_(dosya) {}

  std::string ad_;
  std::unique_ptr<zip_file_t, kapatici> dosya_;
};

// A ZIP archive over bytes held in memory; the bytes must outlive it.
class zipArsivi {
 public:
  // Nothing when the bytes are no ZIP archive.
  static std::optional<zipArsivi> Ac(std::string_view baytlar);

  std::uint64_t GirdiSayisi() const;
  // The entry's name as the archive stores it, byte for byte.
  std::string_view Ad(std::uint64_t girdi) const;
  // The entry's size unpacked as the archive claims it, 0 when unknown; a hint for
  // making room, never a limit: the claim may be false.
  std::uint64_t Boyut(std::uint64_t girdi) const;
  // Opens a stored or Deflate entry.
  temel::HataVeya<zipGirdisi> GirdiAc(std::uint64_t girdi) const;

 private:
  struct kapatici {
    void operator()(zip_t* arsiv) const { zip_discard(arsiv); }
  };
  explicit zipArsivi(zip_t* arsiv) : arsiv_(arsiv) {}

  std::unique_ptr<zip_t, kapatici> arsiv_;
};

}  // namespace tablo
