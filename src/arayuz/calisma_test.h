#pragma once

// Working folders on disk for the page tests, with months made of real statement files
// of the conversion's test data and run by the real batch service.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/canli_test.h"
#include "calisma/calisma.h"
#include "sistem/gecici_test.h"
#include "temel/zaman.h"

namespace arayuz::deneme {

namespace fs = std::filesystem;

// A statement file of the conversion's test data.
inline std::string ornekDosya(const std::string& ad) {
  const fs::path yol =
      fs::path(NORVAK_TESTDATA).parent_path().parent_path() / "donustur" / "testdata" / ad;
  std::ifstream girdi(yol, std::ios::binary);
  EXPECT_TRUE(girdi.is_open()) << yol;
  return {std::istreambuf_iterator<char>(girdi), std::istreambuf_iterator<char>()};
}

inline const temel::Zaman kIslemeZamani = temel::Zaman::Tarih(2026, 11, 2, 9, 30, 0, 0, temel::TRT);

class CalismaKlasoru : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(g / "musteriler"); }

  std::string yol() const { return g.yol().string(); }
  fs::path ayYolu(const std::string& musteri, const std::string& ay) const {
    return g / ("musteriler/" + musteri + "/" + ay);
  }
  // Puts a file into a month, making its folders.
  void koy(const std::string& musteri, const std::string& ay, const std::string& dosya,
           const std::string& icerik) {
    const fs::path p = ayYolu(musteri, ay) / dosya;
    fs::create_directories(p.parent_path());
    sistem::deneme::dosyaYaz(p, icerik);
  }
  // A month whose marketplace, payment and bank statements run to a report.
  void tamAy(const std::string& musteri, const std::string& ay) {
    koy(musteri, ay, "banka/banka_ekim.csv", ornekDosya("banka_ekim.csv"));
    koy(musteri, ay, "odeme/iyzico/iyzico_ekim.csv", ornekDosya("iyzico_ekim.csv"));
    koy(musteri, ay, "pazaryeri/trendyol/trendyol_ekim.csv", ornekDosya("trendyol_ekim.csv"));
  }
  void musteri(const std::string& ad) { fs::create_directories(g / ("musteriler/" + ad)); }

  std::unique_ptr<calisma::Klasor> ac() const {
    auto k = calisma::AcMevcut(yol());
    EXPECT_TRUE(k) << k.error().Metin();
    return k ? std::move(*k) : nullptr;
  }
  // Runs every month of the folder as the dashboard's batch would, writing summaries.
  calisma::TopluSonuc isle() const {
    calisma::Secenek s;
    s.Simdi = kIslemeZamani;
    auto sonuc = ac()->TopluCalistir(s);
    EXPECT_TRUE(sonuc) << sonuc.error().Metin();
    return sonuc ? std::move(*sonuc) : calisma::TopluSonuc{};
  }

  sistem::deneme::GeciciKlasor g;
};

// A working folder whose customer "Ada" has an incoming-files folder, and the server whose
// file page adds files to it.
class GelenKlasoru : public CalismaKlasoru {
 protected:
  void SetUp() override {
    CalismaKlasoru::SetUp();
    fs::create_directories(g / "musteriler/Ada/gelen");
  }
  // The file page's address for the customer or candidate and the kind of folder.
  std::string sorgu(std::string_view musteri, std::string_view kime) const {
    return "dosya-ekle?musteri=" + SorguKodla(musteri) + "&kime=" + std::string(kime) +
           "&klasor=" + SorguKodla(yol());
  }
  // The page a real file check of the parts leads to.
  std::string bak(const std::vector<Parca>& parcalar, std::string_view musteri = "Ada",
                  std::string_view kime = "musteri") const {
    const HamCevap c = canli.Yukle(sorgu(musteri, kime), parcalar);
    EXPECT_EQ(c.durum, 303);
    return canli.Izle(c).govde;
  }

  CanliSunucu canli;
};

}  // namespace arayuz::deneme
