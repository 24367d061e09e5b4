#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "temel/hata.h"

namespace temel {

// A fixed UTC offset with the name it is shown under.
struct Bolge {
  std::int32_t ofset = 0;  // seconds east of UTC
  std::string_view ad = "UTC";
  friend bool operator==(const Bolge&, const Bolge&) = default;
};

inline constexpr Bolge UTC{0, "UTC"};
// Turkey time: UTC+3 all year, no daylight saving.
inline constexpr Bolge TRT{3 * 3600, "TRT"};

// The zone of a bare UTC offset, as a time text or the machine gives it: UTC at 0,
// otherwise without a name, so that a layout's zone name shows the offset (+0300).
Bolge OfsetBolgesi(std::int32_t ofset);

// The number of days of a month (1 to 12) of the proleptic Gregorian calendar.
int AyinGunleri(int yil, int ay);

using Sure = std::chrono::nanoseconds;

// An instant with nanoseconds and the offset it is shown in. Valid for years 1 to 9999;
// beyond them, results that leave the 64-bit count of seconds stop at its limits.
// The zero value is 0001-01-01 00:00:00 UTC and tests as zero. Comparison looks at the
// instant only, never at the offset.
class Zaman {
 public:
  Zaman() = default;

  // The instant of a wall-clock reading in the zone; out-of-range fields carry over
  // (month 13 is January of the next year, day 0 the last day of the month before).
  static Zaman Tarih(int yil, int ay, int gun, int saat, int dakika, int saniye, int nanosaniye,
                     Bolge bolge);
  static Zaman Unix(std::int64_t saniye, std::int64_t nanosaniye = 0);  // shown in UTC
  static Zaman UnixMilli(std::int64_t milisaniye);                      // shown in UTC
  // Now, shown in the machine's local offset.
  static Zaman Simdi();

  bool SifirMi() const;
  std::int64_t UnixSaniye() const;
  std::int64_t UnixMilisaniye() const;

  // The wall-clock reading in the instant's own zone.
  int Yil() const;
  int Ay() const;  // 1 to 12
  int Gun() const;
  int Saat() const;
  int Dakika() const;
  int Saniye() const;
  int Nanosaniye() const;
  int HaftaGunu() const;  // 0 Sunday … 6 Saturday
  int YilinGunu() const;  // 1 to 366

  Bolge bolge() const { return bolge_; }
  Zaman Bolgede(Bolge bolge) const;
  Zaman Utc() const { return Bolgede(UTC); }

  // Calendar arithmetic on the wall-clock reading, normalised as `Tarih` does:
  // 31 October plus one month is 1 December.
  Zaman TarihEkle(int yil, int ay, int gun) const;
  Zaman Ekle(Sure sure) const;
  // this − o, saturating at the limits of a 64-bit count of nanoseconds.
  Sure Fark(const Zaman& o) const;

  // Formats with a reference-date layout ("02.01.2006 15:04", "2006-01-02", "Jan 2",
  // "2006-01-02T15:04:05.999999999Z07:00" …); temel/duzen.h lists its elements.
  std::string Bicimle(std::string_view duzen) const;
  // RFC 3339 with nanoseconds as needed and the offset, "Z" for UTC:
  // 2026-10-05T14:03:00.123456789+03:00.
  std::string Rfc3339() const;
  // Reads RFC 3339 text (fraction optional, digits past the ninth dropped) and keeps its
  // offset as the zone `OfsetBolgesi` gives.
  static HataVeya<Zaman> Rfc3339Oku(std::string_view metin);

  friend bool operator==(const Zaman& a, const Zaman& b) {
    return a.saniye_ == b.saniye_ && a.nano_ == b.nano_;
  }
  friend std::strong_ordering operator<=>(const Zaman& a, const Zaman& b) {
    if (auto c = a.saniye_ <=> b.saniye_; c != 0) return c;
    return a.nano_ <=> b.nano_;
  }

 private:
  Zaman(std::int64_t saniye, std::int32_t nano, Bolge bolge)
      : saniye_(saniye), nano_(nano), bolge_(bolge) {}
  static Zaman tarihten(std::int64_t yil, std::int64_t ay, std::int64_t gun, std::int64_t saat,
                        std::int64_t dakika, std::int64_t saniye, std::int64_t nanosaniye,
                        Bolge bolge);
  // Seconds of the wall-clock reading since 0001-01-01 00:00:00.
  std::int64_t yerelSaniye() const;

  std::int64_t saniye_ = 0;  // seconds since 0001-01-01 00:00:00 UTC
  std::int32_t nano_ = 0;    // 0 to 999,999,999
  Bolge bolge_ = UTC;
};

}  // namespace temel
