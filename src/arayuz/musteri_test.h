#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arayuz/ekstre_test.h"
#include "urun/urun.h"

// Reports of real runs for the customer pages: marketplace statements with a bank
// statement, with barcodes and with the seller's costs.
namespace arayuz::deneme {

// A bank statement whose rows are "date;description;debit;credit", with a balance column
// the bank writes but the run does not read.
inline std::string BankaEkstresi(std::initializer_list<std::string_view> satirlar) {
  std::string s = "Tarih;Açıklama;Borç;Alacak;Bakiye\n01.10.2026;DEVİR;;;0,00\n";
  for (std::string_view r : satirlar) (s += r) += ";0,00\n";
  return s;
}

// The barcode of the i-th product of BarkodluEkstre.
inline std::string Barkod(int i) {
  return "86900000000" + std::string(i < 10 ? "0" : "") + std::to_string(i);
}

// A Trendyol statement of sale rows, one per barcode of `adet`, the first one selling
// most: barcode "86900000000" + two digits, sales of (adet − i) × 100 TL with a tenth of
// that as commission inside the row.
inline std::string BarkodluEkstre(int adet) {
  std::string s =
      "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Komisyon Tutarı;Ödeme Emri No;Ödeme Tarihi;Barkod\n";
  for (int i = 0; i < adet; ++i) {
    const int tl = (adet - i) * 100;
    s += "02.10.2026;Satış;0;" + std::to_string(tl) + ",00;" + std::to_string(tl / 10) +
         ",00;701;;" + Barkod(i) + "\n";
  }
  return s;
}

// The report of a run of the statements, with the bank statement when one is given and
// the seller's costs; stored as an upload would store it.
inline kayitliRapor KosuRaporu(const std::vector<PazaryeriDosyasi>& pazar,
                               std::optional<std::string> banka,
                               std::vector<urun::Maliyet> maliyetler = {}) {
  uygula::Girdi g;
  const auto dosya = [](const std::string& ad, const std::string& icerik, uygula::Tur tur) {
    donustur::Dosya d;
    auto t = tablo::Oku(ad, icerik);
    EXPECT_TRUE(t) << t.error().Metin();
    if (t) d.Tablo = std::move(*t);
    d.Esleme = uygula::OtomatikEsleme(tur, d.Tablo);
    return d;
  };
  for (const PazaryeriDosyasi& e : pazar) {
    g.Pazaryeri.push_back(dosya(e.taraf + ".csv", e.icerik, uygula::TurPazaryeri));
    g.Pazaryeri.back().Taraf = e.taraf;
  }
  if (banka)
    g.Banka.push_back(dosya("banka.csv", *banka, uygula::TurBanka));
  else
    g.BankaGerekmez = true;
  g.Maliyetler = std::move(maliyetler);
  auto r = uygula::Calistir(CanliSunucu::Saat(), std::move(g));
  EXPECT_TRUE(r) << r.error().Metin();
  kayitliRapor k;
  if (r) k.Rapor = std::move(*r);
  return k;
}

}  // namespace arayuz::deneme
