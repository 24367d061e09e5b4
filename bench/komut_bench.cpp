// The single run from the command line over files on disk: a month of one Trendyol seller
// of 50,000 statement rows and a bank statement of 5,000 movements, read, guessed,
// converted, matched, audited and written as the report file.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cmd/cmd.h"
#include "destek.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEmir = 2'500;
constexpr int kSatis = 18;

std::string gun(std::int64_t g) { return temel::Bicimle("%02d.10.2026", g); }

// 2,500 payment orders of 20 rows each (18 sales, a cargo invoice, the payment row); a
// tenth of the payouts never arrives and another tenth comes short; the bank's other
// traffic fills it to 5,000 movements.
void ayYaz(const fs::path& klasor) {
  std::mt19937_64 rastgele(20261102);
  const auto arada = [&rastgele](std::int64_t alt, std::int64_t ust) {
    return std::uniform_int_distribution<std::int64_t>(alt, ust)(rastgele);
  };
  std::ofstream pazar(klasor / "trendyol.csv", std::ios::binary);
  std::ofstream banka(klasor / "banka.csv", std::ios::binary);
  pazar << "İşlem Tarihi;İşlem Tipi;Sipariş No;Borç;Alacak;Komisyon Tutarı;Ödeme Emri No\n";
  banka << "Tarih;Açıklama;Tutar\n";
  int bankaSatiri = 0;
  for (int i = 0; i < kEmir; ++i) {
    const std::string emir = std::to_string(40'000'000 + i);
    const std::int64_t odemeGunu = 5 + i * 20 / kEmir;
    std::int64_t odenen = 0;
    for (int s = 0; s < kSatis; ++s) {
      const std::int64_t satis = arada(4'990, 499'990);
      const std::int64_t komisyon = satis * 15 / 100;
      odenen += satis - komisyon;
      pazar << gun(odemeGunu - arada(1, 4)) << ";Satış;" << 11'000'000'000 + i * kSatis + s
            << ";0,00;" << donustur::TL(satis) << ";" << donustur::TL(komisyon) << ";" << emir
            << "\n";
    }
    const std::int64_t kargo = arada(3'990, 14'990);
    odenen -= kargo;
    pazar << gun(odemeGunu - 1) << ";Kargo Fatura;;" << donustur::TL(kargo) << ";0,00;;" << emir
          << "\n";
    pazar << gun(odemeGunu) << ";Ödeme;;" << donustur::TL(odenen) << ";0,00;;" << emir << "\n";
    if (i % 10 == 0) continue;
    const std::int64_t gelen = i % 10 == 1 ? odenen - odenen / 20 : odenen;
    banka << gun(odemeGunu + arada(0, 1))
          << ";FAST GELEN DSM GRUP DANISMANLIK ODEME EMRI NO:" << emir << ";" << donustur::TL(gelen)
          << "\n";
    ++bankaSatiri;
  }
  for (; bankaSatiri < 5'000; ++bankaSatiri)
    banka << gun(arada(1, 28)) << ";EFT GIDEN KIRA " << bankaSatiri << ";-"
          << donustur::TL(arada(1'000, 900'000)) << "\n";
}

void BM_TekSefer(benchmark::State& durum) {
  std::string sablon = (fs::temp_directory_path() / "komut-bench-XXXXXX").string();
  if (::mkdtemp(sablon.data()) == nullptr) throw std::runtime_error("mkdtemp");
  const fs::path klasor = sablon;
  ayYaz(klasor);
  komut::cliAyar ayar;
  ayar.pazaryeri = (klasor / "trendyol.csv").string();
  ayar.banka = (klasor / "banka.csv").string();
  ayar.cikti = (klasor / "rapor.html").string();
  ayar.odemeTurleri = {"trendyol.csv:Ödeme"};
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    std::ostringstream cikti;
    if (auto s = komut::tekSefer(cikti, ayar); !s) {
      durum.SkipWithError(s.error().Metin().c_str());
      break;
    }
  }
  bench::TepeBellek(durum);
  fs::remove_all(klasor);
}
BENCHMARK(BM_TekSefer)->Unit(benchmark::kMillisecond);

}  // namespace
