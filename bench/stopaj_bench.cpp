#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "destek.h"
#include "donustur/donustur.h"
#include "stopaj/cizelge_test.h"
#include "stopaj/stopaj.h"

namespace {

using namespace stopaj::test;

void hazirla(benchmark::State& durum, const std::vector<donustur::Satir>& satirlar,
             const stopaj::KDVOranlari& kdv) {
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    const stopaj::Cizelge cizelge = stopaj::Hazirla(satirlar, kdv);
    benchmark::DoNotOptimize(cizelge.Emirler.data());
  }
  durum.SetItemsProcessed(durum.iterations() * static_cast<std::int64_t>(satirlar.size()));
  bench::TepeBellek(durum);
}

// A busy quarter: 20,000 payment orders of 25 rows each (sales, a return, one
// withholding row), their sales spread over three months, VAT rates per product.
void BM_Hazirla(benchmark::State& durum) {
  std::vector<donustur::Satir> satirlar;
  satirlar.reserve(500'000);
  stopaj::KDVOranlari kdv;
  for (int b = 0; b < 50; ++b) kdv.Urun["B" + std::to_string(b)] = b % 2 == 0 ? 2000 : 1000;
  for (int e = 0; e < 20'000; ++e) {
    const std::string emir = std::to_string(700'000 + e);
    for (int i = 0; i < 23; ++i)
      satirlar.push_back(
          satis(emir, gun(2025, 1 + (e + i) % 3), 10'000 + i, "B" + std::to_string((e + i) % 50)));
    satirlar.push_back(iade(emir, gun(2025, 1 + e % 3), 5'000, "B1"));
    satirlar.push_back(kesinti(emir, gun(2025, 3), 2'300));
  }
  hazirla(durum, satirlar, kdv);
}
BENCHMARK(BM_Hazirla)->Unit(benchmark::kMillisecond);

// One crafted payment order whose sales and withholding rows are spread over 20,000
// months each: split, it would make 400 million shares; the cap keeps it whole.
void BM_CokAyliEmir(benchmark::State& durum) {
  std::vector<donustur::Satir> satirlar;
  for (int i = 0; i < 20'000; ++i) {
    satirlar.push_back(satis("1", gun(1 + i / 12, 1 + i % 12), 1'000));
    satirlar.push_back(kesinti("1", gun(5000 + i / 12, 1 + i % 12), 10));
  }
  hazirla(durum, satirlar, {});
}
BENCHMARK(BM_CokAyliEmir)->Unit(benchmark::kMillisecond);

}  // namespace
