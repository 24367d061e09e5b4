/*
 * Tests how Kapsam dates one file converted alone, on the sample statements and on small hand-made
 * tables. The helpers build files the way the application does, with columns mapped by
 * OtomatikEsleme, so the conversion sees realistic mappings. PrintTo gives readable failure output
 * for Gunler.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "uygula/uygula.h"

namespace uygula {

// Defined in namespace uygula rather than the anonymous one, so that gtest finds it by
// argument-dependent lookup next to Gunler.
void PrintTo(const Gunler& g, std::ostream* os) {
  *os << g.Ilk.Rfc3339() << ".." << g.Son.Rfc3339() << " satış " << g.SatisIlk.Rfc3339() << ".."
      << g.SatisSon.Rfc3339() << (g.SatisVar ? " var" : " yok");
}

namespace {

temel::Zaman gun(int yil, int ay, int g) {
  return temel::Zaman::Tarih(yil, ay, g, 0, 0, 0, 0, temel::UTC);
}

// A file of the kind read from the conversion's sample statements, its columns guessed.
donustur::Dosya ornekDosya(const Tur& tur, const std::string& ad, std::string taraf = "") {
  std::ifstream girdi(std::string(DONUSTUR_TESTDATA) + "/" + ad, std::ios::binary);
  std::ostringstream icerik;
  icerik << girdi.rdbuf();
  donustur::Dosya dosya;
  auto tablo = tablo::Oku(ad, icerik.str());
  if (!tablo)
    ADD_FAILURE() << tablo.error().Metin();
  else
    dosya.Tablo = std::move(*tablo);
  // The file is mapped by the automatic mapping of its kind, not by the bare column guess, so the
  // payment-row type is guessed as well.
  dosya.Esleme = OtomatikEsleme(tur, dosya.Tablo);
  dosya.Taraf = std::move(taraf);
  return dosya;
}

donustur::Dosya pazarDosyasi(std::vector<std::vector<std::string>> satirlar) {
  donustur::Dosya dosya;
  dosya.Tablo.Ad = "ekstre.csv";
  dosya.Tablo.Basliklar = {"İşlem Tarihi", "İşlem Tipi", "Borç", "Alacak", "Ödeme Emri No"};
  dosya.Tablo.Satirlar = std::move(satirlar);
  dosya.Esleme = OtomatikEsleme(TurPazaryeri, dosya.Tablo);
  dosya.Taraf = "trendyol";
  return dosya;
}

TEST(Kapsam, RealStatementsGiveTheirFirstAndLastRowDates) {
  const auto pazar =
      Kapsam(TurPazaryeri, std::nullopt, ornekDosya(TurPazaryeri, "trendyol_ekim.csv", "trendyol"));
  ASSERT_TRUE(pazar.has_value());
  // In the sample marketplace statement the first and last dated rows are also sale or return
  // rows, so both ranges coincide and SatisVar is set.
  EXPECT_EQ(*pazar, (Gunler{gun(2026, 10, 1), gun(2026, 10, 30), gun(2026, 10, 1),
                            gun(2026, 10, 30), true}));

  // The opening balance line of 1 October is no movement: the first movement dates the
  // start of the statement.
  const auto banka = Kapsam(TurBanka, std::nullopt, ornekDosya(TurBanka, "banka_ekim.csv"));
  ASSERT_TRUE(banka.has_value());
  // A bank file has no sales part: its sales fields stay zero and SatisVar stays false.
  EXPECT_EQ(*banka, (Gunler{gun(2026, 10, 2), gun(2026, 10, 30), {}, {}, false}));
}

TEST(Kapsam, SalesDatesComeOnlyFromSaleAndReturnRows) {
  const auto kapsam =
      Kapsam(TurPazaryeri, std::nullopt,
             pazarDosyasi({{"03.10.2026", "Komisyon Faturası", "10,00", "0,00", "7"},
                           {"05.10.2026", "Komisyon Faturası", "5,00", "0,00", "7"}}));
  ASSERT_TRUE(kapsam.has_value());
  EXPECT_EQ(kapsam->Ilk, gun(2026, 10, 3));
  EXPECT_EQ(kapsam->Son, gun(2026, 10, 5));
  EXPECT_FALSE(kapsam->SatisVar);
  EXPECT_TRUE(kapsam->SatisIlk.SifirMi());
}

TEST(Kapsam, NoCoverageWithoutAReadableDate) {
  EXPECT_EQ(Kapsam(TurPazaryeri, std::nullopt,
                   pazarDosyasi({{"tarih yok", "Satış", "0,00", "10,00", "7"}})),
            std::nullopt);
  donustur::Dosya banka;
  banka.Tablo.Ad = "banka.csv";
  banka.Tablo.Basliklar = {"Tarih", "Açıklama", "Tutar"};
  // The only row has an empty date, so the converter reports no dated row and Kapsam gives none.
  banka.Tablo.Satirlar = {{"", "HAVALE", "10,00"}};
  banka.Esleme = OtomatikEsleme(TurBanka, banka.Tablo);
  // An empty counterparty list is passed instead of none, so the given-list branch of TekDosya is
  // used.
  EXPECT_EQ(Kapsam(TurBanka, std::vector<donustur::Taraf>{}, banka), std::nullopt);
}

}  // namespace
}  // namespace uygula
