/*
 * Builds a throwaway working folder on disk and times how long scanning it takes.
 * calismaKlasoruUret makes a unique temporary root, then fills it with one-byte files laid out per
 * customer, month and source or party folder. BM_Tara opens that root with calisma::AcMevcut, runs
 * Tara in the timed loop, counts the files the scan reports across its customers and months, then
 * closes the folder and removes the whole tree.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "calisma/calisma.h"
#include "destek.h"
#include "temel/bicim.h"

namespace {

namespace fs = std::filesystem;

// A working folder of `musteriSayisi` customers, each with `aySayisi` months of six
// statement files spread over every source and party folder.
fs::path calismaKlasoruUret(int musteriSayisi, int aySayisi) {
  std::string sablon = (fs::temp_directory_path() / "calisma-bench-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so the template has to be a writable string; on
  // failure nothing has been created yet.
  if (::mkdtemp(sablon.data()) == nullptr) throw std::runtime_error("mkdtemp");
  const fs::path kok = sablon;
  const char* const dosyalar[] = {"pazaryeri/trendyol/siparis.xlsx",
                                  "pazaryeri/hepsiburada/odeme.xlsx",
                                  "odeme/iyzico/rapor.csv",
                                  "odeme/paytr/rapor.csv",
                                  "banka/hesap.csv",
                                  "banka/ekstre.xlsx"};
  for (int m = 0; m < musteriSayisi; ++m)
    for (int a = 0; a < aySayisi; ++a) {
      // Month folders count from January 2024: a = 13 gives 2024 + 13/12 = 2025 and 13 % 12 + 1 =
      // 2, so "2025-02".
      const fs::path ay = kok / "musteriler" / temel::Bicimle("Müşteri %03d", m) /
                          temel::Bicimle("%04d-%02d", 2024 + a / 12, a % 12 + 1);
      for (const char* d : dosyalar) {
        fs::create_directories((ay / d).parent_path());
        std::ofstream(ay / d) << "x";
      }
    }
  return kok;
}

void BM_Tara(benchmark::State& durum) {
  const int musteriSayisi = static_cast<int>(durum.range(0));
  const int aySayisi = static_cast<int>(durum.range(1));
  const fs::path kok = calismaKlasoruUret(musteriSayisi, aySayisi);
  auto klasor = calisma::AcMevcut(kok.string());
  if (!klasor) {
    durum.SkipWithError(klasor.error().Metin().c_str());
    // The tree is removed on this early return as well as at the end, so a failed open leaves no
    // folder behind.
    fs::remove_all(kok);
    return;
  }
  bench::TepeyiSifirla();
  std::size_t dosyaSayisi = 0;
  for (auto _ : durum) {
    auto tarama = (*klasor)->Tara();
    if (!tarama) {
      durum.SkipWithError(tarama.error().Metin().c_str());
      break;
    }
    // Reset on every pass, so the counter reports the files of one scan rather than a sum over
    // iterations.
    dosyaSayisi = 0;
    for (const auto& m : tarama->Musteriler)
      for (const auto& a : m.Aylar) dosyaSayisi += a.Dosyalar.size();
    benchmark::DoNotOptimize(tarama);
  }
  durum.counters["dosya"] = static_cast<double>(dosyaSayisi);
  bench::TepeBellek(durum);
  (void)(*klasor)->Kapat();
  fs::remove_all(kok);
}
// 200 customers of 24 months with six files each is 28,800 files.
BENCHMARK(BM_Tara)->Args({200, 24})->Unit(benchmark::kMillisecond);

}  // namespace
