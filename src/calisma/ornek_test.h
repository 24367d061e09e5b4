#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

namespace calisma::deneme {

// A conversion's sample statement of October.
inline std::string ornek(const std::string& ad) {
  std::ifstream girdi(std::string(DONUSTUR_TESTDATA) + "/" + ad, std::ios::binary);
  std::ostringstream metin;
  metin << girdi.rdbuf();
  return metin.str();
}

// A working folder whose months are made of the sample statements.
class OrnekTesti : public KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler"}); }

  // Puts a file into a month, making its folders; gives its path.
  std::filesystem::path koy(const std::string& musteri, const std::string& ay,
                            const std::string& yol, const std::string& icerik) {
    const std::filesystem::path p = g / "musteriler" / musteri / ay / yol;
    std::filesystem::create_directories(p.parent_path());
    sistem::deneme::dosyaYaz(p, icerik);
    return p;
  }
  // A month with a marketplace, a payment and a bank statement that run to a report.
  void tamAy(const std::string& musteri, const std::string& ay) {
    koy(musteri, ay, "banka/banka_ekim.csv", ornek("banka_ekim.csv"));
    koy(musteri, ay, "odeme/iyzico/iyzico_ekim.csv", ornek("iyzico_ekim.csv"));
    koy(musteri, ay, "pazaryeri/trendyol/trendyol_ekim.csv", ornek("trendyol_ekim.csv"));
  }
  Ay ay(const std::string& musteri, const std::string& ay) {
    auto a = k->AyBul(musteri, ay);
    EXPECT_TRUE(a) << a.error().Metin();
    return a.value_or(Ay{});
  }
  Secenek secenek() const {
    Secenek s;
    s.Simdi = kSimdi;
    return s;
  }

  const temel::Zaman kSimdi = temel::Zaman::Tarih(2026, 11, 2, 9, 0, 0, 0, temel::TRT);
};

}  // namespace calisma::deneme
