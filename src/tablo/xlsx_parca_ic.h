#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tablo/acilma_havuzu_ic.h"
#include "tablo/xml_okuyucu_ic.h"
#include "tablo/zip_arsivi_ic.h"
#include "temel/hata.h"

namespace tablo {

// Decompressed bytes that one workbook may take, over all its parts together.
inline constexpr std::int64_t kAcilmaSiniri = 512LL << 20;

temel::Hata acilmaSiniri();

// One part's decompressed stream, counted against the workbook's shared budget and the
// read's share of the process's pool as the bytes arrive: an archive may claim any
// sizes, so only the bytes received count.
struct butceliOkuyucu {
  zipGirdisi r;
  std::int64_t& kalan;
  acilmaPayi& pay;

  temel::HataVeya<std::size_t> Oku(char* tampon, std::size_t boyut);
};

// The parts of one workbook by name, opened one at a time under one budget.
class xlsxParcalari {
 public:
  // Nothing when the bytes are no ZIP archive; the bytes must outlive the parts. Waits
  // for the pool to hold what the archive claims.
  static std::optional<xlsxParcalari> Ac(std::string_view icerik,
                                         acilmaHavuzu& havuz = ortakHavuz());

  // The part of that name, letter case included.
  std::optional<std::uint64_t> Bul(std::string_view ad) const;

  // The part's unpacked size as the archive claims it (see `zipArsivi::Boyut`).
  std::uint64_t Boyut(std::uint64_t parca) const { return arsiv_.Boyut(parca); }
  // Reads the part token by token (`xmlAkit`) or as one root element (`xmlCoz`). An
  // entry that cannot be opened gives the ZIP reader's error with `okuma` clear.
  xmlDurumu Akit(std::uint64_t parca, const xmlOlaylari& olaylar);
  xmlDurumu Akit(std::uint64_t parca, xmlDinleyici& dinleyici);
  xmlDurumu Coz(std::uint64_t parca, const xmlOlaylari& olaylar);

 private:
  xlsxParcalari(zipArsivi arsiv, acilmaHavuzu& havuz);
  template <class O>
  xmlDurumu oku(std::uint64_t parca, O& olaylar, bool yalnizKok);

  zipArsivi arsiv_;
  std::map<std::string, std::uint64_t, std::less<>> dizin_;
  std::int64_t kalan_ = kAcilmaSiniri;
  acilmaPayi pay_;
};

}  // namespace tablo
