// The single-month road of the web interface: an upload of three statement files of
// 60 MiB together through the request gate to the column page; the report page of a
// month with 10,000 open items and 10,000 matched payouts, and its four CSV files; the
// product profit page of a month of 50,000 rows over 5,000 barcodes.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "ag/ag.h"
#include "arayuz/arayuz.h"
#include "destek.h"
#include "donustur/donustur.h"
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
  ag::Form form;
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

ag::Cevap iste(arayuz::Sunucu& s, const std::string& host, std::string yontem, std::string yol,
               ag::Form form = {}) {
  ag::Istek istek;
  istek.yontem = std::move(yontem);
  istek.yol = std::move(yol);
  istek.hedef = istek.yol;
  istek.basliklar = {{"Host", host}};
  istek.govde = std::move(form);
  return s.ServeHTTP(istek);
}

const std::string& konum(const ag::Cevap& c) {
  const auto yer = std::ranges::find(c.basliklar, "Location", &ag::Ciftler::value_type::first);
  if (c.durum != 303 || yer == c.basliklar.end()) throw std::runtime_error("yönlendirme yok");
  return yer->second;
}

void BM_YuklemedenSutunlara(benchmark::State& durum) {
  Yukleme y = hazirla();
  const std::string kok = "/" + y.sunucu->Jeton() + "/";
  std::size_t sayfa = 0;
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    // A refused upload is redirected too, to its stored error page.
    if (konum(iste(*y.sunucu, y.host, "POST", kok + "yukle", y.form)) != kok + "sutunlar")
      throw std::runtime_error("yükleme sütun sayfasına gitmedi");
    const ag::Cevap sutunlar = iste(*y.sunucu, y.host, "GET", kok + "sutunlar");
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

constexpr int kOdeme = 10'000;

// A month of 10,000 Trendyol payouts of one sale each, every one in the bank a kuruş
// short: 10,000 matches, each also an open item for its difference. The run compares
// at most 100,000,000 pairs of payouts and bank rows, which this month reaches. Made once
// for the benchmarks that read it.
struct Ay {
  Yukleme y;
  std::string rapor;  // the report page's path
};

// Uploads the marketplace and bank statements, in the columns of the month below (the
// marketplace file may carry further columns, chosen by `ekAlanlar`), and runs them from
// the column page.
Ay calistir(std::string pazar, std::string banka, const ag::Ciftler& ekAlanlar) {
  Ay m{hazirla(), {}};
  Yukleme& y = m.y;
  y.form.dosyalar = {{"pazaryeri", {"trendyol.csv", std::move(pazar)}},
                     {"banka", {"banka.csv", std::move(banka)}}};
  const std::string kok = "/" + y.sunucu->Jeton() + "/";
  konum(iste(*y.sunucu, y.host, "POST", kok + "yukle", y.form));
  y.form = {};
  const std::string sutunlar = iste(*y.sunucu, y.host, "GET", kok + "sutunlar").govde;
  const std::string isaret = "name=\"oturum\" value=\"";
  const std::size_t bas = sutunlar.find(isaret) + isaret.size();
  ag::Form form;
  form.alanlar = {{"oturum", sutunlar.substr(bas, 16)},
                  {"taraflar", donustur::TaraflarMetni(donustur::VarsayilanTaraflar())},
                  {"d0_tarih", "0"},
                  {"d0_tur", "1"},
                  {"d0_siparisNo", "2"},
                  {"d0_borc", "4"},
                  {"d0_alacak", "5"},
                  {"d0_komisyonTutari", "6"},
                  {"d0_odemeEmri", "7"},
                  {"d0_odemeTarihi", "8"},
                  {"d0_turOnceki", "İşlem Tipi"},
                  {"d0_odemeTuru", "Ödeme"},
                  {"d0_taraf", "trendyol"},
                  {"d1_tarih", "0"},
                  {"d1_aciklama", "1"},
                  {"d1_borc", "2"},
                  {"d1_alacak", "3"}};
  form.alanlar.insert(form.alanlar.end(), ekAlanlar.begin(), ekAlanlar.end());
  m.rapor = konum(iste(*y.sunucu, y.host, "POST", kok + "calistir", form));
  return m;
}

const Ay& ay() {
  static const Ay a = [] {
    std::string pazar =
        "İşlem Tarihi;İşlem Tipi;Sipariş No;Açıklama;Borç;Alacak;Komisyon Tutarı;Ödeme Emri "
        "No;Ödeme Tarihi\n";
    std::string banka = "Tarih;Açıklama;Borç;Alacak;Bakiye\n";
    for (int i = 0; i < kOdeme; ++i) {
      const int gun = 1 + i % 28;
      const int emir = 30'000'000 + i;
      pazar += temel::Bicimle("%02d.10.2026;Satış;S%d;Sipariş satışı;0,00;1.000,00;150,00;%d;\n",
                              gun, i, emir);
      pazar += temel::Bicimle("%02d.10.2026;Ödeme;;Hakediş ödemesi;850,00;0,00;;%d;%02d.10.2026\n",
                              gun, emir, gun);
      banka += temel::Bicimle(
          "%02d.10.2026;FAST GELEN DSM GRUP DANIŞMANLIK ÖDEME EMRİ NO:%d;;849,99;1,00\n", gun,
          emir);
    }
    Ay m = calistir(std::move(pazar), std::move(banka), {});
    // The month must be what it claims: every payout matched, each with its item.
    const std::string ilk = iste(*m.y.sunucu, m.y.host, "GET", m.rapor).govde;
    for (const char* rakam :
         {"<strong>10000</strong> eşleşen ödeme", "<strong>10000</strong> açıklama isteyen kalem"})
      if (ilk.find(rakam) == std::string::npos) throw std::runtime_error(rakam);
    return m;
  }();
  return a;
}

// The time to answer a GET of the month's page at the path, and the answer's size.
void sayfaOlc(benchmark::State& durum, const Ay& a, const std::string& yol) {
  std::size_t bayt = 0;
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    const ag::Cevap sayfa = iste(*a.y.sunucu, a.y.host, "GET", yol);
    if (sayfa.durum != 200) throw std::runtime_error("açılmadı: " + yol);
    bayt = sayfa.govde.size();
  }
  durum.counters["bayt"] = static_cast<double>(bayt);
  bench::TepeBellek(durum);
}

// The report page, or with a file name one of its four CSV files.
void BM_RaporSayfasi(benchmark::State& durum, const char* dosya) {
  const Ay& a = ay();
  std::string yol = a.rapor;
  if (*dosya != '\0') yol.append("/").append(dosya);
  sayfaOlc(durum, a, yol);
}
BENCHMARK_CAPTURE(BM_RaporSayfasi, sayfa, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaporSayfasi, kalemler, "kalemler.csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaporSayfasi, eslesenler, "eslesenler.csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaporSayfasi, dokum, "dokum.csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaporSayfasi, stopaj, "stopaj.csv")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

constexpr int kBarkod = 5'000;
constexpr int kUrunEmri = 100;
constexpr int kUrunSatiri = 50'000;

// A month of 50,000 Trendyol rows: 100 payouts, each in the bank, and 49,900 sale rows
// spread over 5,000 barcodes, each product with about ten rows traced behind it.
const Ay& urunAyi() {
  static const Ay a = [] {
    std::string pazar =
        "İşlem Tarihi;İşlem Tipi;Sipariş No;Açıklama;Borç;Alacak;Komisyon Tutarı;Ödeme Emri "
        "No;Ödeme Tarihi;Barkod\n";
    std::string banka = "Tarih;Açıklama;Borç;Alacak;Bakiye\n";
    for (int i = 0; i < kUrunSatiri - kUrunEmri; ++i)
      pazar +=
          temel::Bicimle("%02d.10.2026;Satış;S%d;Sipariş satışı;0,00;%d,00;15,00;%d;;869%010d\n",
                         1 + i % 28, i, 100 + i % 900, 40'000'000 + i % kUrunEmri, i % kBarkod);
    for (int e = 0; e < kUrunEmri; ++e) {
      pazar += temel::Bicimle("28.10.2026;Ödeme;;Hakediş ödemesi;1.000,00;0,00;;%d;29.10.2026;\n",
                              40'000'000 + e);
      banka += temel::Bicimle(
          "29.10.2026;FAST GELEN DSM GRUP DANIŞMANLIK ÖDEME EMRİ NO:%d;;1.000,00;1,00\n",
          40'000'000 + e);
    }
    Ay m = calistir(std::move(pazar), std::move(banka), {{"d0_barkod", "9"}});
    // The page must hold what it claims: every barcode a product.
    const std::string sayfa = iste(*m.y.sunucu, m.y.host, "GET", m.rapor + "/urunler").govde;
    if (sayfa.find("<p>5000 ürün.") == std::string::npos)
      throw std::runtime_error("ürün sayfası 5000 ürün göstermiyor");
    return m;
  }();
  return a;
}

// The product profit page of that month: time to render it and its size.
void BM_UrunSayfasi(benchmark::State& durum) {
  const Ay& a = urunAyi();
  sayfaOlc(durum, a, a.rapor + "/urunler");
}
BENCHMARK(BM_UrunSayfasi)->Unit(benchmark::kMillisecond);

}  // namespace
