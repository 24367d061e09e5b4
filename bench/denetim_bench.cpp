#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "denetim/denetim.h"
#include "destek.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace {

// A large Trendyol month: 500,000 rows (450,000 sales of 60,000 products in orders of up
// to three, the rest cargo and platform discounts) against a list of 50,000 agreed
// entries: 25,000 products with a base rate and a notified increase each.
constexpr int kSatir = 500'000;
constexpr int kSatis = 450'000;
constexpr int kUrun = 60'000;
constexpr int kAnlasilanUrun = 25'000;

temel::Zaman gun(int ay, int g) { return temel::Zaman::Tarih(2026, ay, g, 0, 0, 0, 0, temel::UTC); }

std::string barkod(std::int64_t urun) { return std::to_string(8'690'000'000'000 + urun); }

struct TrendyolAyi {
  std::vector<donustur::Satir> satirlar;
  std::vector<denetim::AnlasmaOrani> anlasmalar;
};

TrendyolAyi trendyolUret() {
  std::mt19937_64 rastgele(20261031);
  const auto arada = [&rastgele](std::int64_t alt, std::int64_t ust) {
    return std::uniform_int_distribution<std::int64_t>(alt, ust)(rastgele);
  };
  TrendyolAyi ay;
  for (int u = 0; u < kAnlasilanUrun; ++u) {
    denetim::AnlasmaOrani taban;
    taban.Kanal = "trendyol";
    taban.Barkod = barkod(u);
    taban.Oran = 1200;
    taban.Baslangic = gun(9, 1);
    denetim::AnlasmaOrani artis = taban;
    artis.Oran = 1400;
    artis.Baslangic = gun(10, 15);
    artis.BildirimGunu = gun(10, 1);
    artis.Degisim = denetim::DegisimArtis;
    ay.anlasmalar.push_back(taban);
    ay.anlasmalar.push_back(artis);
  }
  ay.satirlar.reserve(kSatir);
  for (int i = 0; i < kSatir; ++i) {
    donustur::Satir s;
    s.Kanal = "trendyol";
    s.Dosya = "trendyol_ekim.csv";
    s.Yer = temel::Bicimle("satır %d", i + 2);
    s.Bilinen = true;
    s.Tarih = gun(10, static_cast<int>(arada(1, 31)));
    s.SiparisNo = std::to_string(10'400'000'000 + i / 3);
    if (i < kSatis) {
      const std::int64_t urun = arada(0, kUrun - 1);
      s.Tur = "Satış";
      s.Sinif = donustur::SinifSatis;
      s.Barkod = barkod(urun);
      s.Alacak = arada(4'990, 899'990);
      s.KomisyonOrani = arada(0, 9) == 0 ? 1500 : 1200 + urun % 3 * 100;
      s.OranVar = true;
      s.KomisyonTutari = s.Alacak * s.KomisyonOrani / 10'000;
      s.KomisyonTutariVar = true;
    } else if (i % 2 == 0) {
      s.Tur = "Kargo Fatura";
      s.Sinif = donustur::SinifKargoFaturasi;
      s.Borc = arada(3'990, 14'990);
    } else {
      s.Tur = "Kurumsal Fatura - TY Kupon";
      s.Sinif = donustur::SinifPlatformIndirimi;
      s.Alacak = arada(500, 5'000);
    }
    ay.satirlar.push_back(std::move(s));
  }
  return ay;
}

void BM_TrendyolAyiDenetimi(benchmark::State& durum) {
  static const TrendyolAyi ay = trendyolUret();
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    const denetim::Sonuc sonuc = denetim::Denetle(ay.satirlar, {}, ay.anlasmalar);
    benchmark::DoNotOptimize(sonuc.Bulgular.data());
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_TrendyolAyiDenetimi)->Unit(benchmark::kMillisecond);

}  // namespace
