/*
 * Resolves a field key to a column index through the user's header choice, then reads a data row's
 * cell there. Every cell read passes through the -1 check in hucreAl.
 */
#include "donustur/dosya.h"

#include <cstddef>
#include <string_view>

namespace donustur {

int Dosya::sutun(std::string_view alan) const {
  const auto secim = Esleme.Alanlar.find(alan);
  if (secim == Esleme.Alanlar.end() || secim->second.empty()) return -1;
  return Tablo.Sutun(secim->second);
}

std::string_view Dosya::metin(std::size_t satir, std::string_view alan) const {
  return hucreAl(satir, sutun(alan));
}

bool Dosya::eslendi(std::string_view alan) const { return sutun(alan) != -1; }

std::string_view Dosya::hucreAl(std::size_t satir, int sutunNo) const {
  // A field with no column reads as a blank cell instead of indexing the row.
  if (sutunNo < 0) return {};
  return Tablo.Satirlar[satir][static_cast<std::size_t>(sutunNo)];
}

}  // namespace donustur
