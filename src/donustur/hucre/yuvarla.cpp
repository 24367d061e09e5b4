#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "donustur/hucre/tl.h"
#include "donustur/hucre/tutar.h"
#include "donustur/hucre/tutar_ic.h"
#include "temel/bicim.h"

namespace donustur {

namespace {

// The bytes beyond which a text is not even looked at, so that the exact arithmetic
// stays small whatever a cell holds.
constexpr std::size_t kEnUzun = 32;

// A decimal number split into its parts: sign, the digits before and after the point,
// and the exponent.
struct Ondalik {
  bool eksi = false;
  std::string_view tam, kesir;
  int us = 0;
};

std::string_view rakamlariAl(std::string_view& metin) {
  std::size_t n = 0;
  while (n < metin.size() && metin[n] >= '0' && metin[n] <= '9') ++n;
  const std::string_view rakamlar = metin.substr(0, n);
  metin.remove_prefix(n);
  return rakamlar;
}

bool isaretAl(std::string_view& metin) {
  const bool eksi = metin.starts_with('-');
  if (eksi || metin.starts_with('+')) metin.remove_prefix(1);
  return eksi;
}

// Optional sign, digits with an optional point and fraction (at least one digit), and
// an optional exponent; `usUygun` has already kept the exponent to two digits.
std::optional<Ondalik> ondalikOku(std::string_view metin) {
  Ondalik o;
  o.eksi = isaretAl(metin);
  o.tam = rakamlariAl(metin);
  if (metin.starts_with('.')) {
    metin.remove_prefix(1);
    o.kesir = rakamlariAl(metin);
  }
  if (o.tam.empty() && o.kesir.empty()) return std::nullopt;
  if (metin.starts_with('e') || metin.starts_with('E')) {
    metin.remove_prefix(1);
    const bool eksiUs = isaretAl(metin);
    const std::string_view us = rakamlariAl(metin);
    if (us.empty()) return std::nullopt;
    for (char c : us) o.us = o.us * 10 + (c - '0');
    if (eksiUs) o.us = -o.us;
  }
  if (!metin.empty()) return std::nullopt;
  return o;
}

// The exponent part, leading signs aside, must be one or two digits; larger exponents
// would make the exact arithmetic huge for no amount that can exist.
bool usUygun(std::string_view metin) {
  const std::size_t e = metin.find_first_of("eE");
  if (e == std::string_view::npos) return true;
  std::string_view us = metin.substr(e + 1);
  us.remove_prefix(std::min(us.find_first_not_of("+-"), us.size()));
  return !us.empty() && us.size() <= 2 && rakamMi(us);
}

mpz_class onunKuvveti(int us) {
  mpz_class kuvvet;
  mpz_ui_pow_ui(kuvvet.get_mpz_t(), 10, static_cast<unsigned long>(us));
  return kuvvet;
}

// The value when it is at most `sinir`. GMP's own conversions and comparisons go through
// `long`, which is 32 bits on Windows, so the magnitude is taken out as 64-bit words.
std::optional<std::uint64_t> enCok(const mpz_class& z, std::uint64_t sinir) {
  if (sgn(z) < 0 || mpz_sizeinbase(z.get_mpz_t(), 2) > 64) return std::nullopt;
  std::uint64_t deger = 0;
  mpz_export(&deger, nullptr, -1, sizeof deger, 0, 0, z.get_mpz_t());
  if (deger > sinir) return std::nullopt;
  return deger;
}

// Whole digits beyond these, leading zeros aside, make an amount too large whatever
// follows them.
constexpr std::size_t kEnCokTamHane = [] {
  std::size_t hane = 0;
  for (std::int64_t tam = kEnBuyukKurus / 100; tam > 0; tam /= 10) ++hane;
  return hane;
}();

// A text too long to look at may still be a plain decimal number whose whole part alone
// says that it is past the limit.
bool tamKismiSinirOtesi(std::string_view metin) {
  if (metin.find_first_of("eE") != std::string_view::npos) return false;
  const std::optional<Ondalik> o = ondalikOku(metin);
  if (!o) return false;
  const std::size_t bas = std::min(o->tam.find_first_not_of('0'), o->tam.size());
  return o->tam.size() - bas > kEnCokTamHane;
}

temel::Hata cokBuyuk(std::string_view gosterilen) {
  return temel::Hata(temel::Bicimle("tutar çok büyük: %q (bir satırda en çok %s TL okunur)",
                                    gosterilen, TL(kEnBuyukKurus)),
                     TutarCokBuyuk);
}

}  // namespace

temel::HataVeya<std::int64_t> yuvarla(std::string_view metin) {
  if (metin.size() > kEnUzun) {
    const std::string bas = std::string(metin.substr(0, kEnUzun)) + "…";
    if (tamKismiSinirOtesi(metin)) return std::unexpected(cokBuyuk(bas));
    return std::unexpected(temel::Hataf("tutar çok uzun: %q", bas));
  }
  if (!usUygun(metin))
    return std::unexpected(temel::Hataf("tutar çok büyük ya da okunamadı: %q", metin));
  const std::optional<Ondalik> o = ondalikOku(metin);
  if (!o) return std::unexpected(temel::Hataf("tutar okunamadı: %q", metin));

  // The number times 100 is pay / 10^k for a whole pay: the exponent and the two
  // decimal places of kuruş move the point right, the fraction's digits move it left.
  const mpz_class pay(std::string(o->tam) + std::string(o->kesir), 10);
  const int kaydir = o->us + 2 - static_cast<int>(o->kesir.size());
  mpz_class bolum = pay;
  if (kaydir >= 0) {
    bolum *= onunKuvveti(kaydir);
  } else {
    const mpz_class payda = onunKuvveti(-kaydir);
    mpz_class kalan;
    mpz_tdiv_qr(bolum.get_mpz_t(), kalan.get_mpz_t(), pay.get_mpz_t(), payda.get_mpz_t());
    if (2 * kalan >= payda) ++bolum;
  }
  const std::optional<std::uint64_t> buyukluk =
      enCok(bolum, static_cast<std::uint64_t>(kEnBuyukKurus));
  if (!buyukluk) return std::unexpected(cokBuyuk(metin));
  const auto kurus = static_cast<std::int64_t>(*buyukluk);
  return o->eksi ? -kurus : kurus;
}

}  // namespace donustur
