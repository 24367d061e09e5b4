#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "tablo/csv.h"
#include "tablo/okuyucu.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace tablo {

namespace {

constexpr std::string_view kTirnakOgudu =
    "tırnağı dosyada düzeltin ya da dosyayı .xlsx olarak yeniden indirin";

// The records become grid rows; their texts are moved, not copied, since a statement
// may fill most of the memory the limits allow.
izgara izgaraYap(std::vector<std::vector<std::string>>& kayitlar) {
  izgara satirlar;
  satirlar.reserve(kayitlar.size());
  for (auto& kayit : kayitlar) {
    izgaraSatiri& satir = satirlar.emplace_back();
    satir.reserve(kayit.size());
    for (std::string& alan : kayit) satir.push_back({.v = std::move(alan)});
    std::vector<std::string>().swap(kayit);
  }
  return satirlar;
}

// A row wider than its header most often means the delimiter also stands inside an
// amount or a description, which deserves its own advice.
temel::Hata genisHatasi(const temel::Hata& hata, char ayrac) {
  const genisSatir* g = hata.Bul<genisSatir>();
  if (g == nullptr || g->sutun < g->baslikGen) return hata;
  return temel::Hataf(
      "satır %d: başlıkta %d sütun var, bu satırda %d alan çıktı (fazlası %q); ayraç (%q) bir "
      "tutarın ya da açıklamanın içinde de geçiyor olabilir. Dosyayı .xlsx olarak yeniden "
      "indirin ya da o alanı tırnak içine alın",
      g->satir, g->baslikGen, g->satirGen, g->deger, static_cast<char32_t>(ayrac));
}

// The position of the row's last non-blank cell (1-based).
std::int64_t genislik(const izgaraSatiri& satir) {
  std::size_t n = satir.size();
  while (n > 0 && temel::Kirp(satir[n - 1].v).empty()) --n;
  return static_cast<std::int64_t>(n);
}

}  // namespace

bool kayitGibi(std::string_view alan, char ayrac, std::int64_t baslikGen) {
  if (alan.find_first_of("\r\n") == std::string_view::npos) return false;
  const auto ayraclar = static_cast<std::int64_t>(std::ranges::count(alan, ayrac));
  return ayraclar >= std::max<std::int64_t>(1, baslikGen - 1);
}

temel::HataVeya<Tablo> csvOku(std::string_view metin) {
  const char ayrac = ayracBul(metin);
  csvBolumu b = csvBol(metin, ayrac);
  if (b.durum == kHucreSiniriAsildi) return std::unexpected(hucreSiniri());
  if (b.durum > 0)
    return std::unexpected(temel::Hataf(
        "satır %d: açılan tırnak (\") dosyanın sonuna kadar kapanmıyor, altındaki satırlar tek "
        "bir alana karışıyor; %s",
        b.durum, kTirnakOgudu));
  if (const auto kayit = static_cast<std::int64_t>(b.kayitlar.size()); kayit > kSatirSiniri)
    return std::unexpected(satirSiniri(kayit));
  for (std::size_t i = 0; i < b.kayitlar.size(); ++i)
    if (static_cast<std::int64_t>(b.kayitlar[i].size()) > kSutunSiniri)
      return std::unexpected(
          temel::Hataf("satır %d: %d sütun var; bu araç bir satırda en çok %d sütun okur",
                       b.satirlar[i], b.kayitlar[i].size(), kSutunSiniri));

  const izgara satirlar = izgaraYap(b.kayitlar);
  auto sonuc = izgaradan(satirlar, b.satirlar);
  if (!sonuc) return std::unexpected(genisHatasi(sonuc.error(), ayrac));
  Tablo& t = sonuc->tablo;
  t.Sayi.reset();
  t.Tarih.reset();

  const std::int64_t baslikGen = genislik(satirlar[sonuc->baslikSatiri]);
  for (std::size_t i = sonuc->baslikSatiri + 1; i < satirlar.size(); ++i)
    for (const hucre& h : satirlar[i])
      if (kayitGibi(h.v, ayrac, baslikGen))
        return std::unexpected(temel::Hataf(
            "satır %d: tırnak içindeki bir alanda kendi başına satır gibi duran satırlar var, bir "
            "tırnak yanlış yerde olabilir; %s",
            b.satirlar[i], kTirnakOgudu));
  return std::move(t);
}

}  // namespace tablo
