#include "musteri/dosya_adi.h"

#include <gtest/gtest.h>

#include <string>

namespace musteri {
namespace {

TEST(DosyaAdi, AsciiNameOfACustomerName) {
  struct Durum {
    std::string ad;
    std::string dosyaAdi;
  };
  const Durum durumlar[] = {
      {"  İSTANBUL Şubesi ", "istanbul-subesi"},
      {"Mavi Çanta İthalat A.Ş.", "mavi-canta-ithalat-a-s"},
      {"---", ""},
      {"", ""},
      {"\u00a0Işık\u3000", "isik"},  // Unicode white space around
      {"IĞDIR ÖZ ÜNLÜ", "igdir-oz-unlu"},
      {"Kâr Îmâr Ûmit", "kar-imar-umit"},
      {"Ürün 2025 / Ekim", "urun-2025-ekim"},
      {"Straße Müller", "stra-e-muller"},  // letters outside the table break the name
      {"a\xff"
       "b",
       "a-b"},  // an invalid byte is one other character
      {"ABC", "abc"},
      {"\uFF21\uFF59\u015Fe Tekstil", "ayse-tekstil"},  // full-width letters
      {"Ays\u0327e Tekstil", "ayse-tekstil"},           // s and a separate cedilla
  };
  for (const Durum& d : durumlar) EXPECT_EQ(DosyaAdi(d.ad), d.dosyaAdi) << d.ad;
}

}  // namespace
}  // namespace musteri
