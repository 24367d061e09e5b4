// The customer panel of a customer with 12 processed months of about 5,000 marketplace
// rows each: every month is run again from its files and compared with its summary,
// then the file is rendered and written.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "arayuz/arayuz.h"
#include "calisma/calisma.h"
#include "destek.h"
#include "temel/bicim.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAySayisi = 12;
constexpr int kEmir = 50;
constexpr int kEmirSatiri = 99;  // sale rows per payment order, with its payout row: 5,000

const temel::Zaman kSaat = temel::Zaman::Tarih(2027, 1, 2, 9, 0, 0, 0, temel::TRT);

// One month of a Trendyol seller: 50 payouts of 99 sales each over 500 barcodes, every
// payout in the bank.
void ayYaz(const fs::path& ay, int yil, int no) {
  std::string pazar =
      "İşlem Tarihi;İşlem Tipi;Sipariş No;Açıklama;Borç;Alacak;Komisyon Tutarı;Ödeme Emri "
      "No;Ödeme Tarihi;Barkod\n";
  std::string banka = "Tarih;Açıklama;Borç;Alacak;Bakiye\n";
  for (int e = 0; e < kEmir; ++e) {
    const int gun = 1 + e % 27;
    const int emir = 50'000'000 + no * 1000 + e;
    for (int s = 0; s < kEmirSatiri; ++s)
      pazar += temel::Bicimle(
          "%02d.%02d.%04d;Satış;S%d-%d;Sipariş satışı;0,00;100,00;15,00;%d;;"
          "869%010d\n",
          gun, no, yil, e, s, emir, (e * kEmirSatiri + s) % 500);
    pazar +=
        temel::Bicimle("%02d.%02d.%04d;Ödeme;;Hakediş ödemesi;8.415,00;0,00;;%d;%02d.%02d.%04d;\n",
                       gun + 1, no, yil, emir, gun + 1, no, yil);
    banka += temel::Bicimle(
        "%02d.%02d.%04d;FAST GELEN DSM GRUP DANIŞMANLIK ÖDEME EMRİ NO:%d;;8.415,00;1,00\n", gun + 1,
        no, yil, emir);
  }
  fs::create_directories(ay / "pazaryeri" / "trendyol");
  fs::create_directories(ay / "banka");
  std::ofstream(ay / "pazaryeri" / "trendyol" / "trendyol.csv", std::ios::binary) << pazar;
  std::ofstream(ay / "banka" / "banka.csv", std::ios::binary) << banka;
}

fs::path klasorUret() {
  std::string sablon = (fs::temp_directory_path() / "panel-bench-XXXXXX").string();
  if (::mkdtemp(sablon.data()) == nullptr) throw std::runtime_error("mkdtemp");
  const fs::path kok = sablon;
  for (int a = 0; a < kAySayisi; ++a)
    ayYaz(kok / "musteriler" / "Deniz" / temel::Bicimle("2026-%02d", a + 1), 2026, a + 1);
  auto klasor = calisma::AcMevcut(kok.string());
  if (!klasor) throw std::runtime_error(klasor.error().Metin());
  calisma::Secenek s;
  s.Simdi = kSaat;
  auto sonuc = (*klasor)->TopluCalistir(s);
  if (!sonuc) throw std::runtime_error(sonuc.error().Metin());
  for (const calisma::Sonuc& ay : sonuc->Sonuclar)
    if (ay.Ozet.Durum != calisma::kDurumTamam) throw std::runtime_error(ay.Ozet.Hata);
  (void)(*klasor)->Kapat();
  return kok;
}

void BM_MusteriPaneli(benchmark::State& durum) {
  static const struct Uretilen {
    fs::path kok = klasorUret();
    ~Uretilen() { fs::remove_all(kok); }
  } uretilen;
  auto sunucu = arayuz::Sunucu::Yeni([] { return kSaat; });
  if (!sunucu) throw std::runtime_error(sunucu.error().Metin());
  std::size_t bayt = 0;
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    const auto [panel, hata] = (*sunucu)->MusteriPaneliYaz(uretilen.kok.string(), "Deniz");
    if (hata) throw std::runtime_error(hata->Metin());
    // Every month must have come out with its figures.
    if (!panel.Rakamsiz.empty()) throw std::runtime_error(panel.Rakamsiz[0].Neden);
    bayt = panel.Veri.size();
  }
  durum.counters["bayt"] = static_cast<double>(bayt);
  bench::TepeBellek(durum);
}
BENCHMARK(BM_MusteriPaneli)->Unit(benchmark::kMillisecond);

}  // namespace
