/*
 * Finds a named stream in the directory that ole2Ac loaded. A stream at least as large as the mini
 * cutoff is read from regular sectors through zincirOku. A smaller one is assembled from 64-byte
 * mini sectors into `tampon`.
 */
#include "tablo/bayt_ic.h"
#include "tablo/ole2_ic.h"
#include "temel/metin.h"

namespace tablo {

namespace {

constexpr std::uint8_t kAkisTuru = 2;

}  // namespace

temel::HataVeya<std::string_view> ole2::akis(std::string_view ad, std::string& tampon) const {
  for (std::size_t g = 0; g + kDizinGirdisi <= dizin.size(); g += kDizinGirdisi) {
    const std::string_view girdi = std::string_view(dizin).substr(g, kDizinGirdisi);
    const std::uint16_t adUzunlugu = le16(girdi, 64);
    // Only stream entries whose name length lies within 2 to 64 bytes are compared.
    if (static_cast<std::uint8_t>(girdi[66]) != kAkisTuru || adUzunlugu < 2 || adUzunlugu > 64)
      continue;
    // The last two bytes of the stored length are left out: "Workbook" stored as 18 bytes gives
    // (18 - 2) / 2 = 8 units.
    const std::size_t birim = (adUzunlugu - 2u) / 2u;
    if (!temel::KatlanmisEsit(temel::Utf16Coz(girdi.substr(0, 2 * birim), false), ad)) continue;

    const std::uint32_t ilk = le32(girdi, 116);
    const std::uint32_t boyut = le32(girdi, 120);
    if (boyut >= miniSinir) return zincirOku(ilk, boyut, tampon);

    tampon.clear();
    std::vector<bool> gezildi(miniFat.size());
    for (std::uint32_t m = ilk; !zincirBittiMi(m); m = miniFat[m]) {
      if (m >= miniFat.size() || gezildi[m]) return std::unexpected(okunamaz());
      gezildi[m] = true;
      const std::uint64_t bas = static_cast<std::uint64_t>(m) * miniSektor;
      if (bas + miniSektor > miniAkis.size()) return std::unexpected(okunamaz());
      tampon.append(miniAkis, bas, miniSektor);
    }
    // Unlike a regular chain, a mini chain shorter than the stated size is refused, not cut short.
    if (tampon.size() < boyut) return std::unexpected(okunamaz());
    tampon.resize(boyut);
    return std::string_view(tampon);
  }
  // No match gives an empty view, not an error, so the caller can try another name.
  return std::string_view();
}

}  // namespace tablo
