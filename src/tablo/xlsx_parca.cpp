#include <algorithm>
#include <utility>

#include "tablo/xlsx_parca_ic.h"
#include "temel/bicim.h"

namespace tablo {

temel::Hata acilmaSiniri() {
  return temel::Hataf(
      "dosya açılınca çok büyük (.xlsx içi %d MB'ı aşıyor); yalnız ilgili dönemi içeren bir "
      "dosya deneyin ya da sayfayı CSV olarak kaydedin",
      kAcilmaSiniri >> 20);
}

namespace {

// What the archive's entries claim to unpack to, within one workbook's budget: what an
// honest workbook inflates at most.
std::int64_t iddiEdilen(const zipArsivi& arsiv) {
  std::uint64_t toplam = 0;
  for (std::uint64_t i = 0; i < arsiv.GirdiSayisi() && toplam < kAcilmaSiniri; ++i)
    toplam += std::min<std::uint64_t>(arsiv.Boyut(i), kAcilmaSiniri);
  return static_cast<std::int64_t>(std::min<std::uint64_t>(toplam, kAcilmaSiniri));
}

}  // namespace

temel::HataVeya<std::size_t> butceliOkuyucu::Oku(char* tampon, std::size_t boyut) {
  // Once spent, the budget stays spent: every later read of any part fails too.
  if (kalan < 0) return std::unexpected(acilmaSiniri());
  auto n = r.Oku(tampon, boyut);
  if (!n) return n;
  kalan -= static_cast<std::int64_t>(*n);
  // Bytes the pool cannot hold now are refused as the budget's own: the file would not
  // be read whole beside the others being read.
  if (kalan >= 0 && !pay.Say(static_cast<std::int64_t>(*n))) kalan = -1;
  if (kalan < 0) return std::unexpected(acilmaSiniri());
  return n;
}

std::optional<xlsxParcalari> xlsxParcalari::Ac(std::string_view icerik, acilmaHavuzu& havuz) {
  auto arsiv = zipArsivi::Ac(icerik);
  if (!arsiv) return std::nullopt;
  return xlsxParcalari(std::move(*arsiv), havuz);
}

xlsxParcalari::xlsxParcalari(zipArsivi arsiv, acilmaHavuzu& havuz)
    : arsiv_(std::move(arsiv)), pay_(havuz, iddiEdilen(arsiv_)) {
  const std::uint64_t n = arsiv_.GirdiSayisi();
  for (std::uint64_t i = 0; i < n; ++i) {
    std::string_view ad = arsiv_.Ad(i);
    if (ad.starts_with('/')) ad.remove_prefix(1);
    // A later entry of the same name replaces an earlier one.
    dizin_.insert_or_assign(std::string(ad), i);
  }
}

std::optional<std::uint64_t> xlsxParcalari::Bul(std::string_view ad) const {
  const auto bulunan = dizin_.find(ad);
  if (bulunan == dizin_.end()) return std::nullopt;
  return bulunan->second;
}

xmlDurumu xlsxParcalari::Akit(std::uint64_t parca, const xmlOlaylari& olaylar) {
  return oku(parca, olaylar, false);
}

xmlDurumu xlsxParcalari::Akit(std::uint64_t parca, xmlDinleyici& dinleyici) {
  return oku(parca, dinleyici, false);
}

xmlDurumu xlsxParcalari::Coz(std::uint64_t parca, const xmlOlaylari& olaylar) {
  return oku(parca, olaylar, true);
}

template <class O>
xmlDurumu xlsxParcalari::oku(std::uint64_t parca, O& olaylar, bool yalnizKok) {
  auto girdi = arsiv_.GirdiAc(parca);
  if (!girdi) return std::unexpected(xmlHatasi{std::move(girdi).error(), false});
  // A part that claims more than the budget has left is refused before its first byte is
  // inflated, in the words of the budget passed while inflating.
  if (const std::uint64_t iddia = arsiv_.Boyut(parca);
      kalan_ >= 0 && iddia > static_cast<std::uint64_t>(kalan_))
    kalan_ = -1;
  butceliOkuyucu okuyucu{std::move(*girdi), kalan_, pay_};
  const xmlKaynagi kaynak = [&okuyucu](char* tampon, std::size_t boyut) {
    return okuyucu.Oku(tampon, boyut);
  };
  return yalnizKok ? xmlCoz(kaynak, olaylar) : xmlAkit(kaynak, olaylar);
}

}  // namespace tablo
