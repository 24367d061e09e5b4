#include <array>
#include <string>
#include <string_view>

#include "tablo/okuyucu_ic.h"
#include "temel/metin.h"

namespace tablo {

namespace {

// The Turkish Windows code page above ASCII, as web browsers decode it: the bytes the
// code page leaves unassigned stand for the control characters of the same value, so
// decoding never fails.
constexpr std::array<char16_t, 128> kCp1254 = [] {
  std::array<char16_t, 128> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<char16_t>(0x80 + i);
  constexpr char16_t k80[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,  // 88-8F
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,  // 98-9F
  };
  for (std::size_t i = 0; i < 32; ++i) t[i] = k80[i];
  t[0xD0 - 0x80] = u'Ğ';
  t[0xDD - 0x80] = u'İ';
  t[0xDE - 0x80] = u'Ş';
  t[0xF0 - 0x80] = u'ğ';
  t[0xFD - 0x80] = u'ı';
  t[0xFE - 0x80] = u'ş';
  return t;
}();

std::string cp1254(std::string_view baytlar) {
  std::string metin;
  metin.reserve(baytlar.size());
  for (const char c : baytlar) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      metin += c;
    else
      temel::Utf8Ekle(metin, kCp1254[b - 0x80]);
  }
  return metin;
}

// Whether bytes that are not valid UTF-8 are still UTF-8 text with a few broken bytes,
// as a bank leaves when it cuts descriptions at a byte count. Windows-1254 text
// practically never forms valid multi-byte sequences, so far more of them than invalid
// bytes tell the two apart. Called only with an invalid byte, the ratio alone asks for
// at least twenty sequences.
bool bozukUtf8(std::string_view baytlar) {
  constexpr std::size_t kOran = 20;
  std::size_t diziler = 0;
  std::size_t gecersiz = 0;
  for (std::size_t i = 0; i < baytlar.size();) {
    const std::size_t bas = i;
    if (!temel::KodNoktasiCoz(baytlar, i))
      ++gecersiz;
    else if (i - bas > 1)
      ++diziler;
  }
  return diziler >= kOran * gecersiz;
}

}  // namespace

std::string_view metin(std::string_view baytlar, std::string& donusen) {
  if (baytlar.starts_with("\xFF\xFE")) return donusen = temel::Utf16Coz(baytlar.substr(2), false);
  if (baytlar.starts_with("\xFE\xFF")) return donusen = temel::Utf16Coz(baytlar.substr(2), true);
  if (baytlar.starts_with("\xEF\xBB\xBF")) baytlar.remove_prefix(3);
  if (temel::GecerliUtf8(baytlar)) return baytlar;
  if (bozukUtf8(baytlar)) return donusen = temel::Utf8Duzelt(baytlar);
  return donusen = cp1254(baytlar);
}

std::string metin(std::string_view baytlar) {
  std::string donusen;
  return std::string(metin(baytlar, donusen));
}

}  // namespace tablo
