#include <cmath>
#include <cstdint>
#include <string>

#include "tablo/tablo.h"
#include "temel/ondalik.h"
#include "temel/zaman.h"

namespace tablo {

namespace {

constexpr std::int64_t kGunSaniye = 86'400;
// Wider than the days between 1899 and either end of the years 1 to 9999, and small
// enough that the day count in seconds cannot overflow.
constexpr double kGunSiniri = 1e7;

}  // namespace

std::string ExcelTarihi(bool tarih1904, double seri) {
  const double gun = std::floor(seri);
  if (!std::isfinite(seri) || std::fabs(gun) > kGunSiniri) return temel::KisaMetin(seri);
  // The 0.001 absorbs the representation error of the fraction (45000.1 is a hair below
  // 02:24:00); the seconds may reach a whole day and roll over.
  const auto saniye = static_cast<std::int64_t>(std::floor((seri - gun) * kGunSaniye + 0.001));
  const temel::Zaman taban = tarih1904 ? temel::Zaman::Tarih(1904, 1, 1, 0, 0, 0, 0, temel::UTC)
                                       : temel::Zaman::Tarih(1899, 12, 30, 0, 0, 0, 0, temel::UTC);
  const std::int64_t an = taban.UnixSaniye() + static_cast<std::int64_t>(gun) * kGunSaniye + saniye;
  const std::int64_t ilk = temel::Zaman::Tarih(1, 1, 1, 0, 0, 0, 0, temel::UTC).UnixSaniye();
  const std::int64_t son =
      temel::Zaman::Tarih(9999, 12, 31, 23, 59, 59, 0, temel::UTC).UnixSaniye();
  if (an < ilk || an > son) return temel::KisaMetin(seri);
  return temel::Zaman::Unix(an).Bicimle(saniye == 0 ? "2006-01-02" : "2006-01-02 15:04:05");
}

}  // namespace tablo
