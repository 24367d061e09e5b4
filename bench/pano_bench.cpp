// The dashboard's reading of a working folder: every summary of 200 customers × 12
// months read and compared with its month's files, with one and with four workers.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "arayuz/sunucu_test.h"  // the dashboard's reading, as the page tests reach it
#include "calisma/calisma.h"
#include "destek.h"
#include "sistem/sistem.h"
#include "temel/bicim.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMusteriSayisi = 200;
constexpr int kAySayisi = 12;

std::string ornek(const std::string& ad) {
  return bench::DosyaOku(std::string(DONUSTUR_TESTDATA) + "/" + ad);
}

// Every month holds the same three statements with one modification time, so that one
// real run's summary, written into every month under its name, is current everywhere.
fs::path klasorUret() {
  std::string sablon = (fs::temp_directory_path() / "pano-bench-XXXXXX").string();
  if (::mkdtemp(sablon.data()) == nullptr) throw std::runtime_error("mkdtemp");
  const fs::path kok = sablon;
  const std::vector<std::pair<std::string, std::string>> dosyalar{
      {"banka/banka_ekim.csv", ornek("banka_ekim.csv")},
      {"odeme/iyzico/iyzico_ekim.csv", ornek("iyzico_ekim.csv")},
      {"pazaryeri/trendyol/trendyol_ekim.csv", ornek("trendyol_ekim.csv")}};
  const auto zaman = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (int m = 0; m < kMusteriSayisi; ++m)
    for (int a = 0; a < kAySayisi; ++a) {
      const fs::path ay = kok / "musteriler" / temel::Bicimle("Müşteri %03d", m) /
                          temel::Bicimle("%04d-%02d", 2026 + a / 12, 1 + a % 12);
      for (const auto& [yol, icerik] : dosyalar) {
        fs::create_directories((ay / yol).parent_path());
        std::ofstream(ay / yol, std::ios::binary) << icerik;
        fs::last_write_time(ay / yol, zaman);
      }
    }
  auto klasor = calisma::AcMevcut(kok.string());
  if (!klasor) throw std::runtime_error(klasor.error().Metin());
  calisma::Secenek s;
  s.Simdi = temel::Zaman::Tarih(2027, 1, 2, 9, 0, 0, 0, temel::TRT);
  s.Yalniz.emplace();
  s.Yalniz->emplace("Müşteri 000", "2026-01");
  auto ilk = (*klasor)->TopluCalistir(s);
  if (!ilk || ilk->Sonuclar.size() != 1 || ilk->Sonuclar[0].Ozet.Durum != calisma::kDurumTamam)
    throw std::runtime_error("the first month did not run");
  calisma::Ozet ozet = ilk->Sonuclar[0].Ozet;
  for (const calisma::Musteri& m : ilk->Tarama.Musteriler)
    for (const calisma::Ay& ay : m.Aylar) {
      ozet.Musteri = m.Ad;
      ozet.Ay = ay.Ay;
      if (!(*klasor)->ozetYaz(ozet)) throw std::runtime_error("ozet.json");
    }
  (void)(*klasor)->Kapat();
  return kok;
}

// The folder is made once for all benchmarks of the program and removed at its end.
const fs::path& klasor() {
  static const struct Uretilen {
    fs::path kok = klasorUret();
    ~Uretilen() { fs::remove_all(kok); }
  } uretilen;
  return uretilen.kok;
}

// The first n processors the thread may run on; false when there are fewer.
bool bagla(std::size_t n) {
  std::vector<std::size_t> hepsi = sistem::Islemciler();
  if (hepsi.size() < n) return false;
  hepsi.resize(n);
  return sistem::IslemcilereBagla(hepsi).has_value();
}

void BM_PanoOku(benchmark::State& durum) {
  const auto isci = static_cast<std::size_t>(durum.range(0));
  const std::vector<std::size_t> once = sistem::Islemciler();
  if (!bagla(isci)) {
    durum.SkipWithError("too few processors");
    return;
  }
  auto acilan = calisma::AcMevcut(klasor().string());
  if (!acilan) throw std::runtime_error(acilan.error().Metin());
  bench::TepeyiSifirla();
  std::size_t kayit = 0;
  for (auto _ : durum) {
    auto okunan = arayuz::panoOku(**acilan);
    if (!okunan) {
      durum.SkipWithError(okunan.error().Metin().c_str());
      break;
    }
    kayit = okunan->Kayitlar.size();
    for (const arayuz::ayKaydi& r : okunan->Kayitlar)
      if (arayuz::panoSatiriOf(r).Durum != calisma::kDurumTamam) {
        durum.SkipWithError("a month is not current");
        break;
      }
  }
  bench::TepeBellek(durum);
  durum.counters["ay"] = static_cast<double>(kayit);
  durum.counters["isci"] = static_cast<double>(isci);
  (void)(*acilan)->Kapat();
  (void)sistem::IslemcilereBagla(once);
}

// The scan of the customers alone, which every view makes on one task before the
// workers start.
void BM_Tara(benchmark::State& durum) {
  auto acilan = calisma::AcMevcut(klasor().string());
  if (!acilan) throw std::runtime_error(acilan.error().Metin());
  for (auto _ : durum) benchmark::DoNotOptimize((*acilan)->Tara());
  (void)(*acilan)->Kapat();
}

BENCHMARK(BM_PanoOku)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tara)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
