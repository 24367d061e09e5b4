/*
 * Builds the texts and keys that the audit's findings and notes share: percentages from hundredths
 * of a percent, dates, a shortened list of order numbers, and map keys made from several strings.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "denetim/denetci_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace denetim {

std::string yuzde(std::int64_t oran) {
  std::string metin = "%";
  metin += donustur::TL(oran);
  return metin;
}

// Dates come out day.month.year, as in 01.10.2026 in the findings' texts.
std::string tarihMetni(const temel::Zaman& tarih) { return tarih.Bicimle("02.01.2006"); }

// Shows at most five orders, in the given order with duplicates kept, and counts the rest. Six
// orders give "1, 2, 2, 3, 4 ve 1 sipariş daha".
std::string siparisListesi(std::span<const std::string> siparisler) {
  constexpr std::size_t kGosterilen = 5;
  std::string liste;
  for (std::size_t i = 0; i < std::min(siparisler.size(), kGosterilen); ++i) {
    if (i > 0) liste += ", ";
    liste += siparisler[i];
  }
  if (siparisler.size() > kGosterilen)
    liste += temel::Bicimle(" ve %d sipariş daha", siparisler.size() - kGosterilen);
  return liste;
}

std::string anahtar(std::initializer_list<std::string_view> parcalar) {
  // Each part behind its length, so that ("ab", "c") and ("a", "bc") differ.
  std::string a;
  for (std::string_view p : parcalar) {
    const std::uint64_t n = p.size();
    // The length goes in as eight bytes, lowest first. Parts holding any byte, zero included,
    // therefore cannot shift the boundaries.
    for (int bayt = 0; bayt < 8; ++bayt) a += static_cast<char>((n >> (8 * bayt)) & 0xFF);
    a += p;
  }
  return a;
}

}  // namespace denetim
