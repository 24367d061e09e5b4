/*
 * Turns zero-based grid positions into spreadsheet names such as C7, and shortens long texts for
 * messages by counting code points rather than bytes.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "tablo/okuyucu_ic.h"
#include "temel/metin.h"

namespace tablo {

namespace {

// Texts longer than this many characters are cut in messages.
constexpr std::size_t kKisaHarf = 40;

}  // namespace

std::string sutunAdi(std::int64_t sutun) {
  std::string harfler;
  // This is bijective base 26. For 26, the last digit is A and i becomes 26/26-1 = 0, which gives
  // another A, so the name is AA.
  for (std::int64_t i = sutun; i >= 0; i = i / 26 - 1)
    harfler.insert(harfler.begin(), static_cast<char>('A' + i % 26));
  return harfler;
}

std::string hucreAdi(std::int64_t satir, std::int64_t sutun) {
  return sutunAdi(sutun) + std::to_string(satir + 1);
}

std::string_view ilkHarfler(std::string_view metin, std::size_t n) {
  return temel::IlkKodNoktalari(metin, n);
}

std::string kisaDeger(std::string_view metin) {
  const std::string_view bas = ilkHarfler(metin, kKisaHarf);
  if (bas.size() == metin.size()) return std::string(metin);
  return std::string(bas) + "…";
}

}  // namespace tablo
