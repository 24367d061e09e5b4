#pragma once

// The compound-file container that holds an Excel 97-2003 workbook: fixed-size
// sectors, sector chains, a directory of named streams and a store of 64-byte mini
// sectors for small streams. Read only, from bytes held whole in memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "temel/hata.h"

namespace tablo {

// Every structural fault of the container and of the workbook records gives this
// error, so callers and tests can tell damage from the other refusals.
inline constexpr temel::HataTuru kOkunamaz{"okunamayan .xls"};
temel::Hata okunamaz();

inline constexpr std::uint32_t kZincirSonu = 0xFFFFFFFE;
inline constexpr std::uint32_t kBosSektor = 0xFFFFFFFF;
// Either marker ends every chain walk.
inline bool zincirBittiMi(std::uint32_t sektor) {
  return sektor == kZincirSonu || sektor == kBosSektor;
}
inline constexpr std::size_t kDizinGirdisi = 128;

struct ole2 {
  std::string_view veri;  // the caller's bytes, never copied
  std::uint32_t sektor = 0;
  std::uint32_t miniSektor = 64;
  std::uint32_t miniSinir = 0;
  std::vector<std::uint32_t> fat;
  std::vector<std::uint32_t> miniFat;
  std::string dizin;
  std::string miniAkis;

  // The bytes of the chain that starts at `ilk`: all of it when `boyut` is 0,
  // otherwise cut to `boyut` once the chain has delivered that many. A chain that
  // ends early gives what it holds. Sectors that follow one another in the file, as
  // writers lay out a stream, are viewed in place; a chain that jumps is put together
  // in `tampon`, which the result then views.
  temel::HataVeya<std::string_view> zincirOku(std::uint32_t ilk, std::uint32_t boyut,
                                              std::string& tampon) const;

  // The bytes of the first stream whose name matches, letter case ignored; empty
  // when there is none. They lie in the file or in `tampon`, as `zincirOku` gives them.
  temel::HataVeya<std::string_view> akis(std::string_view ad, std::string& tampon) const;

  // Sector n in place; it must lie wholly inside the file.
  temel::HataVeya<std::string_view> sektorOku(std::uint32_t n) const;
};

temel::HataVeya<ole2> ole2Ac(std::string_view veri);

}  // namespace tablo
