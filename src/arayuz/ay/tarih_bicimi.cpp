#include "arayuz/ay/tarih_bicimi.h"

#include <algorithm>
#include <array>
#include <utility>

#include "temel/bicim.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

struct Oge {
  std::string_view kalip;
  std::string_view duzen;
  int oge;  // the element it stands for; the two year forms are one element
};

// Tried in this order at every position, so the four-letter year wins over the two.
constexpr std::array<Oge, 7> kOgeler{{
    {"YYYY", "2006", 0},
    {"YY", "06", 0},
    {"GG", "02", 1},
    {"AA", "01", 2},
    {"SS", "15", 3},
    {"DK", "04", 4},
    {"SN", "05", 5},
}};

// The layout elements a pattern shows, tried in this order at every position.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTurkceOgeler{{
    {"2006", "YYYY"},
    {"15", "SS"},
    {"01", "AA"},
    {"02", "GG"},
    {"04", "DK"},
    {"05", "SN"},
    {"06", "YY"},
}};

bool harfYaDaRakam(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string TurkceBicim(std::string_view duzen) {
  std::string kalip;
  while (!duzen.empty()) {
    const auto oge = std::ranges::find_if(
        kTurkceOgeler, [&](const auto& o) { return duzen.starts_with(o.first); });
    if (oge != kTurkceOgeler.end()) {
      kalip += oge->second;
      duzen.remove_prefix(oge->first.size());
      continue;
    }
    if (harfYaDaRakam(duzen.front())) return {};
    kalip += duzen.front();
    duzen.remove_prefix(1);
  }
  return kalip;
}

temel::HataVeya<std::string> GoBicimi(std::string_view girdi) {
  const std::string_view kirpik = temel::Kirp(girdi);
  if (kirpik.empty()) return std::string();
  std::string kucuk;
  for (char c : kirpik) {
    if (c == 'i')
      kucuk += "İ";
    else
      kucuk += c;
  }
  const std::string metin = temel::Buyut(kucuk);
  const auto anlasilmadi = [&] {
    return std::unexpected(temel::Hata(temel::Bicimle(
        "tarih biçimi anlaşılmadı (%q); GG, AA, YYYY, SS, DK ve SN kullanın, ör. GG.AA.YYYY SS:DK",
        kirpik)));
  };
  std::string duzen;
  std::array<bool, 6> alinan{};
  for (std::size_t i = 0; i < metin.size();) {
    const std::string_view kalan = std::string_view(metin).substr(i);
    const Oge* bulunan = nullptr;
    for (const Oge& o : kOgeler)
      if (kalan.starts_with(o.kalip)) {
        bulunan = &o;
        break;
      }
    if (bulunan != nullptr) {
      if (alinan[static_cast<std::size_t>(bulunan->oge)])
        return std::unexpected(
            temel::Hata(temel::Bicimle("tarih biçiminde %s iki kez geçiyor", bulunan->kalip)));
      alinan[static_cast<std::size_t>(bulunan->oge)] = true;
      duzen += bulunan->duzen;
      i += bulunan->kalip.size();
      continue;
    }
    const std::size_t bas = i;
    const char32_t kod = temel::KodNoktasiOku(metin, i);
    // A digit would be copied into the layout and read there as a part of the
    // reference date ("2024" holds a day, a month and a year of it), so it is refused as
    // a letter is.
    if (temel::HarfMi(kod) || temel::RakamMi(kod)) return anlasilmadi();
    duzen += metin.substr(bas, i - bas);
  }
  return duzen;
}

}  // namespace arayuz
