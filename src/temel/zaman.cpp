/*
 * Keeps each instant as seconds since 0001-01-01 00:00:00 UTC plus nanoseconds. Every constructor
 * folds its fields into one wide sum and narrows it with Doygun. The zone offset is subtracted on
 * the way in and added back only in yerelSaniye, which the field getters and TarihEkle hand to
 * takvim::Ayir. Bolgede therefore changes how an instant reads, never where it lies.
 */
#include "temel/zaman.h"

#include "temel/sayi.h"
#include "temel/takvim.h"

namespace temel {
namespace {

constexpr std::int64_t kMilyar = 1'000'000'000;
// Seconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixBaslangici = 719'162 * takvim::kGunSaniyesi;

}  // namespace

double SaatCinsinden(Sure sure) {
  // Whole hours and the remainder are converted separately so the integer part stays exact. A
  // single conversion of a count near the int64 limit would lose the sub-hour part.
  constexpr std::int64_t kSaat = 3'600'000'000'000;
  const std::int64_t ns = sure.count();
  return static_cast<double>(ns / kSaat) +
         static_cast<double>(ns % kSaat) / static_cast<double>(kSaat);
}

Bolge OfsetBolgesi(std::int32_t ofset) { return ofset == 0 ? UTC : Bolge{ofset, ""}; }

// Takes the first of next month minus the first of this one, and month 13 carries into January.
// February 2024 gives 29; the month is widened before adding one so int cannot overflow.
int AyinGunleri(int yil, int ay) {
  return static_cast<int>(takvim::GunSirasi(yil, std::int64_t{ay} + 1, 1) -
                          takvim::GunSirasi(yil, ay, 1));
}

// Subtracting the offset turns the wall clock into UTC: 03:00 on 0001-01-01 in TRT (+10,800 s)
// sums to 0, the zero value.
Zaman Zaman::tarihten(std::int64_t yil, std::int64_t ay, std::int64_t gun, std::int64_t saat,
                      std::int64_t dakika, std::int64_t saniye, std::int64_t nanosaniye,
                      Bolge bolge) {
  const auto [ekSaniye, nano] = takvim::TabanBol(nanosaniye, kMilyar);
  const Int128 toplam = Int128{takvim::GunSirasi(yil, ay, gun)} * takvim::kGunSaniyesi +
                        Int128{saat} * 3600 + Int128{dakika} * 60 + saniye + ekSaniye - bolge.ofset;
  return Zaman(Doygun(toplam), static_cast<std::int32_t>(nano), bolge);
}

Zaman Zaman::Tarih(int yil, int ay, int gun, int saat, int dakika, int saniye, int nanosaniye,
                   Bolge bolge) {
  return tarihten(yil, ay, gun, saat, dakika, saniye, nanosaniye, bolge);
}

Zaman Zaman::Unix(std::int64_t saniye, std::int64_t nanosaniye) {
  const auto [ekSaniye, nano] = takvim::TabanBol(nanosaniye, kMilyar);
  return Zaman(Doygun(Int128{saniye} + kUnixBaslangici + ekSaniye), static_cast<std::int32_t>(nano),
               UTC);
}

// Truncating division turns −1 ms into Unix(0, −1,000,000), which Unix carries to −1 s and
// 999,000,000 ns.
Zaman Zaman::UnixMilli(std::int64_t milisaniye) {
  return Unix(milisaniye / 1000, milisaniye % 1000 * 1'000'000);
}

bool Zaman::SifirMi() const { return saniye_ == 0 && nano_ == 0; }

std::int64_t Zaman::UnixSaniye() const { return Doygun(Int128{saniye_} - kUnixBaslangici); }

std::int64_t Zaman::UnixMilisaniye() const {
  return Doygun((Int128{saniye_} - kUnixBaslangici) * 1000 + nano_ / 1'000'000);
}

std::int64_t Zaman::yerelSaniye() const { return Doygun(Int128{saniye_} + bolge_.ofset); }

int Zaman::Yil() const { return static_cast<int>(takvim::Ayir(yerelSaniye()).yil); }
int Zaman::Ay() const { return takvim::Ayir(yerelSaniye()).ay; }
int Zaman::Gun() const { return takvim::Ayir(yerelSaniye()).gun; }
int Zaman::Saat() const { return takvim::Ayir(yerelSaniye()).saat; }
int Zaman::Dakika() const { return takvim::Ayir(yerelSaniye()).dakika; }
int Zaman::Saniye() const { return takvim::Ayir(yerelSaniye()).saniye; }
int Zaman::Nanosaniye() const { return nano_; }
int Zaman::HaftaGunu() const { return takvim::Ayir(yerelSaniye()).haftaGunu; }
int Zaman::YilinGunu() const { return takvim::Ayir(yerelSaniye()).yilinGunu; }

Zaman Zaman::Bolgede(Bolge bolge) const { return Zaman(saniye_, nano_, bolge); }

// The sums pass to tarihten unnormalised and keep the zone. 31 October plus one month becomes 31
// November, which carries to 1 December.
Zaman Zaman::TarihEkle(int yil, int ay, int gun) const {
  const takvim::Ayrinti a = takvim::Ayir(yerelSaniye());
  return tarihten(a.yil + yil, std::int64_t{a.ay} + ay, std::int64_t{a.gun} + gun, a.saat, a.dakika,
                  a.saniye, nano_, bolge_);
}

Zaman Zaman::Ekle(Sure sure) const {
  // The truncated remainder of the duration may be negative, but added to nano_ it stays within
  // ±2e9 and TabanBol carries it. Adding −1.5 s to nano_ 0 gives −1 + (−1) s plus 500,000,000 ns.
  const auto [ekSaniye, nano] = takvim::TabanBol(nano_ + sure.count() % kMilyar, kMilyar);
  return Zaman(Doygun(Int128{saniye_} + sure.count() / kMilyar + ekSaniye),
               static_cast<std::int32_t>(nano), bolge_);
}

Sure Zaman::Fark(const Zaman& o) const {
  return Sure(Doygun((Int128{saniye_} - o.saniye_) * kMilyar + (nano_ - o.nano_)));
}

}  // namespace temel
