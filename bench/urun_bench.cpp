#include <cstdint>
#include <string>
#include <vector>

#include "destek.h"
#include "donustur/donustur.h"
#include "urun/urun.h"

namespace {

donustur::Satir satir(donustur::TurSinifi sinif, std::string tur, int i) {
  donustur::Satir s;
  s.Kanal = "hepsiburada";
  s.Dosya = "ekstre.csv";
  s.Yer = "satır " + std::to_string(i + 2);
  s.Tur = std::move(tur);
  s.Sinif = sinif;
  s.Bilinen = true;
  s.Tarih = temel::Zaman::Tarih(2025, 1 + i % 12, 1 + i % 28, 0, 0, 0, 0, temel::UTC);
  s.SiparisNo = "S" + std::to_string(i / 2);
  s.Barkod = "869" + std::to_string(i % 20'000);
  return s;
}

// A year of a busy shop: 500,000 rows of 20,000 barcodes, sales each followed by their
// commission row, every tenth pair a return with its commission refund instead, and a
// cost for every other barcode.
void BM_Hesapla(benchmark::State& durum) {
  std::vector<donustur::Satir> satirlar;
  satirlar.reserve(500'000);
  for (int i = 0; i < 500'000; i += 2) {
    const bool iade = i % 20 == 18;
    donustur::Satir s = iade ? satir(donustur::SinifIade, "İade tutarı", i)
                             : satir(donustur::SinifSatis, "Sipariş tutarı", i);
    (iade ? s.Borc : s.Alacak) = 10'000;
    donustur::Satir k = iade ? satir(donustur::SinifKomisyonIadesi, "Komisyon iade tutarı", i + 1)
                             : satir(donustur::SinifKomisyon, "Komisyon tutarı", i + 1);
    k.Barkod = s.Barkod;
    (iade ? k.Alacak : k.Borc) = 1'500;
    satirlar.push_back(std::move(s));
    satirlar.push_back(std::move(k));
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
