#include <algorithm>
#include <string>
#include <string_view>

#include "tablo/okuyucu_ic.h"
#include "temel/ondalik.h"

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

// Only a "%" that the format itself acts on scales the number: a quoted one, one after a
// backslash, or the character that "_" leaves room for or "*" repeats is shown as it is.
bool yuzdeKodu(std::string_view kod) {
  bool tirnak = false;
  bool koseli = false;
  for (std::size_t i = 0; i < kod.size(); ++i) {
    const char c = kod[i];
    if (c == '"') {
      tirnak = !tirnak;
    } else if (tirnak) {
      continue;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;
    } else if (c == '[') {
      koseli = true;
    } else if (c == ']') {
      koseli = false;
    } else if (!koseli && c == '%') {
      return true;
    }
  }
  return false;
}

sayiBicimi kodBicimi(std::string_view kod) {
  if (tarihKodu(kod)) return sayiBicimi::tarih;
  if (yuzdeKodu(kod)) return sayiBicimi::yuzde;
  return sayiBicimi::sayi;
}

sayiBicimi yerlesikBicim(std::int64_t id) {
  if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47)) return sayiBicimi::tarih;
  if (id == 9 || id == 10) return sayiBicimi::yuzde;
  return sayiBicimi::sayi;
}

// The point moves two places right in the decimal text itself, so no rounding of the
// product can add digits that the stored value does not have.
std::string yuzdeMetni(double sayi) {
  if (sayi == 0) return "0";
  const std::string metin = temel::KisaMetin(sayi);
  std::string_view rakamlar = metin;
  const bool eksi = rakamlar.starts_with('-');
  if (eksi) rakamlar.remove_prefix(1);
  const std::size_t nokta = rakamlar.find('.');
  std::string tam(rakamlar.substr(0, nokta));
  std::string kesir(nokta == std::string_view::npos ? std::string_view()
                                                    : rakamlar.substr(nokta + 1));
  if (kesir.size() < 2) kesir.resize(2, '0');
  tam += kesir.substr(0, 2);
  kesir.erase(0, 2);
  tam.erase(0, std::min(tam.find_first_not_of('0'), tam.size() - 1));
  // Three digits after a comma look like a thousands group (12,125 as twelve thousand
  // one hundred and twenty-five): a fourth digit keeps the rate a rate for every reader.
  if (kesir.size() == 3) kesir += '0';
  return (eksi ? "-" : "") + tam + (kesir.empty() ? "" : "," + kesir);
}

}  // namespace tablo
