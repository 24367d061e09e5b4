#include "temel/ondalik.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace temel {
namespace {

bool ayniKelime(std::string_view metin, std::string_view kucukHarfli) {
  return std::ranges::equal(metin, kucukHarfli, [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

bool rakam(char c) { return c >= '0' && c <= '9'; }

bool onaltilikRakam(char c) { return rakam(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A number's text without its sign, checked against the grammar before from_chars sees
// it: from_chars would stop early on "1e" or "1_0", take a hexadecimal mantissa without
// exponent, and words that are handled apart.
struct Govde {
  std::string_view metin;  // without "0x"
  std::chars_format bicim;
  // Whether the value is at least 1 in magnitude. A value out of range is either beyond
  // the largest float or below half the smallest; this tells the two apart.
  bool birdenBuyuk;
};

std::optional<Govde> govdeTara(std::string_view s) {
  const bool onaltilik = s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  if (onaltilik) s.remove_prefix(2);
  const auto hane = onaltilik ? onaltilikRakam : rakam;

  // Place of the leading non-zero digit, in digits: 0 for the units.
  std::int64_t basamak = -1;
  bool sifirdanFarkli = false, rakamVar = false, noktaVar = false;
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    if (s[i] == '.' && !noktaVar) {
      noktaVar = true;
    } else if (hane(s[i])) {
      rakamVar = true;
      sifirdanFarkli = sifirdanFarkli || s[i] != '0';
      if (!noktaVar && sifirdanFarkli) ++basamak;
      if (noktaVar && !sifirdanFarkli) --basamak;
    } else {
      break;
    }
  }
  if (!rakamVar) return std::nullopt;

  // A bound far beyond any float exponent keeps the sum below from overflowing.
  constexpr std::int64_t kUsSiniri = std::int64_t{1} << 50;
  std::int64_t us = 0;
  const char usHarfi = onaltilik ? 'p' : 'e';
  if (i < s.size() && (s[i] | 0x20) == usHarfi) {
    ++i;
    const bool eksi = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == s.size()) return std::nullopt;
    for (; i < s.size() && rakam(s[i]); ++i) us = std::min(us * 10 + (s[i] - '0'), kUsSiniri);
    if (eksi) us = -us;
  } else if (onaltilik) {
    return std::nullopt;  // a hexadecimal float needs its binary exponent
  }
  if (i != s.size()) return std::nullopt;

  // A hexadecimal digit is four binary places.
  const std::int64_t buyukluk = (onaltilik ? 4 * basamak : basamak) + us;
  return Govde{s, onaltilik ? std::chars_format::hex : std::chars_format::general, buyukluk >= 0};
}

}  // namespace

std::optional<double> OndalikOku(std::string_view metin) {
  bool eksi = false;
  if (!metin.empty() && (metin.front() == '+' || metin.front() == '-')) {
    eksi = metin.front() == '-';
    metin.remove_prefix(1);
  }
  double deger;
  if (ayniKelime(metin, "inf") || ayniKelime(metin, "infinity")) {
    deger = std::numeric_limits<double>::infinity();
  } else if (ayniKelime(metin, "nan")) {
    deger = std::numeric_limits<double>::quiet_NaN();
  } else {
    const auto govde = govdeTara(metin);
    if (!govde) return std::nullopt;
    const char* son = govde->metin.data() + govde->metin.size();
    const auto sonuc = std::from_chars(govde->metin.data(), son, deger, govde->bicim);
    if (sonuc.ec == std::errc::result_out_of_range && !govde->birdenBuyuk) {
      deger = 0;
    } else if (sonuc.ec != std::errc{} || sonuc.ptr != son) {
      return std::nullopt;
    }
  }
  return eksi ? -deger : deger;
}

char* KisaMetinYaz(double sayi, char* hedef) {
  const auto yaz = [&hedef](std::string_view metin) { return std::ranges::copy(metin, hedef).out; };
  if (std::isnan(sayi)) return yaz("NaN");
  if (std::isinf(sayi)) return yaz(sayi > 0 ? "+Inf" : "-Inf");
  // A whole number below 2^53 has no shorter digits than its own, and most numbers in a
  // sheet are whole; -0 keeps its sign through the general path.
  if (std::fabs(sayi) < 0x1p53 && std::trunc(sayi) == sayi && (sayi != 0 || !std::signbit(sayi)))
    return std::to_chars(hedef, hedef + kKisaMetinSiniri, static_cast<std::int64_t>(sayi)).ptr;
  // Most of the rest are amounts in cents. When the hundredfold whole number n gives the
  // number back as n / 100, the decimal n / 100 reads back to it; having at most 15
  // digits, no other decimal of that few digits reads back to the same float, so n's
  // digits with the point put in are the shortest text.
  if (std::fabs(sayi) < 1e13 && sayi != 0) {
    const double kurus = std::round(sayi * 100);
    if (kurus / 100 == sayi) {
      const auto n = static_cast<std::int64_t>(std::fabs(kurus));
      if (sayi < 0) *hedef++ = '-';
      hedef = std::to_chars(hedef, hedef + kKisaMetinSiniri, n / 100).ptr;
      *hedef++ = '.';
      *hedef++ = static_cast<char>('0' + n / 10 % 10);
      if (n % 10 != 0) *hedef++ = static_cast<char>('0' + n % 10);
      return hedef;
    }
  }
  // Fixed notation from to_chars would print the exact binary value of a large number
  // (1e23 as 99999999999999991611392); the shortest digits come from the scientific
  // form, which is then written out without exponent.
  std::array<char, 32> tampon;
  const auto sonuc = std::to_chars(tampon.data(), tampon.data() + tampon.size(), sayi,
                                   std::chars_format::scientific);
  const std::string_view bilimsel(tampon.data(), sonuc.ptr);
  const std::size_t e = bilimsel.find('e');
  const bool eksi = bilimsel.front() == '-';
  std::array<char, 20> rakamTamponu;
  std::size_t n = 0;
  for (char c : bilimsel.substr(eksi ? 1 : 0, e - (eksi ? 1 : 0)))
    if (c != '.') rakamTamponu[n++] = c;
  const std::string_view rakamlar(rakamTamponu.data(), n);
  int us = 0;
  std::from_chars(bilimsel.data() + e + (bilimsel[e + 1] == '+' ? 2 : 1),
                  bilimsel.data() + bilimsel.size(), us);

  // The decimal point stands after `nokta` digits of `rakamlar`.
  const int nokta = us + 1;
  if (eksi) *hedef++ = '-';
  if (nokta <= 0) {
    hedef = yaz("0.");
    hedef = std::fill_n(hedef, -nokta, '0');
    return yaz(rakamlar);
  }
  if (nokta >= static_cast<int>(n)) {
    hedef = yaz(rakamlar);
    return std::fill_n(hedef, nokta - static_cast<int>(n), '0');
  }
  hedef = yaz(rakamlar.substr(0, static_cast<std::size_t>(nokta)));
  *hedef++ = '.';
  return yaz(rakamlar.substr(static_cast<std::size_t>(nokta)));
}

std::string KisaMetin(double sayi) {
  std::array<char, kKisaMetinSiniri> tampon;
  return std::string(tampon.data(), KisaMetinYaz(sayi, tampon.data()));
}

}  // namespace temel
