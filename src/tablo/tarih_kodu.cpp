#include <string_view>

#include "tablo/okuyucu_ic.h"

namespace tablo {

// Every character that decides the answer is ASCII, and in UTF-8 an ASCII byte is
// never part of a longer character, so walking bytes is walking code points here.
bool tarihKodu(std::string_view kod) {
  const bool gunYaDaYil = kod.find_first_of("dDyY") != std::string_view::npos;
  bool tirnak = false;
  bool koseli = false;
  for (const char c : kod) {
    if (c == '"') {
      tirnak = !tirnak;
    } else if (tirnak) {
      continue;
    } else if (c == '[') {
      koseli = true;
    } else if (c == ']') {
      koseli = false;
    } else if (!koseli) {
      if (c == 'd' || c == 'D' || c == 'y' || c == 'Y') return true;
      // A lone m is minutes (mm:ss); next to a day or a year it is the month.
      if ((c == 'm' || c == 'M') && gunYaDaYil) return true;
    }
  }
  return false;
}

}  // namespace tablo
