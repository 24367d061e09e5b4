#include <string>
#include <string_view>

#include "tablo/okuyucu_ic.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace tablo {

namespace {

// The text from the last "." on, unless a path separator follows it.
std::string_view uzanti(std::string_view ad) {
  const std::size_t nokta = ad.rfind('.');
  if (nokta == std::string_view::npos) return {};
  const std::string_view uzanti = ad.substr(nokta);
  if (uzanti.find_first_of("/\\") != std::string_view::npos) return {};
  return uzanti;
}

temel::HataVeya<Tablo> okuyucuyla(std::string_view ad, std::string_view icerik,
                                  std::string_view sayfa) {
  const std::string_view yazilan = uzanti(ad);
  const std::string tur = temel::Kucult(yazilan);
  if (tur == ".json") return jsonOku(icerik);
  if (tur == ".xlsx" || tur == ".xlsm") return xlsxTablo(icerik, sayfa);
  if (tur == ".csv" || tur == ".txt") {
    // A UTF-8 file is read in place: a copy of a large file costs as much as a pass.
    std::string donusen;
    return csvOku(metin(icerik, donusen));
  }
  if (tur == ".xls") return xlsTablo(icerik, sayfa);
  return std::unexpected(
      temel::Hataf("%s: desteklenen biçimler .xlsx, .xls, .csv ve .json", yazilan));
}

}  // namespace

temel::HataVeya<Tablo> OkuSayfa(std::string_view ad, std::string_view icerik,
                                std::string_view sayfa) {
  auto tablo = okuyucuyla(ad, icerik, sayfa);
  if (!tablo) return std::unexpected(temel::Hataf("%s: %w", ad, tablo.error()));
  tablo->Ad = ad;
  return tablo;
}

temel::HataVeya<Tablo> Oku(std::string_view ad, std::string_view icerik) {
  return OkuSayfa(ad, icerik, "");
}

}  // namespace tablo
