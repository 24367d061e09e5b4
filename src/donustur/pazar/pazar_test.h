#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/alan.h"
#include "donustur/dosya.h"
#include "donustur/dosya_test.h"
#include "donustur/sonuc.h"

namespace donustur {

// A marketplace file read like any upload, its columns chosen by the column guess.
inline Dosya pazarDosyasi(std::string_view ad, const std::string& icerik,
                          std::string odemeTuru = {}) {
  Dosya dosya = tahminliDosya(ad, icerik, PazaryeriAlanlari);
  dosya.Esleme.OdemeTuru = std::move(odemeTuru);
  dosya.Taraf = "trendyol";
  return dosya;
}

using Odemeler = std::vector<std::pair<std::string, std::int64_t>>;

// The expected payouts as reference and amount.
inline Odemeler odemeler(const Sonuc& sonuc) {
  Odemeler liste;
  for (const Beklenen& b : sonuc.Beklenen) liste.emplace_back(b.Ref, b.Kurus);
  return liste;
}

// Whether the notes hold exactly this text.
inline bool notVar(const Sonuc& sonuc, std::string_view metin) {
  return std::ranges::find(sonuc.Dikkat, metin) != sonuc.Dikkat.end();
}

}  // namespace donustur
