#include <algorithm>
#include <cstdint>
#include <optional>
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

// A field that holds a line break, kept aside as the records pass: such fields are few,
// and only they can be records swallowed by a misplaced quote.
struct satirliAlan {
  std::size_t kayit;
  std::int64_t satir;  // the line its record starts on
  std::string metin;
};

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
  // A text that may hold more fields than a sheet may is counted first, so that it is
  // refused before any record is built.
  const csvUstSinir ust = csvUstSiniri(metin, ayrac);
  if (ust.alanlar > kHucreSiniri && csvHucreSiniriAsilir(metin, ayrac))
    return std::unexpected(hucreSiniri());

  // The records become table rows as they complete; the faults of the whole text come
  // first, so the table's own wait until the text is split. A text of more records
  // than a table may have is refused, so room is made for no more.
  tabloKurucu kurucu(false);
  kurucu.yerAc(static_cast<std::size_t>(std::min(ust.kayitlar, kSatirSiniri + 1)), metin.size());
  std::int64_t kayitSayisi = 0;
  std::optional<std::pair<std::int64_t, std::size_t>> cokSutunlu;  // line, fields
  std::vector<satirliAlan> alanlar;
  const std::int64_t durum =
      csvKayitlari(metin, ayrac, [&](gorunumSatiri kayit, std::int64_t satir, bool satirli) {
        const auto no = static_cast<std::size_t>(kayitSayisi++);
        if (!cokSutunlu && static_cast<std::int64_t>(kayit.size()) > kSutunSiniri)
          cokSutunlu.emplace(satir, kayit.size());
        if (satirli)
          for (const hucreGorunumu& h : kayit)
            if (h.v.find_first_of("\r\n") != std::string_view::npos)
              alanlar.push_back({no, satir, std::string(h.v)});
        kurucu.ekle(kayit, satir);
      });
  if (durum == kHucreSiniriAsildi) return std::unexpected(hucreSiniri());
  if (durum > 0)
    return std::unexpected(temel::Hataf(
        "satır %d: açılan tırnak (\") dosyanın sonuna kadar kapanmıyor, altındaki satırlar tek "
        "bir alana karışıyor; %s",
        durum, kTirnakOgudu));
  if (kayitSayisi > kSatirSiniri) return std::unexpected(satirSiniri(kayitSayisi));
  if (cokSutunlu)
    return std::unexpected(
        temel::Hataf("satır %d: %d sütun var; bu araç bir satırda en çok %d sütun okur",
                     cokSutunlu->first, cokSutunlu->second, kSutunSiniri));

  auto sonuc = std::move(kurucu).bitir();
  if (!sonuc) return std::unexpected(genisHatasi(sonuc.error(), ayrac));
  Tablo& t = sonuc->tablo;

  for (const satirliAlan& alan : alanlar)
    if (alan.kayit > sonuc->baslikSatiri && kayitGibi(alan.metin, ayrac, sonuc->baslikGen))
      return std::unexpected(temel::Hataf(
          "satır %d: tırnak içindeki bir alanda kendi başına satır gibi duran satırlar var, bir "
          "tırnak yanlış yerde olabilir; %s",
          alan.satir, kTirnakOgudu));
  return std::move(t);
}

}  // namespace tablo
