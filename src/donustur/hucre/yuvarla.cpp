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

// The bytes beyond which a text is not even looked at, so that the work on its digits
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

// The exponent part, leading signs aside, must be one or two digits: no amount that can
// exist is written with more.
bool usUygun(std::string_view metin) {
  const std::size_t e = metin.find_first_of("eE");
  if (e == std::string_view::npos) return true;
  std::string_view us = metin.substr(e + 1);
  us.remove_prefix(std::min(us.find_first_not_of("+-"), us.size()));
  return !us.empty() && us.size() <= 2 && rakamMi(us);
}

// The digit at the place, and 0 beyond either end.
int rakam(std::string_view rakamlar, int yer) {
  return yer >= 0 && static_cast<std::size_t>(yer) < rakamlar.size()
             ? rakamlar[static_cast<std::size_t>(yer)] - '0'
             : 0;
}

constexpr std::size_t haneSayisi(std::int64_t sayi) {
  std::size_t hane = 0;
  for (; sayi > 0; sayi /= 10) ++hane;
  return hane;
}

// Whole digits beyond the first count, leading zeros aside, make an amount too large
// whatever follows them; so do digits of kuruş (the whole ones and two places) beyond the
// second.
constexpr std::size_t kEnCokTamHane = haneSayisi(kEnBuyukKurus / 100);
constexpr std::size_t kEnCokKurusHane = haneSayisi(kEnBuyukKurus);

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

  // The number times 100 is its digits with the point moved right by the exponent and
  // the two places of kuruş. The kuruş are the digits before the moved point; those after
  // it are at least half a kuruş exactly when the first of them is 5 or more, as the rest
  // add less than one unit of that first digit's place.
  const std::string rakamlar = std::string(o->tam) + std::string(o->kesir);
  const std::size_t ilk = rakamlar.find_first_not_of('0');
  if (ilk == std::string::npos) return 0;
  const std::string_view anlamli = std::string_view(rakamlar).substr(ilk);
  // Below zero when even the first digit lies past the kuruş.
  const int kurusHanesi =
      static_cast<int>(anlamli.size()) + o->us + 2 - static_cast<int>(o->kesir.size());
  // More digits of kuruş than the limit has, the first of them not 0, are past it.
  if (kurusHanesi > static_cast<int>(kEnCokKurusHane)) return std::unexpected(cokBuyuk(metin));
  std::int64_t kurus = 0;
  for (int i = 0; i < kurusHanesi; ++i) kurus = kurus * 10 + rakam(anlamli, i);
  if (rakam(anlamli, kurusHanesi) >= 5) ++kurus;
  if (kurus > kEnBuyukKurus) return std::unexpected(cokBuyuk(metin));
  return o->eksi ? -kurus : kurus;
}

}  // namespace donustur
