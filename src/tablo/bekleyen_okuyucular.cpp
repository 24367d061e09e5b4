#include <string_view>

#include "tablo/okuyucu.h"

// The readers of these formats are still being written; until each one lands, its
// files are refused with a clear message instead of failing to link.
namespace tablo {

namespace {

temel::Hata henuzOkunamiyor() { return temel::Hata("bu dosya biçimi henüz okunamıyor"); }

}  // namespace

temel::HataVeya<kitapSonucu> xlsxOku(std::string_view, std::string_view) {
  return std::unexpected(henuzOkunamiyor());
}

}  // namespace tablo
