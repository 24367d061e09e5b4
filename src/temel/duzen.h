#pragma once

#include <string_view>
#include <vector>

// Reference-date layouts: a layout writes each element of a time the way the reference
// time Monday, January 2, 15:04:05 in 2006, zone MST (UTC−7), shows it, so "02.01.2006
// 15:04" is day, month, year, hour and minute. Layouts are kept and shown in this form;
// formatting and the readers of dates walk the same pieces.
namespace temel {

enum class DuzenOgesi {
  Metin,              // literal text, matched and written as it stands
  Yil,                // 2006
  YilIkiHane,         // 06
  AyAdi,              // January
  AyAdiKisa,          // Jan (not followed by a lower-case letter)
  Ay,                 // 1
  AyIkiHane,          // 01
  HaftaGunu,          // Monday
  HaftaGunuKisa,      // Mon (not followed by a lower-case letter)
  Gun,                // 2
  GunBosluklu,        // _2: a day below 10 gets a leading space
  GunIkiHane,         // 02
  YilinGunuBosluklu,  // __2: the day of the year padded with spaces to three places
  YilinGunu,          // 002
  Saat,               // 15: 00 to 23
  Saat12,             // 3: 1 to 12
  Saat12IkiHane,      // 03
  Dakika,             // 4
  DakikaIkiHane,      // 04
  Saniye,             // 5
  SaniyeIkiHane,      // 05
  OgledenSonra,       // PM: AM or PM
  OgledenSonraKucuk,  // pm: am or pm
  BolgeAdi,           // MST: the zone's name, or its offset as -0700 when it has none
  Ofset,              // -0700, -07:00, -07, -070000, -07:00:00
  OfsetZ,             // Z0700, Z07:00, Z07, Z070000, Z07:00:00: as Ofset, but "Z" for UTC
  Kesir,              // .000 or ,000: fractional seconds with exactly as many digits
  KesirKirpik,        // .999 or ,999: at most as many, trailing zeros (and a bare mark) dropped
};

// One piece of a layout; `metin` views into the layout it was cut from.
struct DuzenParcasi {
  DuzenOgesi oge;
  std::string_view metin;
  int kesirHanesi = 0;           // Kesir, KesirKirpik: digits shown; the mark is metin[0]
  int ofsetAlanlari = 0;         // Ofset, OfsetZ: 1 hours, 2 and minutes, 3 and seconds
  bool ofsetIkiNoktali = false;  // Ofset, OfsetZ: the fields are separated by ':'
  friend bool operator==(const DuzenParcasi&, const DuzenParcasi&) = default;
};

// The pieces of a layout in order; adjacent literal characters form one piece. An
// element is recognised where its text begins, the longer form first ("2006" before
// "2", "15" before "1"); "_2006" is a literal "_" and the year; a fraction's digits
// must not be followed by a further digit.
std::vector<DuzenParcasi> DuzenParcala(std::string_view duzen);

}  // namespace temel
