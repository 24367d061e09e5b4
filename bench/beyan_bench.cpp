#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beyan/beyan.h"
#include "destek.h"
#include "donustur/donustur.h"
#include "stopaj/cizelge_test.h"

namespace {

using namespace stopaj::test;

// Rows of two channels spread evenly over a number of months from January 2020: payment
// orders of 23 sales, one return and one withholding row, their sales over three
// months, with one complete marketplace file per channel.
void BM_Hazirla(benchmark::State& durum) {
  const int aylar = static_cast<int>(durum.range(0));
  const int emirler = static_cast<int>(durum.range(1)) / 25;
  std::vector<donustur::Satir> satirlar;
  satirlar.reserve(static_cast<std::size_t>(emirler) * 25);
  for (int e = 0; e < emirler; ++e) {
    const std::string emir = std::to_string(700'000 + e);
    const std::string kanal = e % 2 == 0 ? "trendyol" : "hepsiburada";
    const int ay = e % aylar;
    const auto ayi = [](int a, int g = 15) { return gun(2020 + a / 12, 1 + a % 12, g); };
    for (int i = 0; i < 23; ++i)
      satirlar.push_back(satis(emir, ayi(std::max(0, ay - i % 3), 1 + i), 10'000 + i, "", kanal));
    satirlar.push_back(iade(emir, ayi(ay), 5'000, "", kanal));
    satirlar.push_back(kesinti(emir, ayi(ay, 28), 2'300, 0, kanal));
  }
  std::vector<donustur::DosyaKapsami> kapsam;
  for (const char* kanal : {"trendyol", "hepsiburada"})
    kapsam.push_back({.Dosya = std::string(kanal) + ".csv",
                      .Kaynak = "pazaryeri",
                      .Taraf = kanal,
                      .Ilk = gun(2020, 1, 1),
                      .Son = gun(2020 + aylar / 12, 1 + aylar % 12, 1),
                      .Satir = 1});
  // Twelve declared figures, the months of 2021, each compared, and both screen totals.
  beyan::Kayit kayit;
  for (int ay = 1; ay <= 12; ++ay)
    kayit.Rakamlar.push_back(
        {.Donem = {.Yil = 2021, .Ay = ay}, .Tutar = 50'000'000, .PazarDisi = 0});
  kayit.Kesintiler = beyan::EkranToplami{.Donem = {.Yil = 2021, .Ceyrek = 1}, .Tutar = 1'000'000};
  kayit.Mahsup = beyan::EkranToplami{.Donem = {.Yil = 2021, .Ceyrek = 4}, .Tutar = 4'000'000};
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    const beyan::Tablo tablo = beyan::Hazirla(satirlar, kapsam, {}, std::nullopt, kayit);
    benchmark::DoNotOptimize(tablo.Satirlar.data());
  }
  durum.SetItemsProcessed(durum.iterations() * static_cast<std::int64_t>(satirlar.size()));
  bench::TepeBellek(durum);
}
// Two years, then ten years of the same rows: the periods grow fivefold and the time
// should hardly move; then a fifth of the rows over two years.
BENCHMARK(BM_Hazirla)
    ->ArgNames({"ay", "satir"})
    ->Args({24, 500'000})
    ->Args({120, 500'000})
    ->Args({24, 100'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
