// The batch run over a working folder of real months: all months forced with one and
// with four workers, and the pass that finds every month current.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calisma/calisma.h"
#include "destek.h"
#include "donustur/donustur.h"
#include "sistem/sistem.h"
#include "temel/bicim.h"

namespace {

namespace fs = std::filesystem;

// 20 customers of 6 months each make 120 months, named 2026-05 to 2026-10 by klasorUret.
constexpr int kMusteriSayisi = 20;
constexpr int kAySayisi = 6;

std::string ornek(const std::string& ad) {
  return bench::DosyaOku(std::string(DONUSTUR_TESTDATA) + "/" + ad);
}

// A cell such as "1.250,00" or "-85,80".
bool tutarMi(std::string_view h) {
  if (!h.empty() && h.front() == '-') h.remove_prefix(1);
  const std::size_t virgul = h.find(',');
  if (h.empty() || virgul == std::string_view::npos || virgul == 0 || h.size() - virgul != 3)
    return false;
  return std::ranges::all_of(h,
                             [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; });
}

// The statement with every amount multiplied by `kat`: the months differ in their
// figures while each still matches its payouts with the bank.
std::string carp(const std::string& metin, std::int64_t kat) {
  std::string sonuc;
  std::size_t bas = 0;
  // The bound is inclusive so the text after the last delimiter is still handled; a text ending in
  // a newline yields one final empty cell.
  while (bas <= metin.size()) {
    std::size_t son = metin.find_first_of(";\n", bas);
    if (son == std::string::npos) son = metin.size();
    const std::string_view hucre(metin.data() + bas, son - bas);
    if (tutarMi(hucre)) {
      std::string rakamlar;
      for (const char c : hucre)
        if (c != '.' && c != ',') rakamlar += c;
      // Dropping dots and commas gives an integer, "1.250,00" becoming 125000, which is multiplied
      // and written back through donustur::TL.
      sonuc += donustur::TL(std::stoll(rakamlar) * kat);
    } else {
      sonuc += hucre;
    }
    // The delimiter that ended the cell is put back, so rows and columns keep their layout.
    if (son < metin.size()) sonuc += metin[son];
    bas = son + 1;
  }
  return sonuc;
}

fs::path klasorUret() {
  std::string sablon = (fs::temp_directory_path() / "toplu-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place with a unique name and creates the directory; failure
  // throws.
  if (::mkdtemp(sablon.data()) == nullptr) throw std::runtime_error("mkdtemp");
  const fs::path kok = sablon;
  const std::vector<std::pair<std::string, std::string>> dosyalar{
      {"banka/banka_ekim.csv", ornek("banka_ekim.csv")},
      {"odeme/iyzico/iyzico_ekim.csv", ornek("iyzico_ekim.csv")},
      {"pazaryeri/trendyol/trendyol_ekim.csv", ornek("trendyol_ekim.csv")}};
  for (int m = 0; m < kMusteriSayisi; ++m)
    for (int a = 0; a < kAySayisi; ++a) {
      const fs::path ay = kok / "musteriler" / temel::Bicimle("Müşteri %02d", m) /
                          temel::Bicimle("2026-%02d", 5 + a);
      for (const auto& [yol, icerik] : dosyalar) {
        fs::create_directories((ay / yol).parent_path());
        // The factor runs from 1 to 9 over the months in turn: customer 1, month index 2 gives (1
        // * 6 + 2) % 9 + 1 = 9.
        std::ofstream(ay / yol, std::ios::binary) << carp(icerik, 1 + (m * kAySayisi + a) % 9);
      }
    }
  return kok;
}

// The first n processors the thread may run on; false when there are fewer.
bool bagla(std::size_t n) {
  std::vector<std::size_t> hepsi = sistem::Islemciler();
  if (hepsi.size() < n) return false;
  hepsi.resize(n);
  return sistem::IslemcilereBagla(hepsi).has_value();
}

void calistir(benchmark::State& durum, bool hepsi) {
  const auto isci = static_cast<std::size_t>(durum.range(0));
  // Saved before pinning so that the thread's processor set is restored at the end.
  const std::vector<std::size_t> once = sistem::Islemciler();
  if (!bagla(isci)) {
    durum.SkipWithError("too few processors");
    return;
  }
  // Each benchmark run builds and finally removes its own folder, outside the timed loop.
  const fs::path kok = klasorUret();
  auto klasor = calisma::AcMevcut(kok.string());
  if (!klasor) throw std::runtime_error(klasor.error().Metin());
  calisma::Secenek s;
  s.Simdi = temel::Zaman::Tarih(2026, 11, 2, 9, 0, 0, 0, temel::TRT);
  s.Hepsi = hepsi;
  // The pass over current months finds every summary written by a first run.
  if (!hepsi)
    (void)(*klasor)->TopluCalistir([&] {
      // The lambda runs at once, handing TopluCalistir a copy of s that forces every month.
      calisma::Secenek ilk = s;
      ilk.Hepsi = true;
      return ilk;
    }());
  std::size_t ay = 0;
  for (auto _ : durum) {
    auto sonuc = (*klasor)->TopluCalistir(s);
    if (!sonuc) {
      durum.SkipWithError(sonuc.error().Metin().c_str());
      break;
    }
    ay = sonuc->Sonuclar.size();
    // A forced run must report every month as changed and the current pass every month as
    // unchanged; a mismatch, or any status other than kDurumTamam, skips the benchmark.
    for (const calisma::Sonuc& r : sonuc->Sonuclar)
      if (r.Ozet.Durum != calisma::kDurumTamam || r.Degismedi == hepsi) {
        durum.SkipWithError("a month did not run as expected");
        break;
      }
  }
  durum.counters["ay"] = static_cast<double>(ay);
  durum.counters["isci"] = static_cast<double>(isci);
  (void)(*klasor)->Kapat();
  fs::remove_all(kok);
  (void)sistem::IslemcilereBagla(once);
}

void BM_TopluHepsi(benchmark::State& durum) { calistir(durum, true); }
void BM_TopluGuncel(benchmark::State& durum) { calistir(durum, false); }

BENCHMARK(BM_TopluHepsi)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopluGuncel)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
