/*
 * Times fatura::Listele over a year of synthetic statement rows, half a million sales and cargo
 * invoice rows built once outside the timed loop, and reports rows per second and peak memory.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "destek.h"
#include "donustur/donustur.h"
#include "fatura/fatura.h"

namespace {

// Builds one known row of the given class and type on a Trendyol statement; the row label is i +
// 2, so i = 0 gives "satır 2".
donustur::Satir satir(donustur::TurSinifi sinif, std::string tur, int i) {
  donustur::Satir s;
  s.Kanal = "trendyol";
  s.Dosya = "ekstre.csv";
  s.Yer = "satır " + std::to_string(i + 2);
  s.Tur = std::move(tur);
  s.Sinif = sinif;
  s.Bilinen = true;
  // Month 1 + i % 12 and day 1 + i % 28 keep every date valid in any month, e.g. i = 13 gives 14
  // February 2025.
  s.Tarih = temel::Zaman::Tarih(2025, 1 + i % 12, 1 + i % 28, 0, 0, 0, 0, temel::UTC);
  s.SatirNo = std::to_string(i);
  return s;
}

// A year of a busy shop: 400,000 sale rows carrying 40,000 commission invoice serial
// numbers, and 100,000 cargo invoice rows of 10,000 invoices.
void BM_Listele(benchmark::State& durum) {
  std::vector<donustur::Satir> satirlar;
  satirlar.reserve(500'000);
  for (int i = 0; i < 400'000; ++i) {
    donustur::Satir s = satir(donustur::SinifSatis, "Satış", i);
    s.Alacak = 10'000;
    s.SatirIci = 1'500;
    s.SatirIciVar = true;
    // i % 40,000 makes each commission serial recur on exactly 10 sale rows, e.g. rows 7 and
    // 40,007 share KMS7.
    s.KomisyonFaturaNo = "KMS" + std::to_string(i % 40'000);
    satirlar.push_back(std::move(s));
  }
  for (int i = 0; i < 100'000; ++i) {
    donustur::Satir s = satir(donustur::SinifKargoFaturasi, "Kargo Faturası", i);
    s.Borc = 4'500;
    // Each of the 10,000 cargo invoice numbers likewise appears on 10 rows.
    s.FaturaNo = "CF" + std::to_string(i % 10'000);
    satirlar.push_back(std::move(s));
  }
  const temel::Zaman zaman = temel::Zaman::Tarih(2026, 1, 5, 9, 0, 0, 0, temel::TRT);
  // Reset after the input is built, so the reported peak is taken from here on.
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    const fatura::Dokum dokum = fatura::Listele(satirlar, zaman);
    benchmark::DoNotOptimize(dokum.Yillar.data());
  }
  durum.SetItemsProcessed(durum.iterations() * static_cast<std::int64_t>(satirlar.size()));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Listele)->Unit(benchmark::kMillisecond);

}  // namespace
