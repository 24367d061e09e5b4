#include "donustur/taraf.h"

#include <re2/re2.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/katla.h"
#include "donustur/taraf_ic.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// Compiled once and shared by every copy of the default list.
std::shared_ptr<const RE2> odemeEmriDeseni() {
  static const auto desen =
      std::make_shared<const RE2>(R"(ODEME\s*EMRI\s*(?:NO)?\s*[:.]?\s*(\d+))");
  return desen;
}

// The code point that ends at byte `son` (son > 0); U+FFFD when the bytes before it do
// not end in a whole UTF-8 sequence.
char32_t oncekiKodNoktasi(std::string_view metin, std::size_t son) {
  std::size_t bas = son - 1;
  const auto devamBayti = [&](std::size_t i) {
    return (static_cast<unsigned char>(metin[i]) & 0xC0u) == 0x80u;
  };
  while (bas > 0 && son - bas < 4 && devamBayti(bas)) --bas;
  std::size_t i = bas;
  const char32_t kod = temel::KodNoktasiOku(metin, i);
  return i == son ? kod : temel::kDegistirme;
}

}  // namespace

std::vector<Taraf> VarsayilanTaraflar() {
  return {
      {"trendyol", {"TRENDYOL", "DSM GRUP"}, odemeEmriDeseni()},
      {"hepsiburada", {"HEPSIBURADA", "D-MARKET", "DMARKET", "D MARKET"}, nullptr},
      {"iyzico", {"IYZICO", "IYZI"}, nullptr},
      {"paytr", {"PAYTR"}, nullptr},
  };
}

bool sozcukBasinda(std::string_view metin, std::string_view sozcuk) {
  for (std::size_t yer = metin.find(sozcuk); yer != std::string_view::npos;
       yer = metin.find(sozcuk, yer + 1)) {
    if (yer == 0) return true;
    const char32_t onceki = oncekiKodNoktasi(metin, yer);
    if (!temel::HarfMi(onceki) && !temel::RakamMi(onceki)) return true;
  }
  return false;
}

const Taraf* tarafBul(std::string_view aciklama, const std::vector<Taraf>& taraflar) {
  const std::string katli = Katla(aciklama);
  for (const Taraf& taraf : taraflar)
    for (const std::string& kelime : taraf.Kelime)
      if (!kelime.empty() && sozcukBasinda(katli, Katla(kelime))) return &taraf;
  return nullptr;
}

std::optional<std::string> desenEslesmesi(const Taraf& taraf, std::string_view katli) {
  if (!taraf.Desen) return std::nullopt;
  std::array<re2::StringPiece, 2> gruplar;
  const int adet = taraf.Desen->NumberOfCapturingGroups() > 0 ? 2 : 1;
  if (!taraf.Desen->Match(katli, 0, katli.size(), RE2::UNANCHORED, gruplar.data(), adet))
    return std::nullopt;
  return std::string(gruplar[1].data(), gruplar[1].size());
}

std::string TarafAdi(std::string_view kanal) {
  struct Ad {
    std::string_view kanal, ad;
  };
  static constexpr std::array<Ad, 4> kAdlar{{
      {"trendyol", "Trendyol"},
      {"hepsiburada", "Hepsiburada"},
      {"paytr", "PayTR"},
      {"iyzico", "iyzico"},
  }};
  for (const Ad& a : kAdlar)
    if (a.kanal == kanal) return std::string(a.ad);
  return std::string(kanal);
}

}  // namespace donustur
