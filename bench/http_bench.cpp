// 64 MiB bodies through the whole server on the loopback address, as the upload route
// takes them: the peak memory of the process while one is read and parsed into a form.
// The client writes each body in pieces of about a MiB and holds no copy of it.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ag/ag.h"
#include "ag/istemci_test.h"
#include "arayuz/arayuz.h"
#include "destek.h"

namespace {

constexpr std::size_t kGovde = std::size_t{64} << 20;

// A body of exactly kGovde bytes: the start, one unit repeated, the end.
struct Govde {
  std::string_view tur;
  std::string bas;
  std::string birim;
  std::string son;
};

bool Gonder(ag::deneme::HamBaglanti& b, const Govde& g) {
  const std::size_t birimler = (kGovde - g.bas.size() - g.son.size()) / g.birim.size();
  if (g.bas.size() + birimler * g.birim.size() + g.son.size() != kGovde) return false;
  std::string parca;
  const std::size_t parcadaBirim =
      std::max<std::size_t>(1, (std::size_t{1} << 20) / g.birim.size());
  for (std::size_t i = 0; i < parcadaBirim; ++i) parca += g.birim;
  std::string bas = "POST /yukle HTTP/1.1\r\nHost: h\r\nContent-Type: " + std::string(g.tur) +
                    "\r\nContent-Length: " + std::to_string(kGovde) + "\r\n\r\n" + g.bas;
  if (!b.Gonder(bas)) return false;
  for (std::size_t kalan = birimler; kalan > 0;) {
    const std::size_t n = std::min(kalan, parcadaBirim);
    if (!b.Gonder(std::string_view(parca).substr(0, n * g.birim.size()))) return false;
    kalan -= n;
  }
  return b.Gonder(g.son);
}

constexpr std::string_view kUrl = "application/x-www-form-urlencoded";
constexpr std::string_view kCokParcali = "multipart/form-data; boundary=SINIR";
const std::string kParcaBasi = "--SINIR\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n";

Govde UrlGovde(std::string birim) { return {kUrl, "", std::move(birim), ""}; }

// One file filling the body.
Govde TekDosya() {
  return {kCokParcali,
          "--SINIR\r\nContent-Disposition: form-data; name=\"dosya\"; filename=\"a.csv\"\r\n\r\n",
          "x", "\r\n--SINIR--\r\n"};
}

// Empty fields filling the body; the last one takes the bytes left over.
Govde KucukParcalar() {
  Govde g{kCokParcali, "", kParcaBasi + "\r\n", kParcaBasi + "\r\n--SINIR--\r\n"};
  g.son.insert(kParcaBasi.size(), std::string((kGovde - g.son.size()) % g.birim.size(), 'x'));
  return g;
}

void Yukle(benchmark::State& durum, const Govde& govde) {
  auto dinleyici = ag::Dinleyici::Ac(0);
  if (!dinleyici) {
    durum.SkipWithError(dinleyici.error().Metin().c_str());
    return;
  }
  const int port = dinleyici->Port();
  ag::HttpAyarlari ayarlar;
  ayarlar.govdeSiniri = [](std::string_view, std::string_view) { return kGovde; };
  auto sunucu = ag::HttpSunucusu::Baslat(
      std::move(*dinleyici),
      [](const ag::Istek& istek) {
        if (!istek.govde) return ag::Cevap{200, {}, {}, istek.govde.error().Metin()};
        return ag::Cevap{
            200,
            {},
            {},
            std::to_string(istek.govde->alanlar.size() + istek.govde->dosyalar.size())};
      },
      std::move(ayarlar));
  if (!sunucu) {
    durum.SkipWithError(sunucu.error().Metin().c_str());
    return;
  }
  std::string sonuc;
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    ag::deneme::HamBaglanti b(port);
    if (!Gonder(b, govde)) {
      durum.SkipWithError("the body was not sent whole");
      return;
    }
    auto cevap = b.Oku(std::chrono::seconds(120));
    if (!cevap) {
      durum.SkipWithError("no answer");
      return;
    }
    sonuc = cevap->govde;
  }
  bench::TepeBellek(durum);
  durum.counters["govde_MiB"] = static_cast<double>(kGovde >> 20);
  durum.SetLabel(sonuc);
  durum.SetBytesProcessed(durum.iterations() * static_cast<std::int64_t>(kGovde));
}

// The worst of URL-encoded forms: the most fields a body of its size can hold.
void BM_UrlAlanlar(benchmark::State& durum) { Yukle(durum, UrlGovde("a&")); }
void BM_UrlDegerler(benchmark::State& durum) { Yukle(durum, UrlGovde("a=1&")); }
void BM_CokParcaliDosya(benchmark::State& durum) { Yukle(durum, TekDosya()); }
void BM_CokParcaliAlanlar(benchmark::State& durum) { Yukle(durum, KucukParcalar()); }

BENCHMARK(BM_UrlAlanlar)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UrlDegerler)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CokParcaliDosya)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CokParcaliAlanlar)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
