// The accountant package of a large month: 5,000 Trendyol payment orders of eight sales,
// a withholding row and a payout each (50,000 statement rows), every payout a kuruş short
// in the bank, so that the report holds 5,000 open items. The package is built and zipped
// in memory as the download does; the ZIP alone is timed over the same files.
#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "arayuz/arayuz.h"
#include "beyan/beyan.h"
#include "destek.h"
#include "paket/paket.h"
#include "rapor/rapor.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "uygula/uygula.h"

namespace {

constexpr int kEmir = 5'000;
constexpr int kSatis = 8;

// Reads the named CSV content as a table, maps its columns automatically for the given file type
// and records its side; a file that cannot be read throws.
donustur::Dosya dosya(const uygula::Tur& tur, const std::string& ad, const std::string& taraf,
                      const std::string& icerik) {
  auto t = tablo::Oku(ad, icerik);
  if (!t) throw std::runtime_error(t.error().Metin());
  donustur::Dosya d;
  d.Tablo = std::move(*t);
  d.Esleme = uygula::OtomatikEsleme(tur, d.Tablo);
  d.Taraf = taraf;
  return d;
}

// The month both benchmarks share: the server that builds the package, the month's finished report
// and the declaration record passed along with it.
struct Ay {
  std::unique_ptr<arayuz::Sunucu> sunucu;
  rapor::Rapor rapor;
  beyan::Kayit kayit;
};

const Ay& ay() {
  // A function-local static, so the month is built once, on first use, and both benchmarks reuse
  // it; any failure while building it throws.
  static const Ay a = [] {
    std::string pazar = "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Ödeme Emri No;Ödeme Tarihi\n";
    std::string banka = "Tarih;Açıklama;Borç;Alacak;Bakiye\n";
    for (int i = 0; i < kEmir; ++i) {
      // gun runs 1 to 27, so the payment date gun + 1 is at most the 28th and always valid.
      const int gun = 1 + i % 27;
      const int emir = 40'000'000 + i;
      for (int s = 0; s < kSatis; ++s)
        pazar += temel::Bicimle("%02d.10.2026;Satış;0;150,00;%d;\n", gun, emir);
      // Eight sales of 150,00 less 10,00 withholding give the 1190,00 payout on the next line.
      pazar += temel::Bicimle("%02d.10.2026;Stopaj;10,00;0;%d;%02d.10.2026\n", gun, emir, gun + 1);
      pazar += temel::Bicimle("%02d.10.2026;Ödeme;1190,00;0;%d;%02d.10.2026\n", gun, emir, gun + 1);
      banka +=
          temel::Bicimle("%02d.10.2026;TRENDYOL ÖDEME EMRİ NO:%d;;1.189,99;1,00\n", gun + 1, emir);
    }
    uygula::Girdi g;
    g.Pazaryeri.push_back(dosya(uygula::TurPazaryeri, "trendyol.csv", "trendyol", pazar));
    g.Banka.push_back(dosya(uygula::TurBanka, "banka.csv", "", banka));
    const temel::Zaman zaman = temel::Zaman::Tarih(2026, 11, 5, 14, 3, 0, 0, temel::TRT);
    auto r = uygula::Calistir(zaman, std::move(g));
    if (!r) throw std::runtime_error(r.error().Metin());
    Ay m;
    m.rapor = std::move(*r);
    // Each order yields kSatis + 2 = 10 statement rows, 50,000 in all, and should leave at least
    // one open item, so at least 5,000 items.
    if (m.rapor.Satirlar.size() != kEmir * (kSatis + 2) || m.rapor.Kalemler.size() < kEmir)
      throw std::runtime_error(temel::Bicimle("ay beklenen gibi değil: %d satır, %d kalem",
                                              m.rapor.Satirlar.size(), m.rapor.Kalemler.size()));
    // The server's clock is fixed to the run time, so repeated packages see the same moment.
    auto s = arayuz::Sunucu::Yeni([zaman] { return zaman; });
    if (!s) throw std::runtime_error(s.error().Metin());
    m.sunucu = std::move(*s);
    m.kayit.Tanim.Kanallar = {"trendyol"};
    m.kayit.Rakamlar = {{{2026, 0, 10}, 5'000'000'00, 0}};
    return m;
  }();
  return a;
}

// Collects the streamed package pieces into one string and throws if building it fails.
std::string paketi(const Ay& a) {
  std::string zip;
  const temel::Durum d = a.sunucu->MusavirPaketi(
      [&zip](std::string_view parca) -> temel::Durum {
        zip += parca;
        return {};
      },
      a.rapor, a.kayit);
  if (!d) throw std::runtime_error(d.error().Metin());
  return zip;
}

// The files of an archive, read back.
std::vector<paket::Dosya> dosyalari(const std::string& zip) {
  // The source is given the string's bytes with no freeing, so zip must outlive the archive, which
  // is closed before returning.
  zip_source_t* kaynak = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
  zip_t* arsiv = zip_open_from_source(kaynak, ZIP_RDONLY, nullptr);
  if (arsiv == nullptr) throw std::runtime_error("zip açılmadı");
  std::vector<paket::Dosya> d;
  for (zip_int64_t i = 0; i < zip_get_num_entries(arsiv, 0); ++i) {
    zip_stat_t bilgi;
    zip_stat_index(arsiv, static_cast<zip_uint64_t>(i), 0, &bilgi);
    // Each entry's buffer is sized from its stat size, then filled by reading the entry.
    paket::Dosya f{bilgi.name, std::string(bilgi.size, '\0')};
    zip_file_t* z = zip_fopen_index(arsiv, static_cast<zip_uint64_t>(i), 0);
    zip_fread(z, f.Veri.data(), f.Veri.size());
    zip_fclose(z);
    d.push_back(std::move(f));
  }
  zip_close(arsiv);
  return d;
}

void BM_PaketHazirlaVeZiple(benchmark::State& durum) {
  const Ay& a = ay();
  std::size_t bayt = 0;
  bench::TepeyiSifirla();
  // Only the last package's size is kept, for the zip_MiB counter.
  for (auto _ : durum) bayt = paketi(a).size();
  durum.counters["zip_MiB"] = static_cast<double>(bayt) / (1 << 20);
  durum.counters["satir"] = static_cast<double>(a.rapor.Satirlar.size());
  durum.counters["kalem"] = static_cast<double>(a.rapor.Kalemler.size());
  bench::TepeBellek(durum);
}
BENCHMARK(BM_PaketHazirlaVeZiple)->Unit(benchmark::kMillisecond);

void BM_YalnizZip(benchmark::State& durum) {
  // The package is built and read back before timing, so the loop below zips the same files the
  // download holds.
  const std::vector<paket::Dosya> d = dosyalari(paketi(ay()));
  std::size_t acik = 0;
  for (const paket::Dosya& f : d) acik += f.Veri.size();
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    std::string zip;
    const temel::Durum s = paket::Zip(
        [&zip](std::string_view parca) -> temel::Durum {
          zip += parca;
          return {};
        },
        d, ay().rapor.Zaman);
    if (!s) throw std::runtime_error(s.error().Metin());
  }
  // Throughput counts the uncompressed file bytes, not the size of the archive.
  durum.SetBytesProcessed(durum.iterations() * static_cast<std::int64_t>(acik));
  durum.counters["dosyalar_MiB"] = static_cast<double>(acik) / (1 << 20);
  bench::TepeBellek(durum);
}
BENCHMARK(BM_YalnizZip)->Unit(benchmark::kMillisecond);

}  // namespace
