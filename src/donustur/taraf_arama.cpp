#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/katla.h"
#include "donustur/taraf_ic.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// A UTF-8 sequence is at most this long: the character before an occurrence lies within
// these many bytes.
constexpr std::size_t kEnUzunKod = 4;

// The code point that ends at byte `son` (son > 0); U+FFFD when the bytes before it do
// not end in a whole UTF-8 sequence.
char32_t oncekiKodNoktasi(std::string_view metin, std::size_t son) {
  std::size_t bas = son - 1;
  const auto devamBayti = [&](std::size_t i) {
    return (static_cast<unsigned char>(metin[i]) & 0xC0u) == 0x80u;
  };
  while (bas > 0 && son - bas < kEnUzunKod && devamBayti(bas)) --bas;
  std::size_t i = bas;
  const char32_t kod = temel::KodNoktasiOku(metin, i);
  return i == son ? kod : temel::kDegistirme;
}

}  // namespace

bool sozcukBasinda(std::string_view metin, std::string_view sozcuk, std::size_t bas) {
  for (std::size_t yer = metin.find(sozcuk, bas); yer != std::string_view::npos;
       yer = metin.find(sozcuk, yer + 1)) {
    if (yer == 0) return true;
    const char32_t onceki = oncekiKodNoktasi(metin, yer);
    if (!temel::HarfMi(onceki) && !temel::RakamMi(onceki)) return true;
  }
  return false;
}

tarafArayici::tarafArayici(const std::vector<Taraf>& taraflar) {
  taraflar_.reserve(taraflar.size());
  for (const Taraf& taraf : taraflar) {
    katliTaraf& katli = taraflar_.emplace_back(katliTaraf{&taraf, {}});
    for (const std::string& kelime : taraf.Kelime) {
      if (kelime.empty()) continue;
      katli.kelimeler.push_back(Katla(kelime));
      enUzunKelime_ = std::max(enUzunKelime_, katli.kelimeler.back().size());
    }
  }
}

const Taraf* tarafArayici::bul(std::string_view katli) const {
  for (const katliTaraf& aday : taraflar_)
    for (const std::string& kelime : aday.kelimeler)
      if (sozcukBasinda(katli, kelime)) return aday.taraf;
  return nullptr;
}

const Taraf* tarafArayici::ekleyince(std::string_view katli, const Taraf* onceki,
                                     std::string_view ek) const {
  // A new occurrence of a word ends inside `ek`, so it starts within the word's length
  // before the end of the text; the window keeps the character before it in view too.
  const std::size_t geri = enUzunKelime_ + kEnUzunKod;
  const std::size_t pencereBasi = katli.size() > geri ? katli.size() - geri : 0;
  std::string pencere(katli.substr(pencereBasi));
  pencere += ek;
  // Parties after `onceki` cannot come first, and `onceki` keeps its occurrence.
  for (const katliTaraf& aday : taraflar_) {
    if (aday.taraf == onceki) return onceki;
    for (const std::string& kelime : aday.kelimeler) {
      const std::size_t ilk = katli.size() + 1 > pencereBasi + kelime.size()
                                  ? katli.size() + 1 - pencereBasi - kelime.size()
                                  : 0;
      if (sozcukBasinda(pencere, kelime, ilk)) return aday.taraf;
    }
  }
  return nullptr;
}

const Taraf* tarafBul(std::string_view aciklama, const std::vector<Taraf>& taraflar) {
  return tarafArayici(taraflar).bul(Katla(aciklama));
}

}  // namespace donustur
