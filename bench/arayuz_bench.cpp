// The single-month road of the web interface: an upload of three statement files of
// 60 MiB together through the request gate to the column page.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "arayuz/arayuz.h"
#include "destek.h"
#include "temel/bicim.h"

namespace {

constexpr std::size_t kDosyaBoyu = 20u << 20;

// A long description cell, so that 60 MiB stay within the cell budget of one upload.
const std::string kAciklama(150, 'a');

// A statement of the header then copies of the row (with its number filled in) until
// the file reaches its size.
std::string ekstre(const std::string& baslik, const char* satir) {
  std::string metin = baslik;
  for (int i = 0; metin.size() < kDosyaBoyu; ++i) metin += temel::Bicimle(satir, i, kAciklama);
  return metin;
}

struct Yukleme {
  std::unique_ptr<arayuz::Sunucu> sunucu;
  std::string host;
  arayuz::Form form;
};

Yukleme hazirla() {
  Yukleme y;
  auto s = arayuz::Sunucu::Yeni(temel::Zaman::Simdi);
  if (!s) throw std::runtime_error(s.error().Metin());
  y.sunucu = std::move(*s);
  auto d = y.sunucu->Dinle(0);
  if (!d) throw std::runtime_error(d.error().Metin());
  y.host = d->dinleyici.Adres();
  y.form.alanlar = {{"pazaryeriTaraf", "trendyol"}, {"odemeTaraf", "iyzico"}};
  y.form.dosyalar = {
      {"pazaryeri",
       {"trendyol.csv",
        ekstre("İşlem Tarihi;İşlem Tipi;Sipariş No;Açıklama;Borç;Alacak;Komisyon Tutarı;Ödeme "
               "Emri No;Ödeme Tarihi\n",
               "01.10.2026;Satış;%d;%s;0,00;1.250,00;187,50;24810031;\n")}},
      {"odeme",
       {"iyzico.csv",
        ekstre("İşlem Tarihi;Hakediş Tarihi;İşlem No;Açıklama;İşlem Tipi;Ödeme Tutarı;iyzico "
               "Komisyon Tutarı;Para Birimi\n",
               "05.10.2026 11:20;06.10.2026;%d;%s;Ödeme;749,90;18,67;TRY\n")}},
      {"banka",
       {"banka.csv",
        ekstre("Tarih;Açıklama;Tutar;Bakiye\n", "02.10.2026;TRENDYOL %d %s;1.062,50;5.000,00\n")}},
  };
  return y;
}

void BM_YuklemedenSutunlara(benchmark::State& durum) {
  Yukleme y = hazirla();
  const std::string kok = "/" + y.sunucu->Jeton() + "/";
  std::size_t sayfa = 0;
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    arayuz::Istek istek;
    istek.yontem = "POST";
    istek.yol = kok + "yukle";
    istek.hedef = istek.yol;
    istek.basliklar = {{"Host", y.host}};
    istek.govde = y.form;
    const arayuz::Cevap cevap = y.sunucu->ServeHTTP(istek);
    // A refused upload is redirected too, to its stored error page.
    const auto yer =
        std::ranges::find(cevap.basliklar, "Location", &arayuz::Ciftler::value_type::first);
    if (cevap.durum != 303 || yer == cevap.basliklar.end() || yer->second != kok + "sutunlar")
      throw std::runtime_error("yükleme sütun sayfasına gitmedi");
    arayuz::Istek git;
    git.yontem = "GET";
    git.yol = kok + "sutunlar";
    git.hedef = git.yol;
    git.basliklar = {{"Host", y.host}};
    const arayuz::Cevap sutunlar = y.sunucu->ServeHTTP(git);
    if (sutunlar.durum != 200) throw std::runtime_error("sütun sayfası açılmadı");
    sayfa = sutunlar.govde.size();
  }
  std::size_t toplam = 0;
  for (const auto& [ad, dosya] : y.form.dosyalar) toplam += dosya.baytlar.size();
  durum.SetBytesProcessed(durum.iterations() * static_cast<std::int64_t>(toplam));
  durum.counters["sayfa_bayt"] = static_cast<double>(sayfa);
  bench::TepeBellek(durum);
}
BENCHMARK(BM_YuklemedenSutunlara)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
