/*
 * Renders a Zaman through a reference-date layout. Bicimle decomposes the wall-clock reading once
 * with takvim::Ayir and DuzenParcala cuts the layout into pieces. parcaYaz then appends each
 * piece's text to one string through sayiYaz, ofsetYaz and kesirYaz. A zone without a name borrows
 * the offset piece kAdsizBolge, so it prints as +0300.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "temel/duzen.h"
#include "temel/takvim.h"
#include "temel/zaman.h"

namespace temel {
namespace {

constexpr std::array<std::string_view, 12> kAylar = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kGunler = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
// A zone without a name shows its offset in this form.
constexpr DuzenParcasi kAdsizBolge{DuzenOgesi::Ofset, "-0700", 0, 2, false};

// The number in decimal, zero-padded to at least `genislik` digits after its sign.
void sayiYaz(std::string& s, std::int64_t n, int genislik = 0) {
  if (n < 0) s += '-';
  // Negating in unsigned keeps the minimum int64 from overflowing.
  const std::uint64_t mutlak =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  // 20 chars hold the longest uint64, 18,446,744,073,709,551,615.
  std::array<char, 20> rakamlar;
  char* son = std::to_chars(rakamlar.data(), rakamlar.data() + rakamlar.size(), mutlak).ptr;
  const auto uzunluk = static_cast<int>(son - rakamlar.data());
  // Zeros go after the sign: −5 at width 2 gives "-05".
  if (uzunluk < genislik) s.append(static_cast<std::size_t>(genislik - uzunluk), '0');
  s.append(rakamlar.data(), son);
}

void ofsetYaz(std::string& s, const DuzenParcasi& p, std::int32_t ofset) {
  // OfsetZ writes Z only at offset zero; Ofset always writes digits.
  if (p.oge == DuzenOgesi::OfsetZ && ofset == 0) {
    s += 'Z';
    return;
  }
  s += ofset < 0 ? '-' : '+';
  const std::int64_t mutlak = std::abs(std::int64_t{ofset});
  // −12,600 s gives 3, 30 and 0. One field writes -03, and three fields with colons write
  // -03:30:00.
  const std::int64_t alanlar[] = {mutlak / 3600, mutlak / 60 % 60, mutlak % 60};
  for (int i = 0; i < p.ofsetAlanlari; ++i) {
    if (i > 0 && p.ofsetIkiNoktali) s += ':';
    sayiYaz(s, alanlar[i], 2);
  }
}

void kesirYaz(std::string& s, const DuzenParcasi& p, std::int32_t nano) {
  std::string rakamlar;
  // Nine zero-padded digits are cut, not rounded, to the layout's length. 999,999,999 at three
  // digits gives 999, and a ten-digit layout still gets nine.
  sayiYaz(rakamlar, nano, 9);
  rakamlar.resize(static_cast<std::size_t>(std::min(p.kesirHanesi, 9)));
  if (p.oge == DuzenOgesi::KesirKirpik) {
    // When every digit is zero, find_last_not_of returns npos, and npos + 1 wraps to 0. That
    // clears the string, so nothing is written, not even the separator.
    rakamlar.erase(rakamlar.find_last_not_of('0') + 1);
    if (rakamlar.empty()) return;
  }
  // The separator is the layout's own first character, '.' or ','.
  s += p.metin[0];
  s += rakamlar;
}

void parcaYaz(std::string& s, const DuzenParcasi& p, const takvim::Ayrinti& a, std::int32_t nano,
              Bolge bolge) {
  using enum DuzenOgesi;
  // Hour 0 reads as 12, and hour 13 as 1.
  const int saat12 = a.saat % 12 == 0 ? 12 : a.saat % 12;
  switch (p.oge) {
    case Metin:
      s += p.metin;
      break;
    case Yil:
      sayiYaz(s, a.yil, 4);
      break;
    case YilIkiHane:
      sayiYaz(s, a.yil % 100, 2);
      break;
    case AyAdi:
      s += kAylar[static_cast<std::size_t>(a.ay - 1)];
      break;
    case AyAdiKisa:
      s += kAylar[static_cast<std::size_t>(a.ay - 1)].substr(0, 3);
      break;
    case Ay:
      sayiYaz(s, a.ay);
      break;
    case AyIkiHane:
      sayiYaz(s, a.ay, 2);
      break;
    case HaftaGunu:
      s += kGunler[static_cast<std::size_t>(a.haftaGunu)];
      break;
    case HaftaGunuKisa:
      s += kGunler[static_cast<std::size_t>(a.haftaGunu)].substr(0, 3);
      break;
    case Gun:
      sayiYaz(s, a.gun);
      break;
    case GunBosluklu:
      if (a.gun < 10) s += ' ';
      sayiYaz(s, a.gun);
      break;
    case GunIkiHane:
      sayiYaz(s, a.gun, 2);
      break;
    case YilinGunuBosluklu:
      // Pads to three columns with spaces: day 5 gives "  5".
      if (a.yilinGunu < 100) s += a.yilinGunu < 10 ? "  " : " ";
      sayiYaz(s, a.yilinGunu);
      break;
    case YilinGunu:
      sayiYaz(s, a.yilinGunu, 3);
      break;
    case Saat:
      sayiYaz(s, a.saat, 2);
      break;
    case Saat12:
      sayiYaz(s, saat12);
      break;
    case Saat12IkiHane:
      sayiYaz(s, saat12, 2);
      break;
    case Dakika:
      sayiYaz(s, a.dakika);
      break;
    case DakikaIkiHane:
      sayiYaz(s, a.dakika, 2);
      break;
    case Saniye:
      sayiYaz(s, a.saniye);
      break;
    case SaniyeIkiHane:
      sayiYaz(s, a.saniye, 2);
      break;
    case OgledenSonra:
      s += a.saat < 12 ? "AM" : "PM";
      break;
    case OgledenSonraKucuk:
      s += a.saat < 12 ? "am" : "pm";
      break;
    case BolgeAdi:
      if (bolge.ad.empty()) {
        ofsetYaz(s, kAdsizBolge, bolge.ofset);
      } else {
        s += bolge.ad;
      }
      break;
    case Ofset:
    case OfsetZ:
      ofsetYaz(s, p, bolge.ofset);
      break;
    case Kesir:
    case KesirKirpik:
      kesirYaz(s, p, nano);
      break;
  }
}

}  // namespace

std::string Zaman::Bicimle(std::string_view duzen) const {
  const takvim::Ayrinti a = takvim::Ayir(yerelSaniye());
  std::string s;
  for (const DuzenParcasi& p : DuzenParcala(duzen)) parcaYaz(s, p, a, nano_, bolge_);
  return s;
}

std::string Zaman::Rfc3339() const { return Bicimle("2006-01-02T15:04:05.999999999Z07:00"); }

}  // namespace temel
