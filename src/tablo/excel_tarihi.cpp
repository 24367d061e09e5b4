#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "tablo/tablo.h"
#include "tablo/tarih_metinleri_ic.h"
#include "temel/ondalik.h"
#include "temel/takvim.h"
#include "temel/zaman.h"

namespace tablo {

namespace {

constexpr std::int64_t kGunSaniye = 86'400;
// Wider than the days between 1899 and either end of the years 1 to 9999, and small
// enough that the day count in seconds cannot overflow.
constexpr double kGunSiniri = 1e7;

}  // namespace

std::string ExcelTarihi(bool tarih1904, double seri) {
  // A workbook may hold millions of dates: the calendar's bounds are worked out once.
  static const std::int64_t kTaban1900 =
      temel::Zaman::Tarih(1899, 12, 30, 0, 0, 0, 0, temel::UTC).UnixSaniye();
  static const std::int64_t kTaban1904 =
      temel::Zaman::Tarih(1904, 1, 1, 0, 0, 0, 0, temel::UTC).UnixSaniye();
  static const std::int64_t kIlk =
      temel::Zaman::Tarih(1, 1, 1, 0, 0, 0, 0, temel::UTC).UnixSaniye();
  static const std::int64_t kSon =
      temel::Zaman::Tarih(9999, 12, 31, 23, 59, 59, 0, temel::UTC).UnixSaniye();

  const double gun = std::floor(seri);
  if (!std::isfinite(seri) || std::fabs(gun) > kGunSiniri) return temel::KisaMetin(seri);
  // The 0.001 absorbs the representation error of the fraction (45000.1 is a hair below
  // 02:24:00); the seconds may reach a whole day and roll over.
  const auto saniye = static_cast<std::int64_t>(std::floor((seri - gun) * kGunSaniye + 0.001));
  const std::int64_t an =
      (tarih1904 ? kTaban1904 : kTaban1900) + static_cast<std::int64_t>(gun) * kGunSaniye + saniye;
  if (an < kIlk || an > kSon) return temel::KisaMetin(seri);

  // YYYY-MM-DD[ HH:MM:SS], written digit by digit: the years stay within 1 to 9999.
  // Taken apart once, from the first day of the calendar.
  const temel::takvim::Ayrinti z = temel::takvim::Ayir(an - kIlk);
  std::array<char, 19> metin;
  char* son = metin.data();
  // Each digit by a constant divisor, which costs a multiplication, not a division.
  const auto iki = [&son](int deger, char ayrac) {
    *son++ = static_cast<char>('0' + deger / 10);
    *son++ = static_cast<char>('0' + deger % 10);
    if (ayrac != '\0') *son++ = ayrac;
  };
  const auto yil = static_cast<int>(z.yil);
  iki(yil / 100, '\0');
  iki(yil % 100, '-');
  iki(z.ay, '-');
  iki(z.gun, '\0');
  if (saniye != 0) {
    *son++ = ' ';
    iki(z.saat, ':');
    iki(z.dakika, ':');
    iki(z.saniye, '\0');
  }
  return std::string(metin.data(), son);
}

std::string_view tarihMetinleri::Metin(double seri) {
  // Days from 0 up to past the year 9999; any other serial is kept only while it comes
  // again.
  if (!(seri >= 0 && seri < kGunSiniri) || seri != std::floor(seri)) {
    if (seri != tekSeri_) {
      tek_ = ExcelTarihi(tarih1904_, seri);
      tekSeri_ = seri;
    }
    return tek_;
  }
  const auto gun = static_cast<std::int64_t>(seri);
  if (yuvalar_.empty()) yuvalar_.resize(kYuva);
  yuva& y = yuvalar_[static_cast<std::size_t>(gun) % kYuva];
  if (y.gun != gun) {
    y.metin = ExcelTarihi(tarih1904_, seri);
    y.gun = gun;
  }
  return y.metin;
}

}  // namespace tablo
