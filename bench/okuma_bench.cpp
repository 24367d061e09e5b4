// The process's peak while eight workbooks whose shared strings inflate to 1 GiB are read
// at once: four through the settings page's list readers, four as the bank file of a
// month of the working folder, as a batch's workers read them. With the argument 1 the
// archive claims 1,000 bytes for the part, as a hostile one may.

#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "calisma/calisma.h"
#include "denetim/denetim.h"
#include "destek.h"
#include "stopaj/stopaj.h"
#include "tablo/xlsx_yazici_test.h"
#include "temel/bicim.h"
#include "urun/urun.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOkuma = 8;

// A working folder of one customer whose four months each hold the workbook as their
// bank file.
fs::path calismaKlasoru(const std::string& kitap) {
  std::string sablon = (fs::temp_directory_path() / "okuma-bench-XXXXXX").string();
  if (::mkdtemp(sablon.data()) == nullptr) throw std::runtime_error("mkdtemp");
  const fs::path kok = sablon;
  for (int a = 1; a <= kOkuma / 2; ++a) {
    const fs::path banka = kok / "musteriler" / "Bomba" / temel::Bicimle("2024-%02d", a) / "banka";
    fs::create_directories(banka);
    std::ofstream(banka / "ekstre.xlsx", std::ios::binary) << kitap;
  }
  return kok;
}

void BM_SekizBombaAyniAnda(benchmark::State& durum) {
  std::string kitap = tablo::deneme::OrtakMetinBombasi(1ULL << 30);
  if (durum.range(0) == 1)
    tablo::deneme::ZipYamala(kitap, "xl/sharedStrings.xml", tablo::deneme::ZipAlani::Boyut, 1'000);
  const fs::path kok = calismaKlasoru(kitap);
  auto klasor = calisma::AcMevcut(kok.string());
  auto musteri = klasor ? (*klasor)->MusteriOku("Bomba") : std::nullopt;
  if (!musteri || musteri->Aylar.size() != kOkuma / 2) {
    durum.SkipWithError("çalışma klasörü kurulamadı");
    fs::remove_all(kok);
    return;
  }
  bench::TepeyiSifirla();
  std::atomic<int> okunan = 0;
  for (auto _ : durum) {
    std::vector<std::jthread> isler;
    for (int i = 0; i < kOkuma; ++i)
      isler.emplace_back([&, i] {
        bool reddedildi = false;
        if (i % 2 == 1) {
          reddedildi = !(*klasor)->AyOku(musteri->Aylar[static_cast<std::size_t>(i / 2)]);
        } else if (i % 6 == 0) {
          reddedildi = !denetim::AnlasmaOku("oranlar.xlsx", kitap);
        } else if (i % 6 == 2) {
          reddedildi = !stopaj::KDVOku("kdv.xlsx", kitap);
        } else {
          reddedildi = !urun::MaliyetOku("maliyet.xlsx", kitap);
        }
        if (!reddedildi) okunan.fetch_add(1);
      });
  }
  if (okunan.load() > 0) durum.SkipWithError("bir okuma reddedilmedi");
  durum.counters["dosya_KiB"] = static_cast<double>(kitap.size()) / 1024.0;
  bench::TepeBellek(durum);
  (void)(*klasor)->Kapat();
  fs::remove_all(kok);
}
BENCHMARK(BM_SekizBombaAyniAnda)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
