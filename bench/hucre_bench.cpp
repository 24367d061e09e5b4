#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "destek.h"
#include "donustur/donustur.h"

namespace {

constexpr std::size_t kSatir = 100'000;

// A file of one column of the same cell in every row, chosen for the field.
donustur::Dosya sutunDosyasi(const std::string& hucre, const std::string& alan) {
  donustur::Dosya dosya;
  dosya.Tablo.Basliklar = {"Sütun"};
  dosya.Tablo.Satirlar = std::vector<std::vector<std::string>>(kSatir, {hucre});
  dosya.Esleme.Alanlar[alan] = "Sütun";
  return dosya;
}

// A whole column read afresh by `oku`: the column's guess, then every cell under it.
template <auto oku>
void sutunuOku(benchmark::State& durum, const std::string& hucre, const std::string& alan) {
  const donustur::Dosya sablon = sutunDosyasi(hucre, alan);
  for (auto _ : durum) {
    durum.PauseTiming();
    donustur::Dosya dosya = sablon;
    durum.ResumeTiming();
    for (std::size_t i = 0; i < kSatir; ++i) benchmark::DoNotOptimize((dosya.*oku)(i, alan));
  }
  durum.SetItemsProcessed(durum.iterations() * static_cast<std::int64_t>(kSatir));
  bench::TepeBellek(durum);
}

// An amount column: the decimal-mark guess over the column, then every cell.
void BM_ParaSutunu(benchmark::State& durum) {
  sutunuOku<&donustur::Dosya::para>(durum, "1.234,56", "tutar");
}
BENCHMARK(BM_ParaSutunu)->Unit(benchmark::kMillisecond);

// A slash-date column: the month-first guess, then every cell.
void BM_GunSutunu(benchmark::State& durum) {
  sutunuOku<&donustur::Dosya::gun>(durum, "05/01/2024", "tarih");
}
BENCHMARK(BM_GunSutunu)->Unit(benchmark::kMillisecond);

// The column guess of a marketplace export with the usual headers.
void BM_Tahmin(benchmark::State& durum) {
  donustur::Dosya dosya;
  dosya.Tablo.Basliklar = {
      "İşlem Tarihi",
      "İşlem Tipi",
      "Sipariş No",
      "Barkod",
      "Borç",
      "Alacak",
      "Ödeme Emri No",
      "Ödeme Tarihi",
      "Kayıt No",
      "Fatura No",
      "Paket No",
      "Komisyon Oranı",
      "Komisyon Tutarı",
      "Açıklama",
      "Ürün Adı",
      "Para Birimi",
      "Satıcı Hakediş Tutarı",
      "Alıcı Adı Soyadı",
      "Kargo Firması",
      "Durum",
  };
  for (auto _ : durum)
    benchmark::DoNotOptimize(donustur::Tahmin(donustur::PazaryeriAlanlari, dosya.Tablo));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_Tahmin);

}  // namespace
