/*
 * Builds marketplace rows for the schedule's tests. gun makes a UTC midnight date, and the
 * builders fill a row of the given class as a known type. Each row gets a fixed file name and
 * location, so tests need to name only the order, date, amount and optional barcode or channel.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "donustur/donustur.h"
#include "temel/zaman.h"

// Marketplace rows for the schedule's tests, built directly.
namespace stopaj::test {

// The day defaults to the 15th, so a test that names only a year and month gets a date inside that
// month.
inline temel::Zaman gun(int yil, int ay, int gun = 15) {
  return temel::Zaman::Tarih(yil, ay, gun, 0, 0, 0, 0, temel::UTC);
}

inline donustur::Satir satir(donustur::TurSinifi sinif, std::string emir, temel::Zaman tarih,
                             std::int64_t alacak, std::int64_t borc, std::string kanal) {
  donustur::Satir s;
  s.Kanal = std::move(kanal);
  s.Dosya = "ekstre.csv";
  s.Yer = "satır 2";
  s.Tur = std::string(sinif.ad);
  s.Sinif = sinif;
  s.Bilinen = true;
  s.Alacak = alacak;
  s.Borc = borc;
  s.Tarih = tarih;
  s.OdemeEmri = std::move(emir);
  return s;
}

// A withholding row: its debit is withheld, its credit cancelled.
inline donustur::Satir kesinti(std::string emir, temel::Zaman tarih, std::int64_t borc,
                               std::int64_t alacak = 0, std::string kanal = "trendyol") {
  return satir(donustur::SinifStopaj, std::move(emir), tarih, alacak, borc, std::move(kanal));
}

// A sale puts its amount in the credit column, which the schedule counts positive as credit minus
// debit.
inline donustur::Satir satis(std::string emir, temel::Zaman tarih, std::int64_t tutar,
                             std::string barkod = {}, std::string kanal = "trendyol") {
  donustur::Satir s =
      satir(donustur::SinifSatis, std::move(emir), tarih, tutar, 0, std::move(kanal));
  s.Barkod = std::move(barkod);
  return s;
}

// A return puts its amount in the debit column, the mirror of satis, so a return of the same size
// cancels a sale.
inline donustur::Satir iade(std::string emir, temel::Zaman tarih, std::int64_t tutar,
                            std::string barkod = {}, std::string kanal = "trendyol") {
  donustur::Satir s =
      satir(donustur::SinifIade, std::move(emir), tarih, 0, tutar, std::move(kanal));
  s.Barkod = std::move(barkod);
  return s;
}

}  // namespace stopaj::test
