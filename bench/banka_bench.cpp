#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "destek.h"
#include "donustur/donustur.h"

namespace {

// A bank statement of the given rows under the headers Tarih, Açıklama and Tutar, with
// its description continuations joined.
donustur::Dosya ekstre(std::vector<std::vector<std::string>> satirlar) {
  donustur::Dosya dosya;
  dosya.Tablo.Ad = "ekstre.csv";
  dosya.Tablo.Basliklar = {"Tarih", "Açıklama", "Tutar"};
  dosya.Tablo.Satirlar = std::move(satirlar);
  dosya.Esleme.Alanlar = {{"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"tutar", "Tutar"}};
  dosya.Esleme.DevamBirlestir = true;
  return dosya;
}

void cevir(benchmark::State& durum, const donustur::Dosya& sablon) {
  const std::vector<donustur::Taraf> taraflar = donustur::VarsayilanTaraflar();
  for (auto _ : durum) {
    durum.PauseTiming();
    donustur::Dosya dosya = sablon;
    donustur::Sonuc sonuc;
    durum.ResumeTiming();
    donustur::Banka(sonuc, taraflar, dosya);
    benchmark::DoNotOptimize(sonuc.Banka.data());
  }
  durum.SetItemsProcessed(durum.iterations() *
                          static_cast<std::int64_t>(sablon.Tablo.Satirlar.size()));
  bench::TepeBellek(durum);
}

// A year of a busy account: movements of known and unknown parties, each with two
// continuation rows.
void BM_Ekstre(benchmark::State& durum) {
  std::vector<std::vector<std::string>> satirlar;
  for (int i = 0; i < 30'000; ++i) {
    satirlar.push_back({"05.01.2024", "GELEN EFT", "1.234,56"});
    satirlar.push_back({"", i % 2 == 0 ? "TRENDYOL ODEME EMRI NO" : "MUSTERI ODEMESI", ""});
    satirlar.push_back({"", std::to_string(100'000 + i), ""});
  }
  cevir(durum, ekstre(std::move(satirlar)));
}
BENCHMARK(BM_Ekstre)->Unit(benchmark::kMillisecond);

// One movement above a long run of continuation rows, as a date column chosen wrongly
// makes it.
void BM_UzunDevam(benchmark::State& durum) {
  std::vector<std::vector<std::string>> satirlar{{"05.01.2024", "TRENDYOL", "1.234,56"}};
  const auto adet = static_cast<std::size_t>(durum.range(0));
  for (std::size_t i = 0; i < adet; ++i) satirlar.push_back({"", "AÇIKLAMA DEVAMI", ""});
  cevir(durum, ekstre(std::move(satirlar)));
}
BENCHMARK(BM_UzunDevam)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
