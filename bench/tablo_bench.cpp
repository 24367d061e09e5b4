#include <cstdint>
#include <string>

#include "destek.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"

namespace {

// A marketplace statement of eight columns with Turkish text and decimal commas.
std::string ekstre(std::int64_t satir) {
  std::string csv = "Tarih;Sipariş No;Açıklama;Tutar;Komisyon;Kargo;Net;Durum\r\n";
  for (std::int64_t i = 0; i < satir; ++i)
    csv += temel::Bicimle(
        "%02d.01.2024;TY%d;Satış ödemesi ürün %d;1.234,%02d;-123,45;-29,99;1.080,96;"
        "Tamamlandı\r\n",
        1 + i % 28, i, i, i % 100);
  return csv;
}

void BM_CsvOku(benchmark::State& durum) {
  const std::int64_t satir = durum.range(0);
  const std::string icerik = ekstre(satir);
  for (auto _ : durum) {
    auto tablo = tablo::OkuSayfa("ekstre.csv", icerik, "");
    benchmark::DoNotOptimize(tablo);
  }
  durum.counters["satir_s"] = benchmark::Counter(static_cast<double>(satir),
                                                 benchmark::Counter::kIsIterationInvariantRate);
  durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations()) *
                          static_cast<std::int64_t>(icerik.size()));
  bench::TepeBellek(durum);
}
// 499,999 rows under the header are the most that stay within the per-sheet limit of
// 4,000,000 fields; a million rows are refused by that limit while splitting.
BENCHMARK(BM_CsvOku)->Arg(499'999)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
