#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tablo/csv_ic.h"
#include "tablo/okuyucu_ic.h"
#include "temel/bicim.h"

namespace tablo {

namespace {

constexpr std::string_view kTirnakOgudu =
    "tırnağı dosyada düzeltin ya da dosyayı .xlsx olarak yeniden indirin";

// A field that holds a line break, kept aside before header detection takes the grid:
// such fields are few, and only they can be records swallowed by a misplaced quote.
struct satirliAlan {
  std::size_t kayit;
  std::string metin;
};

std::vector<satirliAlan> satirliAlanlar(const izgara& kayitlar) {
  std::vector<satirliAlan> alanlar;
  for (std::size_t i = 0; i < kayitlar.size(); ++i)
    for (const hucre& h : kayitlar[i])
      if (h.v.find_first_of("\r\n") != std::string::npos) alanlar.push_back({i, h.v});
  return alanlar;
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

  const std::vector<satirliAlan> alanlar = satirliAlanlar(b.kayitlar);
  auto sonuc = izgaradan(std::move(b.kayitlar), b.satirlar);
  if (!sonuc) return std::unexpected(genisHatasi(sonuc.error(), ayrac));
  Tablo& t = sonuc->tablo;
  t.Sayi.reset();
  t.Tarih.reset();

  for (const satirliAlan& alan : alanlar)
    if (alan.kayit > sonuc->baslikSatiri && kayitGibi(alan.metin, ayrac, sonuc->baslikGen))
      return std::unexpected(temel::Hataf(
          "satır %d: tırnak içindeki bir alanda kendi başına satır gibi duran satırlar var, bir "
          "tırnak yanlış yerde olabilir; %s",
          b.satirlar[alan.kayit], kTirnakOgudu));
  return std::move(t);
}

}  // namespace tablo
