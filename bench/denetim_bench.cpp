/*
 * Times denetim::Denetle on two generated months built from fixed-seed mt19937_64 generators, so
 * every run sees the same rows. trendyolUret makes agreed commission entries and a mix of sale,
 * cargo and platform discount rows; kargoUret makes Hepsiburada shipping rows spread over a few
 * packages. Each benchmark builds its month once into a function-local static, resets the memory
 * peak, then calls Denetle repeatedly.
 */
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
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

// A Hepsiburada month of 100,000 shipping rows on five packages, a third of them credits.
constexpr int kKargoSatiri = 100'000;
constexpr int kPaket = 5;

temel::Zaman gun(int ay, int g) { return temel::Zaman::Tarih(2026, ay, g, 0, 0, 0, 0, temel::UTC); }

// A row of a known type at its place in the channel's October statement.
donustur::Satir satir(std::string_view kanal, int i, temel::Zaman tarih) {
  donustur::Satir s;
  s.Kanal = kanal;
  s.Dosya = temel::Bicimle("%s_ekim.csv", kanal);
  // Counting from 2 makes row index 0 "satır 2", the line after a header.
  s.Yer = temel::Bicimle("satır %d", i + 2);
  s.Bilinen = true;
  s.Tarih = tarih;
  return s;
}

// barkod(0) is "8690000000000"; products up to 59,999 keep the same thirteen digits.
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
    // The increase copies the base's channel and barcode, so each agreed product has two entries:
    // 1200 from 1 September and 1400 from 15 October, notified on 1 October.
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
    donustur::Satir s = satir("trendyol", i, gun(10, static_cast<int>(arada(1, 31))));
    // Integer division gives three consecutive rows one order number, hence orders of up to three.
    s.SiparisNo = std::to_string(10'400'000'000 + i / 3);
    // Rows 0 to 449,999 are sales; the remaining 50,000 alternate cargo invoices on even indexes
    // and platform discounts on odd ones.
    if (i < kSatis) {
      const std::int64_t urun = arada(0, kUrun - 1);
      s.Tur = "Satış";
      s.Sinif = donustur::SinifSatis;
      s.Barkod = barkod(urun);
      s.Alacak = arada(4'990, 899'990);
      // One sale in ten gets 1500; the rest get 1200, 1300 or 1400 by product, e.g. product 4 gets
      // 1300. Only products below 25,000 have agreed entries.
      s.KomisyonOrani = arada(0, 9) == 0 ? 1500 : 1200 + urun % 3 * 100;
      s.OranVar = true;
      // Integer division truncates: Alacak 100,000 at 1300 gives 13,000.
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

std::vector<donustur::Satir> kargoUret() {
  std::mt19937_64 rastgele(20261101);
  const auto arada = [&rastgele](std::int64_t alt, std::int64_t ust) {
    return std::uniform_int_distribution<std::int64_t>(alt, ust)(rastgele);
  };
  constexpr std::int64_t kTutarlar[] = {2'999, 3'499, 4'999};
  std::vector<donustur::Satir> satirlar;
  satirlar.reserve(kKargoSatiri);
  for (int i = 0; i < kKargoSatiri; ++i) {
    donustur::Satir s = satir("hepsiburada", i, gun(10, static_cast<int>(arada(1, 31))));
    s.Tur = "Kargo katkı payı gideri";
    s.Sinif = donustur::SinifGonderiKargosu;
    // Package numbers run P1 to P5.
    s.PaketNo = temel::Bicimle("P%d", arada(1, kPaket));
    const std::int64_t tutar = kTutarlar[arada(0, 2)];
    (arada(0, 2) == 0 ? s.Alacak : s.Borc) = tutar;
    satirlar.push_back(std::move(s));
  }
  return satirlar;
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

void BM_HepsiburadaKargoDenetimi(benchmark::State& durum) {
  static const std::vector<donustur::Satir> satirlar = kargoUret();
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    // No agreed entries are passed, so only the shipping rows themselves are checked.
    const denetim::Sonuc sonuc = denetim::Denetle(satirlar, {}, {});
    benchmark::DoNotOptimize(sonuc.Bulgular.data());
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_HepsiburadaKargoDenetimi)->Unit(benchmark::kMillisecond);

}  // namespace
