/*
 * Converts between civil dates and day counts from 0001-01-01 by starting each year in March and
 * splitting time into 400-year eras of 146,097 days. GunSirasi builds the count from a date; Ayir
 * reverses it from a second count and also gives the weekday and, through GunSirasi for January 1,
 * the day of the year.
 */
#include "temel/takvim.h"

namespace temel::takvim {
namespace {

// Counting years from March puts the leap day last, so a 400-year era of 146,097 days
// repeats exactly and month lengths follow (153 m + 2) / 5.
constexpr std::int64_t kEraGunleri = 146'097;
// Days from 0000-03-01 to 0001-01-01.
constexpr std::int64_t kMarttanOcaga = 306;

}  // namespace

std::int64_t GunSirasi(std::int64_t yil, std::int64_t ay, std::int64_t gun) {
  // Floor division folds any month into 0–11 with a year carry: month 13 adds a year, month 0
  // takes one away and becomes December.
  const auto [ekYil, ay0] = TabanBol(ay - 1, 12);
  yil += ekYil;
  const std::int64_t martAyi = (ay0 + 10) % 12;  // March is 0
  // January and February (March-based months 10 and 11) belong to the March year before.
  if (martAyi >= 10) --yil;
  const auto [era, eraYili] = TabanBol(yil, 400);
  const std::int64_t yilGunu = (153 * martAyi + 2) / 5 + gun - 1;
  const std::int64_t eraGunu = eraYili * 365 + eraYili / 4 - eraYili / 100 + yilGunu;
  return era * kEraGunleri + eraGunu - kMarttanOcaga;
}

Ayrinti Ayir(std::int64_t saniye) {
  const auto [gunler, gunSaniyesi] = TabanBol(saniye, kGunSaniyesi);
  const auto [era, eraGunu] = TabanBol(gunler + kMarttanOcaga, kEraGunleri);
  const std::int64_t eraYili =
      (eraGunu - eraGunu / 1460 + eraGunu / 36'524 - eraGunu / (kEraGunleri - 1)) / 365;
  const std::int64_t yilGunu = eraGunu - (365 * eraYili + eraYili / 4 - eraYili / 100);
  const std::int64_t martAyi = (5 * yilGunu + 2) / 153;
  const int ay = static_cast<int>(martAyi < 10 ? martAyi + 3 : martAyi - 9);
  const std::int64_t yil = era * 400 + eraYili + (ay <= 2 ? 1 : 0);

  Ayrinti a;
  a.yil = yil;
  a.ay = ay;
  a.gun = static_cast<int>(yilGunu - (153 * martAyi + 2) / 5 + 1);
  a.saat = static_cast<int>(gunSaniyesi / 3600);
  a.dakika = static_cast<int>(gunSaniyesi / 60 % 60);
  a.saniye = static_cast<int>(gunSaniyesi % 60);
  // 0001-01-01 was a Monday.
  a.haftaGunu = static_cast<int>(TabanBol(gunler + 1, 7).kalan);
  a.yilinGunu = static_cast<int>(gunler - GunSirasi(yil, 1, 1) + 1);
  return a;
}

}  // namespace temel::takvim
