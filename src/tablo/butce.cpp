#include <cstdint>
#include <limits>

#include "tablo/okuyucu_ic.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace tablo {

temel::Durum Butce::Say(const Tablo& tablo) {
  // A total past 64 bits is over the limit all the same; it stays at the largest value
  // instead of wrapping round to a small one.
  const auto hucre = temel::Carp(static_cast<std::int64_t>(tablo.Basliklar.size()),
                                 static_cast<std::int64_t>(tablo.Satirlar.size()));
  const auto toplam = hucre ? temel::Topla(toplam_, *hucre) : std::nullopt;
  toplam_ = toplam.value_or(std::numeric_limits<std::int64_t>::max());
  if (toplam_ > kHucreSiniri)
    return std::unexpected(temel::Hataf(
        "Yüklenen dosyalar birlikte çok büyük: toplam %d hücre; bu araç bir çalıştırmada en "
        "çok %d hücre okur. Yalnız ilgili dönemi içeren dosyaları yükleyin ya da dosyaları "
        "aylara bölün",
        toplam_, kHucreSiniri));
  return {};
}

Butce YeniButce() { return Butce{}; }

}  // namespace tablo
