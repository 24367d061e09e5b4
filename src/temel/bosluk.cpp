#include "temel/metin.h"

namespace temel {

namespace {

// The byte offset of the first code point from i on whose white-space property is not `bosluk`.
std::size_t Atla(std::string_view metin, std::size_t i, bool bosluk) {
  while (i < metin.size()) {
    std::size_t sonraki = i;
    if (BoslukMu(KodNoktasiOku(metin, sonraki)) != bosluk) break;
    i = sonraki;
  }
  return i;
}

}  // namespace

std::string_view Kirp(std::string_view metin) {
  const std::size_t bas = Atla(metin, 0, true);
  std::size_t son = bas;
  for (std::size_t i = bas; i < metin.size();)
    if (!BoslukMu(KodNoktasiOku(metin, i))) son = i;
  return metin.substr(bas, son - bas);
}

std::vector<std::string_view> Parcala(std::string_view metin) {
  std::vector<std::string_view> parcalar;
  for (std::size_t i = Atla(metin, 0, true); i < metin.size(); i = Atla(metin, i, true)) {
    const std::size_t bas = i;
    i = Atla(metin, i, false);
    parcalar.push_back(metin.substr(bas, i - bas));
  }
  return parcalar;
}

std::string BoslukDaralt(std::string_view metin) {
  std::string sonuc;
  sonuc.reserve(metin.size());
  for (std::string_view parca : Parcala(metin)) {
    if (!sonuc.empty()) sonuc.push_back(' ');
    sonuc.append(parca);
  }
  return sonuc;
}

}  // namespace temel
