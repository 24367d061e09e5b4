#include <cstdint>
#include <string>
#include <vector>

#include "destek.h"
#include "donustur/donustur.h"
#include "urun/satirlar_test.h"
#include "urun/urun.h"

namespace {

using urun::test::satir;

// A year of a busy shop: 500,000 rows of 20,000 barcodes, each sale followed by its
// commission row, every tenth pair a return with its commission refund instead, and a
// cost for every other barcode.
void BM_Hesapla(benchmark::State& durum) {
  std::vector<donustur::Satir> satirlar;
  satirlar.reserve(500'000);
  for (int i = 0; i < 250'000; ++i) {
    const std::string barkod = "869" + std::to_string(i % 20'000);
    const bool iade = i % 10 == 9;
    donustur::Satir s =
        iade ? satir("İade tutarı", barkod, 0, 10'000) : satir("Sipariş tutarı", barkod, 10'000, 0);
    donustur::Satir k = iade ? satir("Komisyon iade tutarı", barkod, 1'500, 0)
                             : satir("Komisyon tutarı", barkod, 0, 1'500);
    for (donustur::Satir* r : {&s, &k}) {
      r->Yer = "satır " + std::to_string(satirlar.size() + 2);
      r->SiparisNo = "S" + std::to_string(i);
      r->Tarih = temel::Zaman::Tarih(2025, 1 + i % 12, 1 + i % 28, 0, 0, 0, 0, temel::UTC);
      satirlar.push_back(std::move(*r));
    }
  }
  std::vector<urun::Maliyet> maliyetler;
  for (int i = 0; i < 20'000; i += 2)
    maliyetler.push_back({"869" + std::to_string(i), 4'000, 500, true});
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    const urun::Tablo tablo = urun::Hesapla(satirlar, maliyetler);
    benchmark::DoNotOptimize(tablo.Urunler.data());
  }
  durum.SetItemsProcessed(durum.iterations() * static_cast<std::int64_t>(satirlar.size()));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Hesapla)->Unit(benchmark::kMillisecond);

}  // namespace
