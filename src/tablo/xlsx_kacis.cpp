#include <optional>
#include <string>

#include "tablo/xlsx_ic.h"
#include "temel/metin.h"

namespace tablo {
namespace {

constexpr std::size_t kKacisBoyu = 7;  // "_xHHHH_"

enum class kacisDurumu : std::uint8_t { var, yok, eksik };

int onaltilik(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Whether `metin` starts with an escape; `eksik` when it is too short to tell yet.
kacisDurumu kacisOku(std::string_view metin, char16_t& birim) {
  std::uint32_t deger = 0;
  for (std::size_t i = 0; i < std::min(metin.size(), kKacisBoyu); ++i) {
    const char c = metin[i];
    if (i == 0 || i == kKacisBoyu - 1) {
      if (c != '_') return kacisDurumu::yok;
    } else if (i == 1) {
      if (c != 'x') return kacisDurumu::yok;
    } else {
      const int h = onaltilik(c);
      if (h < 0) return kacisDurumu::yok;
      deger = deger << 4 | static_cast<std::uint32_t>(h);
    }
  }
  if (metin.size() < kKacisBoyu) return kacisDurumu::eksik;
  birim = static_cast<char16_t>(deger);
  return kacisDurumu::var;
}

bool yuksekYari(char16_t b) { return b >= 0xD800 && b <= 0xDBFF; }
bool alcakYari(char16_t b) { return b >= 0xDC00 && b <= 0xDFFF; }

// Decodes `metin` onto `cikti` and gives where decoding stopped: before an escape that
// the next piece may complete, or at the end. With `son` nothing is held back.
std::size_t coz(std::string_view metin, bool son, std::string& cikti) {
  std::size_t i = 0;
  while (i < metin.size()) {
    const std::size_t alt = metin.find('_', i);
    if (alt == std::string_view::npos) {
      cikti.append(metin.substr(i));
      return metin.size();
    }
    cikti.append(metin.substr(i, alt - i));
    i = alt;
    char16_t birim = 0;
    const kacisDurumu k = kacisOku(metin.substr(i), birim);
    if (k == kacisDurumu::eksik && !son) return i;
    if (k != kacisDurumu::var) {
      cikti += '_';
      ++i;
      continue;
    }
    std::size_t boy = kKacisBoyu;
    char32_t kod = birim;
    if (yuksekYari(birim)) {
      char16_t alcak = 0;
      const kacisDurumu k2 = kacisOku(metin.substr(i + kKacisBoyu), alcak);
      if (k2 == kacisDurumu::eksik && !son) return i;
      if (k2 == kacisDurumu::var && alcakYari(alcak)) {
        kod = 0x10000 + ((char32_t{birim} - 0xD800) << 10) + (char32_t{alcak} - 0xDC00);
        boy = 2 * kKacisBoyu;
      }
    }
    if (kod >= 0xD800 && kod <= 0xDFFF)
      cikti.append(metin.substr(i, boy));  // half a pair has no character of its own
    else
      temel::Utf8Ekle(cikti, kod);
    i += boy;
  }
  return i;
}

}  // namespace

temel::Durum xKacisCozucu::Ekle(std::string& hedef, std::string_view parca, std::size_t onceki) {
  // Most texts hold no underscore at all and are taken as they come.
  if (bekleyen_.empty() && parca.find('_') == std::string_view::npos)
    return sinirli(hedef, parca, onceki);
  std::string metin = bekleyen_;
  metin += parca;
  std::string cikti;
  const std::size_t dur = coz(metin, false, cikti);
  bekleyen_.assign(metin, dur);
  return sinirli(hedef, cikti, onceki);
}

temel::Durum xKacisCozucu::Bitir(std::string& hedef, std::size_t onceki) {
  if (bekleyen_.empty()) return {};
  std::string cikti;
  coz(bekleyen_, true, cikti);
  bekleyen_.clear();
  return sinirli(hedef, cikti, onceki);
}

}  // namespace tablo
