#include "temel/ozet.h"

#include <algorithm>
#include <cstdint>

// The digest's state and the random source are each system's own: posix/ozet.cpp,
// windows/ozet.cpp.

namespace temel {

std::string Sha256Akisi::HexBitir() { return Hex(Bitir()); }

std::string Sha256(std::string_view baytlar) {
  Sha256Akisi akis;
  akis.Ekle(baytlar);
  return akis.Bitir();
}

std::string Sha256Hex(std::string_view baytlar) { return Hex(Sha256(baytlar)); }

std::string Hex(std::string_view baytlar) {
  static constexpr char kRakam[] = "0123456789abcdef";
  std::string s(2 * baytlar.size(), '0');
  for (std::size_t i = 0; i < baytlar.size(); ++i) {
    const auto b = static_cast<unsigned char>(baytlar[i]);
    s[2 * i] = kRakam[b >> 4];
    s[2 * i + 1] = kRakam[b & 0xF];
  }
  return s;
}

std::string Base64(std::string_view baytlar) {
  static constexpr char kHarf[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  s.reserve(4 * ((baytlar.size() + 2) / 3));
  for (std::size_t i = 0; i < baytlar.size(); i += 3) {
    // Three bytes make four six-bit letters; a short last group is padded with '='.
    const std::size_t n = std::min<std::size_t>(3, baytlar.size() - i);
    std::uint32_t grup = 0;
    for (std::size_t j = 0; j < 3; ++j)
      grup = (grup << 8) | (j < n ? static_cast<unsigned char>(baytlar[i + j]) : 0u);
    for (std::size_t j = 0; j < 4; ++j) s += j <= n ? kHarf[(grup >> (18 - 6 * j)) & 0x3F] : '=';
  }
  return s;
}

}  // namespace temel
