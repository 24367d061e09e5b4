/*
 * Builds one synthetic month of marketplace statement rows and bank movements, then times each
 * stage on its own: file conversion, matching of the converted transactions, the report, the row
 * audit and the whole run. Each benchmark builds its input once, outside the loop. olc then copies
 * that input on every iteration with timing paused, so each call consumes a fresh value. Peak
 * memory is reset before the loop and recorded after it.
 */
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "denetim/denetim.h"
#include "destek.h"
#include "donustur/donustur.h"
#include "engine/engine.h"
#include "rapor/rapor.h"
#include "temel/bicim.h"
#include "uygula/uygula.h"

namespace {

// A month of one Trendyol seller: 2,500 payment orders of 20 statement rows each (50,000
// rows: 18 sales, a cargo invoice and the payment row) and a bank statement of 5,000
// movements, the payouts among the account's other traffic; a tenth of the payouts never
// arrives and another tenth comes short.
constexpr int kEmir = 2'500;
constexpr int kSatis = 18;

const temel::Zaman kZaman = temel::Zaman::Tarih(2026, 11, 2, 9, 0, 0, 0, temel::TRT);

// Formats a day of October 2026, so 5 becomes "05.10.2026".
std::string gun(std::int64_t g) { return temel::Bicimle("%02d.10.2026", g); }

donustur::Dosya dosya(std::string ad, std::vector<std::string> basliklar,
                      std::vector<std::vector<std::string>> satirlar,
                      std::span<const donustur::Alan> alanlar) {
  donustur::Dosya d;
  d.Tablo.Ad = std::move(ad);
  d.Tablo.Basliklar = std::move(basliklar);
  d.Tablo.Satirlar = std::move(satirlar);
  // The columns come from the header guess, the same path a user's uploaded file takes.
  d.Esleme.Alanlar = donustur::Tahmin(alanlar, d.Tablo);
  return d;
}

uygula::Girdi ayUret() {
  // A fixed seed gives every run and every benchmark the same month.
  std::mt19937_64 rastgele(20261102);
  const auto arada = [&rastgele](std::int64_t alt, std::int64_t ust) {
    return std::uniform_int_distribution<std::int64_t>(alt, ust)(rastgele);
  };
  std::vector<std::vector<std::string>> pazar;
  std::vector<std::vector<std::string>> banka;
  for (int i = 0; i < kEmir; ++i) {
    const std::string emir = std::to_string(40'000'000 + i);
    // Spreads payment days evenly over 5 to 24: i = 0 gives 5 and i = 2499 gives 5 + 49980 / 2500
    // = 24.
    const std::int64_t odemeGunu = 5 + i * 20 / kEmir;
    std::int64_t odenen = 0;
    for (int s = 0; s < kSatis; ++s) {
      const std::int64_t satis = arada(4'990, 499'990);
      // Integer division truncates, so a sale of 4,990 kuruş carries a commission of 748.
      const std::int64_t komisyon = satis * 15 / 100;
      odenen += satis - komisyon;
      pazar.push_back({gun(odemeGunu - arada(1, 4)), "Satış",
                       std::to_string(11'000'000'000 + i * kSatis + s), "0,00", donustur::TL(satis),
                       donustur::TL(komisyon), emir});
    }
    const std::int64_t kargo = arada(3'990, 14'990);
    // Every sale's net and the cargo cost have been taken into account by now, so the payment row
    // equals the sum of the order's other rows.
    odenen -= kargo;
    pazar.push_back(
        {gun(odemeGunu - 1), "Kargo Fatura", "", donustur::TL(kargo), "0,00", "", emir});
    pazar.push_back({gun(odemeGunu), "Ödeme", "", donustur::TL(odenen), "0,00", "", emir});
    // Orders with i % 10 == 0 get no bank movement, and those with i % 10 == 1 arrive 5% short.
    if (i % 10 == 0) continue;
    const std::int64_t gelen = i % 10 == 1 ? odenen - odenen / 20 : odenen;
    banka.push_back({gun(odemeGunu + arada(0, 1)),
                     "FAST GELEN DSM GRUP DANISMANLIK ODEME EMRI NO:" + emir, donustur::TL(gelen)});
  }
  // 2,250 payouts reach the bank, so 2,750 outgoing rent rows with negative amounts fill the
  // statement to 5,000.
  while (banka.size() < 5'000)
    banka.push_back({gun(arada(1, 28)), "EFT GIDEN KIRA " + std::to_string(banka.size()),
                     "-" + donustur::TL(arada(1'000, 900'000))});
  uygula::Girdi g;
  g.PazaryeriTaraf = "trendyol";
  g.Pazaryeri.push_back(dosya("trendyol.csv",
                              {"İşlem Tarihi", "İşlem Tipi", "Sipariş No", "Borç", "Alacak",
                               "Komisyon Tutarı", "Ödeme Emri No"},
                              std::move(pazar), donustur::PazaryeriAlanlari));
  // Names the transaction type value that marks the payment row.
  g.Pazaryeri[0].Esleme.OdemeTuru = "Ödeme";
  g.Banka.push_back(dosya("banka.csv", {"Tarih", "Açıklama", "Tutar"}, std::move(banka),
                          donustur::BankaAlanlari));
  return g;
}

// The conversion of the month's files.
donustur::Sonuc cevir(uygula::Girdi g) {
  donustur::Sonuc sonuc;
  donustur::Pazaryeri(sonuc, g.Pazaryeri, "trendyol");
  donustur::Banka(sonuc, donustur::VarsayilanTaraflar(), g.Banka[0]);
  sonuc.Tamamla();
  return sonuc;
}

// Runs f over a fresh copy of the input made outside the timing.
template <class T, class F>
void olc(benchmark::State& durum, const T& girdi, F f) {
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    // The copy stays out of the timing because the call consumes its input.
    durum.PauseTiming();
    T kopya = girdi;
    durum.ResumeTiming();
    benchmark::DoNotOptimize(f(std::move(kopya)));
  }
  bench::TepeBellek(durum);
}

void BM_Cevirme(benchmark::State& durum) { olc(durum, ayUret(), cevir); }
BENCHMARK(BM_Cevirme)->Unit(benchmark::kMillisecond);

void BM_Eslestirme(benchmark::State& durum) {
  // Conversion runs once here, so only the engine is timed.
  const auto islemler = donustur::Islemler(cevir(ayUret()));
  olc(durum, islemler, [](std::vector<domain::Transaction> t) { return engine::Run(t); });
}
BENCHMARK(BM_Eslestirme)->Unit(benchmark::kMillisecond);

// The report with its matching: the report's own share is the difference to the above.
void BM_Rapor(benchmark::State& durum) {
  olc(durum, cevir(ayUret()),
      [](donustur::Sonuc s) { return rapor::Hazirla(std::move(s), {"trendyol.csv"}, kZaman); });
}
BENCHMARK(BM_Rapor)->Unit(benchmark::kMillisecond);

void BM_Denetim(benchmark::State& durum) {
  const donustur::Sonuc sonuc = cevir(ayUret());
  olc(durum, sonuc.Satirlar,
      [](std::vector<donustur::Satir> satirlar) { return denetim::Denetle(satirlar, {}, {}); });
}
BENCHMARK(BM_Denetim)->Unit(benchmark::kMillisecond);

void BM_Calistir(benchmark::State& durum) {
  const uygula::Girdi girdi = ayUret();
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    durum.PauseTiming();
    uygula::Girdi kopya = girdi;
    durum.ResumeTiming();
    auto rapor = uygula::Calistir(kZaman, std::move(kopya));
    if (!rapor) {
      // Records the error and stops the benchmark, since the later counters would have no report
      // to read.
      durum.SkipWithError(rapor.error().Metin().c_str());
      return;
    }
    // Overwritten on every iteration, so the counters keep the last run's figures.
    durum.counters["beklenen"] = static_cast<double>(rapor->BeklenenSayisi);
    durum.counters["kalem"] = static_cast<double>(rapor->Kalemler.size());
    benchmark::DoNotOptimize(rapor);
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Calistir)->Unit(benchmark::kMillisecond);

}  // namespace
