#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/alan.h"
#include "donustur/dosya.h"
#include "donustur/tahmin.h"
#include "tablo/tablo.h"
#include "temel/zaman.h"

namespace donustur {

// A file named ekstre.csv with the headers, the rows and the fields chosen as given.
inline Dosya testDosyasi(std::vector<std::string> basliklar,
                         std::vector<std::vector<std::string>> satirlar,
                         AlanBasliklari alanlar = {}) {
  Dosya dosya;
  dosya.Tablo.Ad = "ekstre.csv";
  dosya.Tablo.Basliklar = std::move(basliklar);
  dosya.Tablo.Satirlar = std::move(satirlar);
  dosya.Esleme.Alanlar = std::move(alanlar);
  return dosya;
}

// The bytes of a file in the test data.
inline std::string testMetni(std::string_view ad) {
  std::ifstream girdi(std::string(NORVAK_TESTDATA) + "/" + std::string(ad), std::ios::binary);
  std::ostringstream metin;
  metin << girdi.rdbuf();
  return metin.str();
}

// A file read from its text like any upload, its columns chosen by the column guess.
inline Dosya tahminliDosya(std::string_view ad, std::string_view icerik,
                           std::span<const Alan> alanlar) {
  auto tablo = tablo::Oku(ad, icerik);
  Dosya dosya;
  if (tablo) {
    dosya.Tablo = std::move(*tablo);
  } else {
    ADD_FAILURE() << tablo.error().Metin();
  }
  dosya.Esleme.Alanlar = Tahmin(alanlar, dosya.Tablo);
  return dosya;
}

inline temel::Zaman testGunu(int yil, int ay, int gun) {
  return temel::Zaman::Tarih(yil, ay, gun, 0, 0, 0, 0, temel::UTC);
}

}  // namespace donustur
