#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "musteri/musteri.h"
#include "tablo/tablo.h"
#include "temel/zaman.h"

namespace musteri {

// The headers of a bank statement the tests read.
inline const std::vector<std::string> kBankaBasliklari = {"Tarih", "Valör", "Açıklama", "Tutar"};

inline void PrintTo(const Deger& d, std::ostream* os) {
  *os << "{";
  for (const auto& [k, v] : d) *os << k << "=" << v << ";";
  *os << "}";
}

inline void PrintTo(const Duzen& d, std::ostream* os) {
  *os << d.Tur.ad << "[";
  for (const std::string& b : d.Basliklar) *os << b << "|";
  *os << "]";
  for (const auto& [anahtar, k] : d.Kararlar) {
    *os << "\n  " << anahtar << ": ";
    PrintTo(k.Deger, os);
    *os << (k.Etkili ? " etkili" : "") << " " << k.Zaman.Rfc3339()
        << (k.YeniAdlara ? " yeniAdlara" : "");
    for (const auto& [ad, dk] : k.Dosyalar) {
      *os << " " << ad << ":";
      PrintTo(dk.Deger, os);
      *os << (dk.Etkili ? " etkili" : "") << (dk.Tahmin ? " tahmin" : "");
    }
  }
}

}  // namespace musteri

namespace musteri::deneme {

// A file read like any upload.
inline tablo::Tablo oku(std::string_view ad, std::string_view icerik) {
  auto tablo = tablo::Oku(ad, icerik);
  if (!tablo) {
    ADD_FAILURE() << tablo.error().Metin();
    return {};
  }
  return std::move(*tablo);
}

// Decision times keep the offset they were saved in.
inline temel::Zaman zaman(int gun) {
  return temel::Zaman::Tarih(2026, 11, gun, 10, 30, 0, 0, temel::TRT);
}

// Bank statements of one layout: amounts, no amounts written, and a second month.
inline constexpr std::string_view kBanka =
    "Tarih;Valör;Açıklama;Tutar\n"
    "01.10.2026;02.10.2026;HAVALE;10,00\n"
    "03.10.2026;03.10.2026;EFT;-5,00\n";
inline constexpr std::string_view kBankaTutarsiz =
    "Tarih;Valör;Açıklama;Tutar\n"
    "01.10.2026;02.10.2026;HAVALE;\n";
inline constexpr std::string_view kBankaKasim =
    "Tarih;Valör;Açıklama;Tutar\n"
    "02.11.2026;04.11.2026;HAVALE;7,50\n";

// A marketplace statement.
inline constexpr std::string_view kPazar =
    "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Ödeme Emri No;Sipariş No\n"
    "01.10.2026;Satış;0,00;100,00;7;S1\n"
    "02.10.2026;Ödeme;100,00;0,00;7;\n";

}  // namespace musteri::deneme
