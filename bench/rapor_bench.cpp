#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "destek.h"
#include "donustur/donustur.h"
#include "engine/engine.h"
#include "rapor/rapor.h"

namespace {

// The largest run the pair limits let through: 10,000 payouts of two marketplaces over a
// month, 10,000 bank movements naming them and 500,000 incoming bank rows naming nobody.
// Half the payouts arrive with their reference, most of the other half by amount alone;
// some never arrive, come short or a week late, so that every note has work and the
// unidentified rows are searched for every missing payout.
constexpr int kOdeme = 10'000;
constexpr int kTanimsiz = 500'000;

donustur::Sonuc ayUret() {
  std::mt19937_64 rastgele(20261031);
  const auto arada = [&rastgele](std::int64_t alt, std::int64_t ust) {
    return std::uniform_int_distribution<std::int64_t>(alt, ust)(rastgele);
  };
  const auto an = [](std::int64_t saat) {
    return temel::Zaman::Tarih(2026, 10, 1, 0, 0, 0, 0, temel::UTC)
        .Ekle(std::chrono::hours(saat / 24 * 24));
  };
  const std::array<std::string, 2> taraflar{"trendyol", "hepsiburada"};
  donustur::Sonuc sonuc;
  for (int i = 0; i < kOdeme; ++i) {
    donustur::Beklenen b;
    b.Ref = std::to_string(24'000'000 + i);
    b.KarsiTaraf = taraflar[static_cast<std::size_t>(i % 2)];
    b.Kurus = arada(1'000, 2'000'000);
    const std::int64_t saat = arada(0, 30 * 24);
    b.Tarih = an(saat);

    donustur::BankaSatiri k;
    k.KarsiTaraf = b.KarsiTaraf;
    k.Kurus = b.Kurus;
    k.Tarih = b.Tarih;
    k.Yer = "banka.csv satır " + std::to_string(i + 2);
    k.Dosya = "banka.csv";
    k.Aciklama = "FAST GELEN " + b.KarsiTaraf;
    if (i % 2 == 0) k.Ref = b.Ref;
    switch (arada(0, 9)) {
      case 0:
        k.Kurus = 0;  // never arrives
        break;
      case 1:
        k.Kurus -= k.Kurus / 20;
        break;
      case 2:
        k.Tarih = an(saat + 7 * 24);
        break;
      default:
        break;
    }
    if (k.Kurus != 0) sonuc.Banka.push_back(std::move(k));
    sonuc.Beklenen.push_back(std::move(b));
  }
  while (sonuc.Banka.size() < kOdeme) {
    donustur::BankaSatiri k;
    k.KarsiTaraf = taraflar[static_cast<std::size_t>(arada(0, 1))];
    k.Kurus = arada(1'000, 2'000'000);
    k.Tarih = an(arada(0, 30 * 24));
    k.Yer = "banka.csv satır " + std::to_string(sonuc.Banka.size() + 2);
    k.Dosya = "banka.csv";
    sonuc.Banka.push_back(std::move(k));
  }
  for (int i = 0; i < kTanimsiz; ++i) {
    donustur::BankaSatiri k;
    // Now and then the amount of a payout, so that the search finds some.
    k.Kurus = i % 50 == 0 ? sonuc.Beklenen[static_cast<std::size_t>(i / 50)].Kurus
                          : arada(1'000, 2'000'000);
    k.Tarih = an(arada(0, 30 * 24));
    k.Yer = "banka.csv satır " + std::to_string(kOdeme + i + 2);
    k.Dosya = "banka.csv";
    sonuc.BankaTanimsiz.push_back(std::move(k));
  }
  for (const donustur::BankaSatiri& k : sonuc.Banka)
    if (sonuc.BankaSon < k.Tarih) sonuc.BankaSon = k.Tarih;
  return sonuc;
}

// The whole report: the engine's run and everything built on it.
void BM_Hazirla(benchmark::State& durum) {
  const donustur::Sonuc sonuc = ayUret();
  bench::TepeyiSifirla();
  std::size_t kalem = 0;
  for (auto _ : durum) {
    // A run hands its result over; the copy stands for the conversion and is not timed.
    durum.PauseTiming();
    donustur::Sonuc kopya = sonuc;
    durum.ResumeTiming();
    auto rapor =
        rapor::Hazirla(std::move(kopya), {"pazar.csv", "banka.csv"}, temel::Zaman::Simdi());
    if (!rapor) {
      durum.SkipWithError(rapor.error().Metin().c_str());
      return;
    }
    kalem = rapor->Kalemler.size();
    benchmark::DoNotOptimize(rapor);
  }
  durum.counters["kalem"] = static_cast<double>(kalem);
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Hazirla)->Unit(benchmark::kMillisecond);

// The engine's run alone over the same rows, so that the report's own share shows as
// the difference.
void BM_Motor(benchmark::State& durum) {
  const donustur::Sonuc sonuc = ayUret();
  const auto islemler = donustur::Islemler(sonuc);
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    auto sonucu = engine::Run(islemler);
    if (!sonucu) {
      durum.SkipWithError(sonucu.error().Metin().c_str());
      return;
    }
    benchmark::DoNotOptimize(sonucu);
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Motor)->Unit(benchmark::kMillisecond);

}  // namespace
