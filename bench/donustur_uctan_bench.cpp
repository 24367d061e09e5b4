#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "destek.h"
#include "donustur/donustur.h"
#include "engine/engine.h"
#include "temel/bicim.h"

namespace {

// A busy Trendyol seller's October: 2,500 payment orders of 20 statement rows each (17
// sales, 2 cargo invoices, the payment row), and a bank statement of twice as many
// movements in which most payouts arrive on time and the rest short, a week late or
// never, among the account's other traffic.
constexpr int kEmir = 2'500;
constexpr int kSatis = 17;
constexpr int kKargo = 2;

struct Ay {
  std::vector<donustur::Dosya> pazar;
  donustur::Dosya banka;
};

std::string gun(int g) { return temel::Bicimle("%02d.10.2026", g); }

Ay ayUret(int emirSayisi) {
  std::mt19937_64 rastgele(20261031);
  const auto arada = [&rastgele](std::int64_t alt, std::int64_t ust) {
    return std::uniform_int_distribution<std::int64_t>(alt, ust)(rastgele);
  };
  std::vector<std::vector<std::string>> pazar;
  std::vector<std::pair<int, std::vector<std::string>>> hareketler;
  for (int i = 0; i < emirSayisi; ++i) {
    const std::string emir = std::to_string(30'000'000 + i);
    const int odemeGunu = 7 + i * 18 / emirSayisi;
    std::int64_t odenen = 0;
    for (int s = 0; s < kSatis; ++s) {
      const std::int64_t satis = arada(4'990, 899'990);
      const std::int64_t komisyon = satis * 15 / 100;
      odenen += satis - komisyon;
      pazar.push_back({gun(odemeGunu - static_cast<int>(arada(1, 6))), "Satış",
                       std::to_string(10'400'000'000 + i * kSatis + s), "0,00", donustur::TL(satis),
                       donustur::TL(komisyon), emir, ""});
    }
    for (int k = 0; k < kKargo; ++k) {
      const std::int64_t kargo = arada(3'990, 14'990);
      odenen -= kargo;
      pazar.push_back(
          {gun(odemeGunu - 1), "Kargo Fatura", "", donustur::TL(kargo), "0,00", "", emir, ""});
    }
    pazar.push_back(
        {gun(odemeGunu), "Ödeme", "", donustur::TL(odenen), "0,00", "", emir, gun(odemeGunu)});

    int gelisGunu = odemeGunu + static_cast<int>(arada(0, 2));
    std::int64_t gelen = odenen;
    switch (i % 10) {
      case 0:
        continue;  // never arrives
      case 1:
        gelen -= odenen / 20;
        break;
      case 2:
        gelisGunu = odemeGunu + 7;
        break;
      default:
        break;
    }
    hareketler.push_back({gelisGunu,
                          {gun(gelisGunu), "FAST GELEN DSM GRUP DANISMANLIK ODEME EMRI NO:" + emir,
                           "", donustur::TL(gelen)}});
  }
  while (hareketler.size() < 2 * static_cast<std::size_t>(emirSayisi)) {
    const int g = static_cast<int>(arada(1, 31));
    const std::string tutar = donustur::TL(arada(1'000, 5'000'000));
    if (arada(0, 2) == 0) {
      hareketler.push_back({g, {gun(g), "GELEN HAVALE MUSTERI SIPARIS", "", tutar}});
    } else {
      hareketler.push_back({g, {gun(g), "KREDI KARTI ODEMESI", tutar, ""}});
    }
  }
  std::ranges::stable_sort(hareketler, {}, &std::pair<int, std::vector<std::string>>::first);

  Ay ay;
  donustur::Dosya& dosya = ay.pazar.emplace_back();
  dosya.Tablo.Ad = "trendyol_ekim.csv";
  dosya.Tablo.Basliklar = {"İşlem Tarihi", "İşlem Tipi",      "Sipariş No",    "Borç",
                           "Alacak",       "Komisyon Tutarı", "Ödeme Emri No", "Ödeme Tarihi"};
  dosya.Tablo.Satirlar = std::move(pazar);
  dosya.Esleme.Alanlar = donustur::Tahmin(donustur::PazaryeriAlanlari, dosya.Tablo);
  dosya.Esleme.OdemeTuru = "Ödeme";
  dosya.Taraf = "trendyol";

  ay.banka.Tablo.Ad = "banka_ekim.csv";
  ay.banka.Tablo.Basliklar = {"Tarih", "Açıklama", "Borç", "Alacak"};
  std::vector<std::vector<std::string>> banka;
  for (auto& [g, satir] : hareketler) banka.push_back(std::move(satir));
  ay.banka.Tablo.Satirlar = banka;
  ay.banka.Esleme.Alanlar = donustur::Tahmin(donustur::BankaAlanlari, ay.banka.Tablo);
  return ay;
}

// Each size is made once and kept for every benchmark that reads it.
const Ay& ay(int emirSayisi = kEmir) {
  static std::map<int, Ay> uretilenler;
  auto it = uretilenler.find(emirSayisi);
  if (it == uretilenler.end()) it = uretilenler.emplace(emirSayisi, ayUret(emirSayisi)).first;
  return it->second;
}

// The whole month converted, as the engine's rows are made from it.
donustur::Sonuc cevrilmis(const Ay& girdi) {
  donustur::Sonuc sonuc;
  std::vector<donustur::Dosya> pazar = girdi.pazar;
  donustur::Pazaryeri(sonuc, pazar, "trendyol");
  donustur::Dosya banka = girdi.banka;
  donustur::Banka(sonuc, donustur::VarsayilanTaraflar(), banka);
  sonuc.Tamamla();
  return sonuc;
}

void BM_PazaryeriCevirisi(benchmark::State& durum) {
  const Ay& girdi = ay();
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    durum.PauseTiming();
    std::vector<donustur::Dosya> pazar = girdi.pazar;
    donustur::Sonuc sonuc;
    durum.ResumeTiming();
    donustur::Pazaryeri(sonuc, pazar, "trendyol");
    benchmark::DoNotOptimize(sonuc.Beklenen.data());
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_PazaryeriCevirisi)->Unit(benchmark::kMillisecond);

void BM_BankaCevirisi(benchmark::State& durum) {
  const Ay& girdi = ay();
  const std::vector<donustur::Taraf> taraflar = donustur::VarsayilanTaraflar();
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    durum.PauseTiming();
    donustur::Dosya banka = girdi.banka;
    donustur::Sonuc sonuc;
    durum.ResumeTiming();
    donustur::Banka(sonuc, taraflar, banka);
    benchmark::DoNotOptimize(sonuc.Banka.data());
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_BankaCevirisi)->Unit(benchmark::kMillisecond);

void BM_Islemler(benchmark::State& durum) {
  const donustur::Sonuc sonuc = cevrilmis(ay());
  bench::TepeyiSifirla();
  for (auto _ : durum) benchmark::DoNotOptimize(donustur::Islemler(sonuc));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Islemler)->Unit(benchmark::kMillisecond);

// The converted month at 250, 2,500 and 25,000 payment orders: matching must grow no
// faster than the rows.
void BM_Eslestirme(benchmark::State& durum) {
  const std::vector<domain::Transaction> defter =
      donustur::Islemler(cevrilmis(ay(static_cast<int>(durum.range(0)))));
  bench::TepeyiSifirla();
  // One untimed run first: a large month would otherwise be timed once, on memory fresh
  // from the system, while a small one is timed over many runs on reused memory.
  benchmark::DoNotOptimize(engine::Run(defter));
  for (auto _ : durum) {
    auto sonuc = engine::Run(defter);
    if (!sonuc) durum.SkipWithError(sonuc.error().Metin().c_str());
    benchmark::DoNotOptimize(sonuc);
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Eslestirme)->Arg(250)->Arg(kEmir)->Arg(25'000)->Unit(benchmark::kMillisecond);

// Every stage in turn, from the read tables to the engine's verdicts.
void BM_UctanUca(benchmark::State& durum) {
  const Ay& girdi = ay();
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    auto sonuc = engine::Run(donustur::Islemler(cevrilmis(girdi)));
    if (!sonuc) durum.SkipWithError(sonuc.error().Metin().c_str());
    benchmark::DoNotOptimize(sonuc);
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_UctanUca)->Unit(benchmark::kMillisecond);

}  // namespace
